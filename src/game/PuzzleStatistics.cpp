#include "game/PuzzleStatistics.h"

#include <algorithm>

namespace game {

bool PuzzleStatistics::AddCompletion(float time)
{
    ++puzzlesCompleted;
    totalTime += time;
    if (minTime == 0.0f || time < minTime) {
        minTime = time;
        return true;
    }
    return false;
}

float PuzzleStatistics::AverageTime() const
{
    return puzzlesCompleted == 0 ? 0.0f : totalTime / static_cast<float>(puzzlesCompleted);
}

core::SaveMap PuzzleStatistics::Save() const
{
    core::SaveMap record;
    record.Add("puzzles_completed", puzzlesCompleted);
    record.Add("min_time", minTime);
    record.Add("total_time", totalTime);
    return record;
}

void PuzzleStatistics::Load(const core::JsonNode& record)
{
    puzzlesCompleted = std::max(0, record["puzzles_completed"].AsInt());
    minTime = std::max(0.0f, record["min_time"].AsFloat());
    totalTime = std::max(0.0f, record["total_time"].AsFloat());
}

}  // namespace game
