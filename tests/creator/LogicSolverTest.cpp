#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "creator/DifficultyRater.h"
#include "creator/LogicSolver.h"
#include "creator/StepFinder.h"

using namespace creator;

namespace {

// Where the rater's step finder gets stuck with the techniques up to the tier, one step at a
// time, without the solver's shortcuts.
CandidateGrid StuckByStepFinder(CandidateGrid grid, int maxTier)
{
    for (bool progressed = true; progressed && !grid.IsSolved();) {
        progressed = false;
        for (int t = 0; t < TechniqueCount && !progressed; ++t) {
            const Technique technique = static_cast<Technique>(t);
            if (TechniqueTier(technique) > maxTier) {
                break;
            }
            if (const std::optional<LogicStep> step = StepFinder::FindStep(grid, technique)) {
                grid.Apply(*step);
                progressed = true;
            }
        }
    }
    return grid;
}

struct ShapeRun {
    int boxRows;
    int boxCols;
    int puzzles;
};

// The creator's fast test and the rater agree on every tier: both reach the same position, and
// the one kept where the easier techniques got stuck is where they get stuck on their own.
TEST(LogicSolver, SolvesWithinATierExactlyWhenTheRaterPutsThePuzzleThere)
{
    const std::vector<ShapeRun> runs = {{3, 3, 120}, {2, 3, 60}, {2, 2, 20}};
    for (const ShapeRun& run : runs) {
        for (int seed = 1; seed <= run.puzzles; ++seed) {
            const std::string name =
                std::to_string(run.boxRows) + "x" + std::to_string(run.boxCols) + " seed " + std::to_string(seed);
            const NumberGrid puzzle = Fixture::MakeMinimalPuzzle(run.boxRows, run.boxCols, seed).puzzle;
            const int tier = DifficultyRater::Rate(run.boxRows, run.boxCols, puzzle).tier;
            const CandidateGrid start(run.boxRows, run.boxCols, puzzle);
            for (int maxTier = 1; maxTier <= 4; ++maxTier) {
                CandidateGrid grid = start;
                EXPECT_EQ(LogicSolver::SolvesWithin(grid, maxTier), tier <= maxTier)
                    << name << ", rated tier " << tier << ", within " << maxTier;
                EXPECT_TRUE(grid.SamePosition(StuckByStepFinder(start, maxTier))) << name << ", within " << maxTier;
                if (maxTier == 1) {
                    continue;
                }
                CandidateGrid withEasier = start;
                std::optional<CandidateGrid> easierStuck;
                LogicSolver::SolvesWithin(withEasier, maxTier, maxTier - 1, easierStuck);
                EXPECT_TRUE(withEasier.SamePosition(grid)) << name << ", within " << maxTier;
                ASSERT_EQ(easierStuck.has_value(), tier >= maxTier) << name << ", within " << maxTier;
                if (easierStuck) {
                    EXPECT_TRUE(easierStuck->SamePosition(StuckByStepFinder(start, maxTier - 1)))
                        << name << ", within " << maxTier - 1;
                }
            }
        }
    }
}

}  // namespace
