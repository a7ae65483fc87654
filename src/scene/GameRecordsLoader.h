#pragma once

#include <filesystem>

#include "core/JsonNode.h"
#include "core/Result.h"
#include "scene/GameRecords.h"

namespace scene {

// Reads the game's records from the parsed scene file (the whole object) and the puzzle
// texts their groups name. `sceneFolder` is where relative puzzle folders start.
//
//   "groups":    [ {"id": "easy", "displayName": "Easy", "puzzles": "puzzles/easy"}, ... ]
//                every *.txt of the folder, by file name, is one puzzle text; without the
//                folder, "puzzles/easy.list" holds the same texts one per line
//   "screens":   {"home": "main",
//                 "list": [ {"id": "main", "kind": "main",
//                            "show": TRANSITION, "hide": TRANSITION}, ... ]}
//                TRANSITION = {"animate": true, "type": "Swipe" | "Fade",
//                              "duration": 0.3, "style": "Linear" | "EaseIn" | "EaseOut"}
//   "durations": {"backButtonFade": 0.5, "toggleHandle": 0.15}          (optional)
//   "settings":  {"mistakes": true, "notes": true, "numbers": true}     (optional)
//   "game":      {"hintsPerCompletedPuzzle": 1, "numLevelsBetweenAds": 3} (optional)
//
// Everything is checked before anything is built: wrong types, unknown keys (typos),
// duplicate or unknown ids, a group whose folder holds no puzzle or a puzzle text that does
// not parse. The error names the record and the problem ("groups[2] (\"hard\"): ...").
core::Result<GameRecords> LoadGameRecords(const core::JsonNode& scene, const std::filesystem::path& sceneFolder);

}  // namespace scene
