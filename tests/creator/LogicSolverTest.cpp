#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "core/SeededRandom.h"
#include "creator/DifficultyRater.h"
#include "creator/LogicPosition.h"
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

// A complete grid of the shape: the pattern (boxCols * (row % boxRows) + row / boxRows + col)
// mod size, with its digits, the rows of each band and the columns of each stack shuffled.
NumberGrid ShuffledSolution(int boxRows, int boxCols, core::SeededRandom& random)
{
    const int size = boxRows * boxCols;
    auto shuffled = [&](int count) {
        std::vector<int> order(static_cast<size_t>(count));
        std::iota(order.begin(), order.end(), 0);
        for (int i = count - 1; i > 0; --i) {
            std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(random.Draw(0, i + 1))]);
        }
        return order;
    };
    const std::vector<int> digits = shuffled(size);
    std::vector<int> rows;
    for (int band = 0; band < boxCols; ++band) {
        for (const int row : shuffled(boxRows)) {
            rows.push_back(band * boxRows + row);
        }
    }
    std::vector<int> cols;
    for (int stack = 0; stack < boxRows; ++stack) {
        for (const int col : shuffled(boxCols)) {
            cols.push_back(stack * boxCols + col);
        }
    }
    NumberGrid grid(static_cast<size_t>(size), std::vector<int>(static_cast<size_t>(size)));
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            const int row = rows[static_cast<size_t>(r)];
            const int col = cols[static_cast<size_t>(c)];
            grid[static_cast<size_t>(r)][static_cast<size_t>(c)] =
                digits[static_cast<size_t>((boxCols * (row % boxRows) + row / boxRows + col) % size)];
        }
    }
    return grid;
}

// The solution with each cell kept as a clue with the given chance (percent): positions from
// solved by singles to far from solvable by logic, many with more than one solution.
NumberGrid SomeClues(const NumberGrid& solution, int keptPercent, core::SeededRandom& random)
{
    NumberGrid clues = solution;
    for (std::vector<int>& row : clues) {
        for (int& number : row) {
            number = random.Draw(0, 100) < keptPercent ? number : -1;
        }
    }
    return clues;
}

// An empty cell without candidates, or a digit with no place left in a house.
bool ShowsContradiction(const CandidateGrid& grid)
{
    if (grid.HasDeadCell()) {
        return true;
    }
    for (int house = 0; house < grid.HouseCount(); ++house) {
        CandidateGrid::Mask digits = 0;
        for (const uint8_t cell : grid.HouseCells(house)) {
            digits |= grid.IsEmpty(cell) ? grid.Candidates(cell) : CandidateMask::Bit(grid.Number(cell));
        }
        if (digits != grid.AllDigits()) {
            return true;
        }
    }
    return false;
}

struct Expected {
    CandidateGrid stuck;
    std::optional<CandidateGrid> easierStuck;
};

// Where the step finder gets stuck within maxTier, and within easierTier when the logic test
// would keep that position (a harder technique is tried there).
Expected ExpectedFrom(const CandidateGrid& start, int maxTier, int easierTier)
{
    Expected expected{StuckByStepFinder(start, maxTier), std::nullopt};
    if (std::max(easierTier, 1) < maxTier) {
        CandidateGrid easier = StuckByStepFinder(start, easierTier);
        if (!easier.IsSolved()) {
            expected.easierStuck = easier;
        }
    }
    return expected;
}

void ExpectSame(const std::string& name, bool solved, const CandidateGrid& grid,
                const std::optional<CandidateGrid>& easierStuck, const Expected& expected)
{
    EXPECT_EQ(solved, expected.stuck.IsSolved()) << name;
    EXPECT_TRUE(grid.SamePosition(expected.stuck)) << name;
    ASSERT_EQ(easierStuck.has_value(), expected.easierStuck.has_value()) << name;
    if (easierStuck) {
        EXPECT_TRUE(easierStuck->SamePosition(*expected.easierStuck)) << name << ", easier";
    }
}

// The logic test on a copy of the position where it got stuck, with a number placed, as the
// creator tries a clue.
bool SolvesWithNumber(const LogicPosition& stuck, int cell, int number, int maxTier, int easierTier,
                      CandidateGrid& grid, std::optional<CandidateGrid>& easierStuck)
{
    LogicPosition trial = stuck;
    trial.Place(cell, number);
    return LogicSolver::SolvesWithin(trial, grid, maxTier, easierTier, easierStuck);
}

struct PositionRun {
    int boxRows;
    int boxCols;
    int positions;
    int highestTier;
    // Minimal puzzles of the creator (one solution: a wrong number always leads nowhere), or
    // clues kept at random from a shuffled grid.
    bool minimalPuzzles;
};

