/*
 * Keeps the running count, best time and total time behind one statistics entry, derives the
 * average from them, and moves them to and from a save record.
 */
#include "game/PuzzleStatistics.h"

#include <algorithm>
#include <limits>

#include "core/SaveReader.h"
#include "puzzle/PuzzleGroupData.h"

namespace game {

bool PuzzleStatistics::AddCompletion(float time)
{
    puzzlesCompleted = std::min(puzzlesCompleted + 1, puzzle::PuzzleGroupData::MaxCount);
    totalTime += time;
    // A best time of 0 means none is set yet, so the first completion counts as a new best; an
    // equal time later does not.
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

void PuzzleStatistics::Load(const core::JsonNode& record, std::vector<std::string>& damage)
{
    core::SaveReader reader(record, "statistics \"" + id + "\"", damage);
    constexpr float anyTime = std::numeric_limits<float>::max();
    puzzlesCompleted = reader.Int("puzzles_completed", 0, 0, puzzle::PuzzleGroupData::MaxCount);
    minTime = reader.Float("min_time", 0.0f, 0.0f, anyTime);
    totalTime = reader.Float("total_time", 0.0f, 0.0f, anyTime);
    // What Save() writes serves as the list of known keys, so the two stay in step.
    reader.NoteKeysNotIn(Save());
}

}  // namespace game
