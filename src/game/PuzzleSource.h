#pragma once

#include <string>
#include <string_view>

#include "core/JsonNode.h"
#include "core/SaveValue.h"

namespace game {

// Where the puzzle in play came from, as the game manager needs it: how to head the board,
// which statistics entry a completion counts in, whether it earns the hint reward, and what
// its source needs to know again after a restart. Saved with the active puzzle.
struct PuzzleSource {
    enum class Kind { Group, Device, Daily, Custom };

    Kind kind = Kind::Group;
    // The group id for Group and Device puzzles (their completions count in the group), else
    // the id of a statistics entry beside the groups ("daily", "custom").
    std::string statsId;
    // What heads the board instead of a group's name, e.g. "Daily 3 Jan 2027 · Medium";
    // empty for a group's puzzle, whose heading is the group's name.
    std::string label;
    // The source's own key, e.g. the daily puzzle's date "2027-01-03"; free for others.
    std::string key;
    // False for a puzzle whose reward was already given (a daily puzzle played again).
    bool earnsHint = true;
    // The name a shared result line gives the puzzle when the label is too short for it, e.g.
    // "Daily 3 Jan 2027 · Hard"; empty: the label (or the group's name).
    std::string resultName;

    static PuzzleSource Group(std::string groupId);
    bool IsGroup() const { return kind == Kind::Group || kind == Kind::Device; }

    // "kind", "statsId", "label", "key", "earnsHint", "resultName", in that order.
    core::SaveMap Save() const;
    // A record that names no known kind or no statistics id reads as a group source of
    // fallbackGroupId (the puzzle's own group id), as saves made before sources did.
    static PuzzleSource FromSave(const core::JsonNode& record, std::string fallbackGroupId);

    static std::string_view KindName(Kind kind);
};

}  // namespace game
