#pragma once

#include <string>
#include <vector>

#include "core/JsonNode.h"
#include "core/SaveValue.h"

namespace game {

// A statistics entry beside the groups' for puzzles that come from no group (the daily
// puzzle, an entered one): puzzles completed, best and total time, as a group counts them.
struct PuzzleStatistics {
    std::string id;
    std::string displayName;
    int puzzlesCompleted = 0;
    float minTime = 0.0f;  // 0 while none was completed
    float totalTime = 0.0f;

    // Counts one completion; true when its time is a new best.
    bool AddCompletion(float time);
    float AverageTime() const;

    // "puzzles_completed", "min_time", "total_time", as a group's record names them.
    core::SaveMap Save() const;
    // Missing keys read as 0; a figure out of range is clamped and noted in `damage`.
    void Load(const core::JsonNode& record, std::vector<std::string>& damage);
};

}  // namespace game
