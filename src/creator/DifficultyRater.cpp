#include "creator/DifficultyRater.h"

#include <algorithm>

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

// The next single, placed and counted, as StepFinder would find it; false when none is left.
bool PlaceSingle(CandidateGrid& grid, DifficultyRating& rating)
{
    std::optional<SingleSteps::SinglePlacement> single = SingleSteps::FindNakedSinglePlacement(grid);
    Technique technique = Technique::NakedSingle;
    if (!single) {
        single = SingleSteps::FindHiddenSinglePlacement(grid);
        technique = Technique::HiddenSingle;
    }
    if (!single) {
        return false;
    }
    grid.Place(single->placement.cell, single->placement.digit);
    Count(rating, technique);
    return true;
}

}  // namespace

// StepFinder's steps one after another; the singles, most of every puzzle's steps, are
// placed without building their descriptions.
DifficultyRating Rate(CandidateGrid& grid)
{
    DifficultyRating rating;
    while (!grid.IsSolved() && !grid.HasDeadCell()) {
        if (PlaceSingle(grid, rating)) {
            continue;
        }
        const std::optional<LogicStep> step = StepFinder::FindNextStepBeyondSingles(grid);
        if (!step) {
            break;
        }
        grid.Apply(*step);
        Count(rating, step->technique);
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
