#include "puzzle/PuzzleGroupData.h"

#include <climits>
#include <limits>
#include <utility>

#include "core/Log.h"
#include "core/SaveReader.h"
#include "core/SeededRandom.h"

namespace puzzle {

using namespace core;

namespace {

// The groups' draw when none is injected: one generator, seeded differently on every start.
// Main thread only, like the groups.
IRandomDraw& SharedDraw()
{
    static SeededRandom draw(SeededRandom::ClockSeed());
    return draw;
}

}  // namespace

PuzzleGroupData::PuzzleGroupData(std::string groupId, std::string displayName, std::vector<std::string> puzzleFiles,
                                 IRandomDraw* randomDraw)
    : groupIdValue(std::move(groupId)),
      displayNameValue(std::move(displayName)),
      puzzleFilesValue(std::move(puzzleFiles)),
      random(randomDraw != nullptr ? randomDraw : &SharedDraw())
{
}

void PuzzleGroupData::SetRandomDraw(IRandomDraw* randomDraw)
{
    random = randomDraw != nullptr ? randomDraw : &SharedDraw();
}

bool PuzzleGroupData::IsPlayed(int index) const
{
    return playedSet.count(index) != 0;
}

void PuzzleGroupData::MarkPlayed(int index)
{
    if (playedSet.insert(index).second) {
        playedOrder.push_back(index);
    }
}

void PuzzleGroupData::StartNewPass()
{
    // Only a damaged save can bring the shift this high; start over rather than overflow.
    shiftAmountValue = shiftAmountValue == std::numeric_limits<int>::max() ? 0 : shiftAmountValue + 1;
    playedSet.clear();
    playedOrder.clear();
}

int PuzzleGroupData::DrawIndex(int minInclusive, int count)
{
    const int index = random->Draw(minInclusive, count);
    if (index < minInclusive || index >= count) {
        Log::Error("[PuzzleGroupData] GetPuzzle() : The random draw gave {0} outside [{1}, {2})", index, minInclusive,
                   count);
        return minInclusive;
    }
    return index;
}

std::unique_ptr<PuzzleData> PuzzleGroupData::GetPuzzle()
{
    const int count = static_cast<int>(puzzleFilesValue.size());
    if (count == 0) {
        return nullptr;
    }
    // A pass ends with a puzzle or with a new pass; in a new pass the first draw is always
    // unplayed, so this loop runs at most twice.
    while (true) {
        for (int attempt = 0; attempt < count; ++attempt) {
            const int index = DrawIndex(attempt, count);
            if (IsPlayed(index)) {
                continue;
            }
            MarkPlayed(index);
            Result<PuzzleData> puzzle =
                PuzzleData::FromText(puzzleFilesValue[static_cast<std::size_t>(index)], shiftAmountValue, groupIdValue);
            if (!puzzle) {
                Log::Error("[PuzzleGroupData] GetPuzzle() : Puzzle {0} of group \"{1}\" cannot be read: {2}", index,
                           groupIdValue, puzzle.Error());
                return nullptr;
            }
            return std::make_unique<PuzzleData>(std::move(puzzle).Value());
        }
        StartNewPass();
    }
}

SaveMap PuzzleGroupData::Save() const
{
    SaveMap record;
    record.Add("played", ToSaveList(playedOrder));
    record.Add("shift_amount", shiftAmountValue);
    record.Add("puzzles_completed", puzzlesCompleted);
    record.Add("min_time", minTime);
    record.Add("total_time", totalTime);
    return record;
}

void PuzzleGroupData::Load(const JsonNode& groupSaveData)
{
    std::vector<std::string> damage;
    Load(groupSaveData, damage);
}

void PuzzleGroupData::Load(const JsonNode& groupSaveData, std::vector<std::string>& damage)
{
    playedSet.clear();
    playedOrder.clear();
    if (groupSaveData.IsNone()) {
        return;
    }
    SaveReader reader(groupSaveData, "group \"" + groupIdValue + "\"", damage);
    if (!groupSaveData.IsObject()) {
        reader.Note("not an object; ignored");
        return;
    }
    const JsonNode played = reader.Node("played");
    if (!played.IsNone() && !played.IsArray()) {
        reader.Note("\"played\" is not a list; ignored");
    }
    // Indices no longer in the folder stay played (never drawn); a repeat counts once.
    for (const JsonNode index : played) {
        if (!index.IsInteger() || playedSet.count(index.AsInt()) > 0) {
            reader.Note("a played puzzle that is no whole number, or is there twice; dropped");
            continue;
        }
        MarkPlayed(index.AsInt());
    }
    shiftAmountValue = reader.Int("shift_amount", 0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (shiftAmountValue < 0) {
        Log::Warning("[PuzzleGroupData] Load : Group \"{0}\" has the negative shift {1}; reading it as 0", groupIdValue,
                     shiftAmountValue);
        reader.Note("\"shift_amount\" is negative; read as 0");
        shiftAmountValue = 0;
    }
    const float anyTime = std::numeric_limits<float>::max();
    puzzlesCompleted = NonNegativeStatistic(
        reader, "puzzles_completed", reader.Int("puzzles_completed", 0, std::numeric_limits<int>::min(), MaxCount));
    minTime = NonNegativeStatistic(reader, "min_time", reader.Float("min_time", 0.0f, -anyTime, anyTime));
    totalTime = NonNegativeStatistic(reader, "total_time", reader.Float("total_time", 0.0f, -anyTime, anyTime));
    reader.NoteKeysNotIn(Save());
}

// Counts and times are never negative; a damaged one reads as "none yet" rather than showing
// the player a negative best time or average.
template <typename Number>
Number PuzzleGroupData::NonNegativeStatistic(SaveReader& reader, std::string_view key, Number value) const
{
    if (value >= Number{0}) {
        return value;
    }
    Log::Warning("[PuzzleGroupData] Load : Group \"{0}\" has the negative {1} {2}; reading it as 0", groupIdValue, key,
                 value);
    reader.Note("\"" + std::string(key) + "\" is negative; read as 0");
    return Number{0};
}

}  // namespace puzzle
