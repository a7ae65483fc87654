/*
 * Replays a puzzle as a chain of logic steps, each looked for on the position the previous one
 * left, and tallies them into a rating.
 */
#include "creator/DifficultyRater.h"

#include <algorithm>

#include "creator/StepFinder.h"

namespace creator {

namespace DifficultyRater {

DifficultyRating Rate(int boxRows, int boxCols, const std::vector<std::vector<int>>& puzzle)
{
    CandidateGrid grid(boxRows, boxCols, puzzle);
    return Rate(grid);
}

DifficultyRating Rate(CandidateGrid& grid)
{
    DifficultyRating rating;
    while (const std::optional<LogicStep> step = StepFinder::FindNextStep(grid)) {
        grid.Apply(*step);
        ++rating.counts[static_cast<std::size_t>(step->technique)];
        rating.score += TechniqueWeight(step->technique);
        if (!rating.hardest || *rating.hardest < step->technique) {
            rating.hardest = step->technique;
        }
    }
    rating.solvedByLogic = grid.IsSolved();
    if (rating.solvedByLogic) {
        // A board that was full from the start takes no step, so hardest is still empty and the
        // tier falls back to 1.
        rating.tier = rating.hardest ? TechniqueTier(*rating.hardest) : 1;
    } else {
        rating.tier = 5;
        // The weights of the steps taken before getting stuck stay in: 40 becomes 1040.
        rating.score += DifficultyRating::StuckPenalty;
    }
    return rating;
}

}  // namespace DifficultyRater

}  // namespace creator
