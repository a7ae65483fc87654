/*
 * Checks colour text and theme records, both the ones shipped in scene.json and small ones built
 * here. For the shipped themes it looks colours up by item id and measures the contrast between
 * pairs that appear together, so a palette change that makes text or board states hard to tell
 * apart fails a test. The built records are varied from one valid record, and the loader must
 * refuse each variation with a message that says where the problem is.
 */
#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "services/ColorText.h"
#include "services/ThemeItemIds.h"
#include "services/ThemeRecords.h"

using namespace core;
using namespace services;

namespace {

using engine::Color;

// The data folder is fixed when the tests are built. If the file cannot be opened, the stream
// yields empty text, and that is what gets parsed.
JsonNode SceneFile()
{
    std::ifstream in(std::string(SUDOKU_DATA_DIR) + "/scene.json");
    std::ostringstream text;
    text << in.rdbuf();
    return JsonNode::Parse(text.str());
}

// WCAG relative luminance and contrast ratio: how legible one colour is on another.
float Luminance(Color c)
{
    // Undoes the display curve of a channel before the weights are applied. Dark values use the
    // straight part of the curve and the others the power; 0 stays 0 and 1 stays 1.
    auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    // The weights add up to 1, so white gives 1. Alpha is not used, so a translucent colour has to
    // be blended with Over() before it is measured.
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float Contrast(Color a, Color b)
{
    // The added 0.05 keeps the divisor above zero for black. White on black gives 1.05 / 0.05 =
    // 21, the largest ratio.
    const float la = Luminance(a) + 0.05f;
    const float lb = Luminance(b) + 0.05f;
    // Dividing the lighter by the darker makes the order of arguments irrelevant and the result at
    // least 1.
    return std::max(la, lb) / std::min(la, lb);
}

Color ColorOf(const ThemeSettings& settings, const Theme& theme, std::string_view id)
{
    // Colours pair with item ids by position. The id must be listed: for an unknown one the search
    // ends at end(), and the index would lie one past the last id.
    const auto at = std::find(settings.itemIds.begin(), settings.itemIds.end(), id);
    return theme.themeColors[static_cast<std::size_t>(at - settings.itemIds.begin())];
}

TEST(ColorText, ParsesAndPrintsHexColours)
{
    // Hex 80 is 128, hence 128 / 255. Six digits mean an opaque colour, while eight digits, as in
    // the next check, carry the alpha last; lower case is accepted too.
    EXPECT_EQ(services::ParseColorText("#FF8000"), Color(1, 128.0f / 255, 0, 1));
    EXPECT_EQ(services::ParseColorText("#ff800080"), Color(1, 128.0f / 255, 0, 128.0f / 255));
    // In turn: empty, no "#", five digits, a letter that is not hex, nine digits, and a space
    // among the digits.
    for (const char* bad : {"", "FF8000", "#FF800", "#GG8000", "#FF8000801", "#FF80 0"}) {
        EXPECT_FALSE(services::ParseColorText(bad)) << bad;
    }
    EXPECT_EQ(services::ColorToText(Color(1, 128.0f / 255, 0, 1)), "#FF8000");
    // An alpha of 0.5 is 127.5 out of 255 and prints as 80, which is 128. An opaque colour prints
    // without its alpha digits.
    EXPECT_EQ(services::ColorToText(Color(0, 0, 0, 0.5f)), "#00000080");
}

TEST(ThemeRecords, ShippedThemesCoverEveryItemAndReadClearly)
{
    const Result<ThemeSettings> loaded = services::LoadThemeSettings(SceneFile()["themes"]);
    ASSERT_TRUE(loaded) << loaded.Error();
    const ThemeSettings& settings = loaded.Value();
    // Checked with ASSERT because the lines below read themes 0 and 1 directly.
    ASSERT_GE(settings.themes.size(), 2u);
    EXPECT_EQ(settings.themes[0].name, "Light");
    EXPECT_TRUE(settings.themes[0].defaultTheme);
    EXPECT_EQ(settings.themes[1].name, "Dark");
    for (const Theme& theme : settings.themes) {
        SCOPED_TRACE(theme.name);
        auto color = [&](std::string_view id) { return ColorOf(settings, theme, id); };
        // Main text has the strictest limit, 7; smaller roles need 4.5, and the large board digits
        // below need 3.
        EXPECT_GE(Contrast(color("text_primary"), color("background")), 7.0f);
        EXPECT_GE(Contrast(color("text_secondary"), color("surface")), 4.5f);
        EXPECT_GE(Contrast(color("on_accent"), color("accent")), 4.5f);
        // Board numbers stay legible on every cell state, and the four kinds differ.
        for (const char* cell :
             {"cell_default", "cell_selected_primary", "cell_selected_secondary", "cell_highlighted"}) {
            for (const char* number : {"number_clue", "number_placed", "number_hint", "number_incorrect"}) {
                EXPECT_GE(Contrast(color(number), color(cell)), 3.0f) << number << " on " << cell;
            }
            EXPECT_GE(Contrast(color("note_text"), color(cell)), 3.0f) << "notes on " << cell;
        }
        const char* numbers[] = {"number_clue", "number_placed", "number_hint", "number_incorrect"};
        for (const char* a : numbers) {
            for (const char* b : numbers) {
                // Compares pointers, not text. That is enough to skip a colour's comparison with
                // itself, because both loops walk the same array.
                if (a != b) {
                    EXPECT_NE(color(a), color(b)) << a << " vs " << b;
                }
            }
        }
        EXPECT_LT(color("overlay").a, 1.0f) << "the overlay dims, it does not hide";
    }
}

// A translucent colour laid over an opaque one.
Color Over(Color top, Color base)
{
    // Each channel is weighted by the top colour's alpha: white at alpha 0.25 over black gives
    // 0.25 * 1 + 0.75 * 0 = 0.25. The base must be opaque, as the result always gets alpha 1.
    auto mix = [&](float t, float b) { return t * top.a + b * (1.0f - top.a); };
    return Color(mix(top.r, base.r), mix(top.g, base.g), mix(top.b, base.b), 1.0f);
}

// The board's states must be told apart at a glance in every theme: the row/column/box tint
// from a plain cell, the selected cell and the same-number cells from that tint; the help
// marks stand out from whatever state they sit on.
TEST(ThemeRecords, ShippedBoardStatesAndMarksStandApart)
{
    const Result<ThemeSettings> loaded = services::LoadThemeSettings(SceneFile()["themes"]);
    ASSERT_TRUE(loaded) << loaded.Error();
    const ThemeSettings& settings = loaded.Value();
    // A ratio of 1.25 means the lighter colour's luminance, offset included, is a quarter above
    // the darker one's. It is far below the limits for text because these are whole cell areas,
    // not thin strokes.
    constexpr float StateContrast = 1.25f;
    for (const Theme& theme : settings.themes) {
        SCOPED_TRACE(theme.name);
        auto color = [&](std::string_view id) { return ColorOf(settings, theme, id); };
        EXPECT_GE(Contrast(color("cell_selected_secondary"), color("cell_default")), StateContrast);
        EXPECT_GE(Contrast(color("cell_selected_primary"), color("cell_selected_secondary")), StateContrast);
        EXPECT_GE(Contrast(color("cell_highlighted"), color("cell_selected_secondary")), StateContrast);
        for (const char* cell :
             {"cell_default", "cell_selected_primary", "cell_selected_secondary", "cell_highlighted"}) {
            SCOPED_TRACE(cell);
            EXPECT_GE(Contrast(color("selection_ring"), color(cell)), 3.0f);
            EXPECT_GE(Contrast(color("step_target"), color(cell)), 3.0f);
            // The mark is seen on a cell that already carries the clash tint, so the tint is laid
            // over the cell colour first; the raw tint would be measured as if it were opaque. The
            // step pattern below is handled the same way.
            EXPECT_GE(Contrast(color("clash_mark"), Over(color("cell_clash"), color(cell))), 3.0f);
            EXPECT_GE(Contrast(color("number_clue"), Over(color("step_pattern"), color(cell))), 3.0f);
            EXPECT_GE(Contrast(color("note_emphasis_disc"), color(cell)), 1.5f);
        }
        EXPECT_GE(Contrast(color("note_emphasis"), color("note_emphasis_disc")), 4.5f);
        EXPECT_GE(Contrast(color("continue_text"), color("continue_card")), 4.5f);
        EXPECT_GE(Contrast(color("continue_icon"), color("continue_button")), 3.0f);
    }
    // On the dark screen the continue card is a calm panel, not a bright slab.
    const Theme& dark = settings.themes[1];
    // An upper limit, unlike the checks above. It relies on the dark theme being the second in the
    // list.
    EXPECT_LT(Contrast(ColorOf(settings, dark, "continue_card"), ColorOf(settings, dark, "background")), 2.0f);
}

TEST(ThemeRecords, InconsistentRecordsNameTheRecordAndTheProblem)
{
    // Built from the game's own id list, so the valid record stays complete when an id is added
    // there.
    const std::string ids = [] {
        std::string list;
        for (std::string_view id : ThemeItemIds::All) {
            // The comma goes before each id except the first, which gives "a","b" without a
            // trailing comma that would break the JSON.
            list += (list.empty() ? "\"" : ",\"") + std::string(id) + "\"";
        }
        return "[" + list + "]";
    }();
    const std::string colors = [] {
        std::string map;
        for (std::string_view id : ThemeItemIds::All) {
            map += (map.empty() ? "\"" : ",\"") + std::string(id) + "\":\"#101010\"";
        }
        return "{" + map + "}";
    }();
    const std::string good = R"({"itemIds":)" + ids + R"(,"list":[{"name":"Plain","colors":)" + colors + "}]}";
    // The unchanged record must load; otherwise the refusals below could stem from a mistake in
    // the shared parts.
    ASSERT_TRUE(services::LoadThemeSettings(JsonNode::Parse(good)));

    struct Case {
        std::string record;
        std::string error;
    };
    // Some records have a second problem, an empty theme list. The expected text then also fixes
    // which problem is reported: the unknown key and the wrong "enabled" value come before the
    // empty list.
    const Case cases[] = {
        {"[]", "themes: needs an object"},
        {R"({"itemIds":)" + ids + R"(,"list":[],"colour":1})", "themes: unknown key \"colour\""},
        {R"({"itemIds":["background"],"list":[]})", "the game's item id \"surface\" is missing"},
        {R"({"itemIds":["a","a"],"list":[]})", "themes.itemIds[1]: \"a\" is listed twice"},
        {R"({"itemIds":)" + ids + R"(,"list":[]})", "themes.list: needs at least one theme"},
        {R"({"itemIds":)" + ids + R"(,"list":[{"name":"Dark","colors":{}}]})",
         "themes.list[0] (\"Dark\"): no colour for \"background\""},
        {R"({"itemIds":)" + ids + R"(,"list":[{"name":"Dark","colors":{"glow":"#000000"}}]})",
         "\"glow\" is not one of themes.itemIds"},
        {R"({"itemIds":)" + ids + R"(,"list":[{"name":"Dark","default":"yes","colors":)" + colors + "}]}",
         "themes.list[0] (\"Dark\").default: needs true or false"},
        {R"({"enabled":1,"itemIds":)" + ids + R"(,"list":[]})", "themes.enabled: needs true or false"},
    };
    for (const Case& c : cases) {
        const Result<ThemeSettings> loaded = services::LoadThemeSettings(JsonNode::Parse(c.record));
        ASSERT_FALSE(loaded) << c.record;
        // Only a part of the message is compared, so the wording around it may change.
        EXPECT_NE(loaded.Error().find(c.error), std::string::npos) << loaded.Error();
    }
    std::string badColor = good;
    // Cuts the first colour down to four digits. The expected message names "background", so this
    // relies on that id being the first in ThemeItemIds::All.
    badColor.replace(badColor.find("#101010"), 7, "#1010");
    const Result<ThemeSettings> loaded = services::LoadThemeSettings(JsonNode::Parse(badColor));
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.Error().find("themes.list[0] (\"Plain\").colors.background: needs"), std::string::npos)
        << loaded.Error();
}

}  // namespace
