/*
 * Turns the "themes" JSON record into ThemeSettings and checks it strictly on the way. The helpers
 * return a problem text, or nullopt when all is well, and LoadThemeSettings turns the first
 * problem into a failed Result, so a partly filled settings object never reaches the caller. The
 * item ids must be read before the themes, because each theme is checked against that list and
 * stores its colours in its order.
 */
#include "services/ThemeRecords.h"

#include <algorithm>
#include <optional>
#include <string>

#include "services/ColorText.h"
#include "services/RecordChecks.h"
#include "services/ThemeItemIds.h"

using namespace core;

namespace services {
namespace {

using Failed = Result<ThemeSettings>;

bool Contains(const std::vector<std::string>& ids, std::string_view id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Fills out while checking, so out doubles as the set of ids seen so far. For "background",
// "surface", "background" the third entry fails with "themes.itemIds[2]" in the message.
std::optional<std::string> ReadItemIds(const JsonNode& node, std::vector<std::string>& out)
{
    if (!node.IsArray() || node.Count() == 0) {
        return std::string("themes.itemIds: needs a list of item ids");
    }
    for (int i = 0; i < node.Count(); ++i) {
        const std::string where = "themes.itemIds[" + std::to_string(i) + "]";
        if (auto problem = NeedString(node[i], where)) {
            return problem;
        }
        const std::string id = node[i].AsString();
        if (id.empty()) {
            return where + ": an empty id";
        }
        if (Contains(out, id)) {
            return where + ": \"" + id + "\" is listed twice";
        }
        out.push_back(id);
    }
    // Ids beyond the required ones are accepted; only a missing one is an error.
    for (std::string_view required : ThemeItemIds::All) {
        if (!Contains(out, required)) {
            return "themes.itemIds: the game's item id \"" + std::string(required) + "\" is missing";
        }
    }
    return std::nullopt;
}

// Expects itemIds to be complete and free of duplicates, as ReadItemIds leaves it, and out to be a
// fresh Theme, because colours are appended to it.
std::optional<std::string> ReadTheme(const JsonNode& node, int index, const std::vector<std::string>& itemIds,
                                     Theme& out)
{
    std::string where = "themes.list[" + std::to_string(index) + "]";
    if (!node.IsObject()) {
        return where + ": needs an object";
    }
    if (auto problem = UnknownKey(node, where, {"name", "default", "colors"})) {
        return problem;
    }
    if (auto problem = NeedString(node["name"], where + ".name")) {
        return problem;
    }
    // From here on messages carry the name as well as the index, such as: themes.list[1] ("Dark").
    out.name = node["name"].AsString();
    where += " (\"" + out.name + "\")";
    // Without the key the theme keeps the flag's initial value. Several themes may be flagged;
    // that is not checked here, and ThemeManager then takes the first.
    if (node.Has("default")) {
        if (auto problem = NeedBool(node["default"], where + ".default")) {
            return problem;
        }
        out.defaultTheme = node["default"].AsBool();
    }
    const JsonNode colors = node["colors"];
    if (!colors.IsObject()) {
        return where + ".colors: needs an object of item id -> \"#RRGGBB\"";
    }
    // This loop rejects colours for unknown ids and the next one rejects missing colours; together
    // they make the keys match itemIds exactly.
    for (const std::string& key : colors.Keys()) {
        if (!Contains(itemIds, key)) {
            return where + ".colors: \"" + key + "\" is not one of themes.itemIds";
        }
    }
    // Walks itemIds, not the JSON keys, so that themeColors[i] belongs to itemIds[i] whatever
    // order the file uses. ThemeManager::GetItemColor depends on this.
    for (const std::string& id : itemIds) {
        if (!colors.Has(id)) {
            return where + ": no colour for \"" + id + "\"";
        }
        // A value that is not a string ends in the same error as text that does not parse.
        const std::optional<engine::Color> color =
            colors[id].IsString() ? ParseColorText(colors[id].AsString()) : std::nullopt;
        if (!color) {
            return where + ".colors." + id + ": needs \"#RRGGBB\" or \"#RRGGBBAA\"";
        }
        out.themeColors.push_back(*color);
    }
    return std::nullopt;
}

}  // namespace

Result<ThemeSettings> LoadThemeSettings(const JsonNode& themes)
{
    if (!themes.IsObject()) {
        return Failed::Fail("themes: needs an object with \"itemIds\" and \"list\"");
    }
    if (auto problem = UnknownKey(themes, "themes", {"enabled", "itemIds", "list"})) {
        return Failed::Fail(*problem);
    }
    ThemeSettings settings;
    if (themes.Has("enabled")) {
        if (auto problem = NeedBool(themes["enabled"], "themes.enabled")) {
            return Failed::Fail(*problem);
        }
        settings.themesEnabled = themes["enabled"].AsBool();
    }
    if (auto problem = ReadItemIds(themes["itemIds"], settings.itemIds)) {
        return Failed::Fail(*problem);
    }
    const JsonNode list = themes["list"];
    if (!list.IsArray() || list.Count() == 0) {
        return Failed::Fail("themes.list: needs at least one theme");
    }
    // settings.itemIds is complete by now and must not change any more, since every theme's
    // colours are laid out by it.
    for (int i = 0; i < list.Count(); ++i) {
        Theme theme;
        if (auto problem = ReadTheme(list[i], i, settings.itemIds, theme)) {
            return Failed::Fail(*problem);
        }
        settings.themes.push_back(std::move(theme));
    }
    return Result<ThemeSettings>::Ok(std::move(settings));
}

}  // namespace services