// The logic test's bulk passes reach exactly the step finder's position, one step at a time,
// on positions of every kind and shape: from scratch, from where they got stuck with one
// number of the solution placed (as the creator gives a clue back), and with a wrong number
// placed, from which no solution follows and the test never reports one.
TEST(LogicSolver, ReachesTheStepFindersPositionOnAnyPosition)
{
    const std::vector<PositionRun> runs = {
        {3, 3, 200, 4, true}, {3, 3, 300, 4, false}, {2, 3, 150, 4, true}, {2, 3, 300, 4, false}, {2, 2, 100, 4, false},
        {2, 4, 60, 4, false}, {3, 4, 30, 3, false},  {4, 4, 10, 3, false}, {1, 4, 40, 4, false},  {3, 1, 40, 4, false}};
    core::SeededRandom random(17);
    int contradictions = 0;
    for (const PositionRun& run : runs) {
        for (int p = 0; p < run.positions; ++p) {
            NumberGrid solution;
            NumberGrid clues;
            if (run.minimalPuzzles) {
                Fixture::MinimalPuzzle minimal = Fixture::MakeMinimalPuzzle(run.boxRows, run.boxCols, p + 1);
                solution = std::move(minimal.solution);
                clues = std::move(minimal.puzzle);
            } else {
                solution = ShuffledSolution(run.boxRows, run.boxCols, random);
                clues = SomeClues(solution, 20 + random.Draw(0, 30), random);
            }
            const CandidateGrid start(run.boxRows, run.boxCols, clues);
            const int maxTier = random.Draw(1, run.highestTier + 1);
            const int easierTier = random.Draw(1, maxTier + 1);
            const std::string name = std::to_string(run.boxRows) + "x" + std::to_string(run.boxCols) + " position " +
                                     std::to_string(p) + ", within " + std::to_string(maxTier) + " and " +
                                     std::to_string(easierTier);

            CandidateGrid grid = start;
            std::optional<CandidateGrid> easierStuck;
            const bool solved = LogicSolver::SolvesWithin(grid, maxTier, easierTier, easierStuck);
            ExpectSame(name, solved, grid, easierStuck, ExpectedFrom(start, maxTier, easierTier));
            if (solved) {
                continue;
            }

            // Where the test got stuck, as the creator keeps it to try clues on copies.
            LogicPosition stuckPosition(start);
            std::optional<LogicPosition> easierPosition;
            ASSERT_FALSE(stuckPosition.SolvesWithin(maxTier, easierTier, easierPosition)) << name;
            const CandidateGrid stuck = grid;
            const std::optional<CandidateGrid> easierStuckAtStart = easierStuck;
            std::vector<int> emptyCells;
            for (int cell = 0; cell < stuck.CellCount(); ++cell) {
                if (stuck.IsEmpty(cell)) {
                    emptyCells.push_back(cell);
                }
            }
            const int cell = emptyCells[static_cast<size_t>(random.Draw(0, static_cast<int>(emptyCells.size())))];
            const int number = solution[static_cast<size_t>(stuck.RowOf(cell))][static_cast<size_t>(stuck.ColOf(cell))];
            CandidateGrid withClue = stuck;
            withClue.Place(cell, number);
            const bool solvedWithClue =
                SolvesWithNumber(stuckPosition, cell, number, maxTier, easierTier, grid, easierStuck);
            ExpectSame(name + ", a clue given back", solvedWithClue, grid, easierStuck,
                       ExpectedFrom(withClue, maxTier, easierTier));
            if (easierPosition && easierPosition->IsEmpty(cell)) {
                CandidateGrid easierWithClue = *easierStuckAtStart;
                easierWithClue.Place(cell, number);
                const bool solvedEasier =
                    SolvesWithNumber(*easierPosition, cell, number, easierTier, easierTier, grid, easierStuck);
                ExpectSame(name + ", a clue given back where the easier ones got stuck", solvedEasier, grid,
                           easierStuck, ExpectedFrom(easierWithClue, easierTier, easierTier));
            }

            // Another candidate there: often no solution follows, which the step finder's
            // position shows (the test stops at some contradiction on the way, never a solution).
            const int other = CandidateMask::Lowest(
                static_cast<CandidateGrid::Mask>(stuck.Candidates(cell) & ~CandidateMask::Bit(number)));
            CandidateGrid withOther = stuck;
            withOther.Place(cell, other);
            const Expected expectedWithOther = ExpectedFrom(withOther, maxTier, easierTier);
            const bool solvedWithOther =
                SolvesWithNumber(stuckPosition, cell, other, maxTier, easierTier, grid, easierStuck);
            if (ShowsContradiction(expectedWithOther.stuck)) {
                ++contradictions;
                EXPECT_FALSE(solvedWithOther) << name << ", another number";
                grid = withOther;
                EXPECT_FALSE(LogicSolver::SolvesWithin(grid, maxTier)) << name << ", another number";
            } else {
                ExpectSame(name + ", another number", solvedWithOther, grid, easierStuck, expectedWithOther);
            }
        }
    }
    EXPECT_GT(contradictions, 50);
}

}  // namespace
