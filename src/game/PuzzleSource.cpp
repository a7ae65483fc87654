/*
 * Converts a puzzle's origin to and from its save record. Kinds are stored as words through one
 * table used in both directions, and a record that cannot be understood becomes a plain group
 * source instead of an error.
 */
#include "game/PuzzleSource.h"

#include <array>
#include <utility>

namespace game {

namespace {

// These words are what saves contain: renaming one makes existing records with it unknown. A new
// kind needs a row here and a larger array size.
constexpr std::array<std::pair<PuzzleSource::Kind, std::string_view>, 4> KindNames{{
    {PuzzleSource::Kind::Group, "group"},
    {PuzzleSource::Kind::Device, "device"},
    {PuzzleSource::Kind::Daily, "daily"},
    {PuzzleSource::Kind::Custom, "custom"},
}};

}  // namespace

PuzzleSource PuzzleSource::Group(std::string groupId)
{
    PuzzleSource source;
    source.statsId = std::move(groupId);
    return source;
}

std::string_view PuzzleSource::KindName(Kind kind)
{
    for (const auto& [each, name] : KindNames) {
        if (each == kind) {
            return name;
        }
    }
    // Reached only by a kind without a row in the table.
    return "group";
}

core::SaveMap PuzzleSource::Save() const
{
    core::SaveMap record;
    record.Add("kind", std::string(KindName(kind)));
    record.Add("statsId", statsId);
    record.Add("label", label);
    record.Add("key", key);
    record.Add("earnsHint", earnsHint);
    record.Add("resultName", resultName);
    return record;
}

PuzzleSource PuzzleSource::FromSave(const core::JsonNode& record, std::string fallbackGroupId)
{
    const std::string kindName = record["kind"].AsString();
    PuzzleSource source;
    bool known = false;
    for (const auto& [each, name] : KindNames) {
        if (name == kindName) {
            source.kind = each;
            known = true;
        }
    }
    source.statsId = record["statsId"].AsString();
    // The record is dropped as a whole: with an unknown kind such as "weekly", its label and key
    // are ignored too.
    if (!known || source.statsId.empty()) {
        return Group(std::move(fallbackGroupId));
    }
    source.label = record["label"].AsString();
    source.key = record["key"].AsString();
    // A record without this field counts as earning the hint; only a stored value can turn it off.
    source.earnsHint = !record.Has("earnsHint") || record["earnsHint"].AsBool();
    source.resultName = record["resultName"].AsString();
    return source;
}

}  // namespace game
