#include "creator/DifficultyRater.h"

#include <algorithm>
#include <utility>

#include "creator/SingleSteps.h"
#include "creator/StepFinder.h"

namespace creator {

namespace DifficultyRater {

DifficultyRating Rate(int boxRows, int boxCols, const std::vector<std::vector<int>>& puzzle)
{
    CandidateGrid grid(boxRows, boxCols, puzzle);
    return Rate(grid);
}

namespace {

void Count(DifficultyRating& rating, Technique technique)
{
    ++rating.counts[static_cast<std::size_t>(technique)];
    rating.score += TechniqueWeight(technique);
    if (!rating.hardest || *rating.hardest < technique) {
        rating.hardest = technique;
    }
}

// Placing a number takes candidates from its peers only: whether one of them is left without
// any is all that can have changed (cheaper than looking at the whole board after each single).
bool LeavesAPeerWithoutCandidates(const CandidateGrid& grid, int cell)
{
    for (const uint8_t peer : grid.Peers(cell)) {
        if (grid.IsEmpty(peer) && grid.Candidates(peer) == 0) {
            return true;
        }
    }
    return false;
}

// The next single as StepFinder would find it, without building its description.
std::optional<std::pair<SingleSteps::SinglePlacement, Technique>> FindSingle(const CandidateGrid& grid)
{
    if (const auto naked = SingleSteps::FindNakedSinglePlacement(grid)) {
        return std::make_pair(*naked, Technique::NakedSingle);
    }
    if (const auto hidden = SingleSteps::FindHiddenSinglePlacement(grid)) {
        return std::make_pair(*hidden, Technique::HiddenSingle);
    }
    return std::nullopt;
}

}  // namespace

// StepFinder's steps one after another, until the board is full, an empty cell has no
// candidate left or no technique helps. The singles, most of every puzzle's steps, are placed
// without building their descriptions.
DifficultyRating Rate(CandidateGrid& grid)
{
    DifficultyRating rating;
    bool dead = grid.HasDeadCell();
    while (!grid.IsSolved() && !dead) {
        if (const auto single = FindSingle(grid)) {
            const CellDigit placement = single->first.placement;
            grid.Place(placement.cell, placement.digit);
            Count(rating, single->second);
            dead = LeavesAPeerWithoutCandidates(grid, placement.cell);
            continue;
        }
        const std::optional<LogicStep> step = StepFinder::FindNextStepBeyondSingles(grid);
        if (!step) {
            break;
        }
        grid.Apply(*step);
        Count(rating, step->technique);
        dead = grid.HasDeadCell();
    }
    rating.solvedByLogic = grid.IsSolved();
    if (rating.solvedByLogic) {
        rating.tier = rating.hardest ? TechniqueTier(*rating.hardest) : 1;
    } else {
        rating.tier = 5;
        rating.score += DifficultyRating::StuckPenalty;
    }
    return rating;
}

}  // namespace DifficultyRater

}  // namespace creator
