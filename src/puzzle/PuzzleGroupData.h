#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/IRandomDraw.h"
#include "core/JsonNode.h"
#include "core/SaveReader.h"
#include "core/SaveValue.h"
#include "puzzle/PuzzleData.h"

namespace puzzle {

// One difficulty level: its id, the name the player sees, its puzzle texts, and the
// player's statistics for it. Serves the texts in random order without repeats; each new
// pass through the list relabels the digits one step further (shiftAmount + 1).
class PuzzleGroupData {
public:
    // puzzleFiles: the puzzle texts themselves, in their fixed order (a puzzle is known by
    // its index). random: non-owning, must outlive the group; nullptr uses a shared
    // SeededRandom seeded from the clock.
    PuzzleGroupData(std::string groupId, std::string displayName, std::vector<std::string> puzzleFiles,
                    core::IRandomDraw* random = nullptr);

    const std::string& groupId() const { return groupIdValue; }
    const std::string& displayName() const { return displayNameValue; }
    const std::vector<std::string>& puzzleFiles() const { return puzzleFilesValue; }
    // Indices served in the current pass, in the order they were added.
    const std::vector<int>& playedPuzzles() const { return playedOrder; }
    int shiftAmount() const { return shiftAmountValue; }

    int PuzzlesCompleted() const { return puzzlesCompleted; }
    void SetPuzzlesCompleted(int value) { puzzlesCompleted = value; }
    // Best time in seconds; 0 while no puzzle was completed.
    float MinTime() const { return minTime; }
    void SetMinTime(float value) { minTime = value; }
    float TotalTime() const { return totalTime; }
    void SetTotalTime(float value) { totalTime = value; }

    void SetRandomDraw(core::IRandomDraw* random);

    // The next puzzle, or nullptr when the group has no texts or the chosen text does not
    // parse (logged; the index still counts as played, so the next call moves on).
    std::unique_ptr<PuzzleData> GetPuzzle();

    // The group record: "played", "shift_amount", "puzzles_completed", "min_time",
    // "total_time", in that order.
    core::SaveMap Save() const;
    // Empties the played set; then, unless the record is none, reads it (missing keys read
    // as 0). A negative saved shift reads as 0.
    void Load(const core::JsonNode& groupSaveData);
    // The same, noting in `damage` every value that is not taken as written (a wrong kind,
    // a negative count or time, a count past MaxCount, a played index twice or of no puzzle).
    void Load(const core::JsonNode& groupSaveData, std::vector<std::string>& damage);
    // Counts stop here: far beyond any player, and far from where an int overflows.
    static constexpr int MaxCount = 1000000000;

private:
    bool IsPlayed(int index) const;
    template <typename Number>
    Number NonNegativeStatistic(core::SaveReader& reader, std::string_view key, Number value) const;
    void MarkPlayed(int index);
    void StartNewPass();
    int DrawIndex(int minInclusive, int count);

    std::string groupIdValue;
    std::string displayNameValue;
    std::vector<std::string> puzzleFilesValue;
    std::vector<int> playedOrder;
    std::unordered_set<int> playedSet;
    int shiftAmountValue = 0;
    int puzzlesCompleted = 0;
    float minTime = 0;
    float totalTime = 0;
    core::IRandomDraw* random;
};

}  // namespace puzzle
