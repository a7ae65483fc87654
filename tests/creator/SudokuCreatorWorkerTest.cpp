/*
 * Runs the puzzle worker from settings to finished puzzle and judges the result with a separate
 * brute-force solver. A test sets the box shape, clue count, strategy lists and seed first, calls
 * Run, and only then reads the outcome, the statistics and the two grids held by the working
 * board. The tests cover valid output, repeatability by seed, reuse of a board, retries until the
 * grader accepts, tier ranges and the reporting of errors. In the grids -1 stands for an empty
 * cell.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "BruteForceSolver.h"
#include "creator/Grader.h"
#include "creator/SudokuCreatorWorker.h"

using namespace creator;

namespace {

// The worker wants one flag for each strategy, indexed by the enum's value, so the list has full
// length even when nothing is named: an empty argument gives all false, which rejects or requires
// nothing.
std::vector<bool> Flags(std::initializer_list<Strategy> strategies)
{
    std::vector<bool> flags(StrategyCount, false);
    for (const Strategy strategy : strategies) {
        flags[static_cast<std::size_t>(strategy)] = true;
    }
    return flags;
}

// Sets both strategy lists as well, because a run with unset lists ends in an error. Tests that
// need other lists call the setters again afterwards, so this has to come first.
void Configure(SudokuCreatorWorker& worker, int boxRows, int boxCols, int clues, bool force, int seed)
{
    worker.SetBoxRows(boxRows);
    worker.SetBoxCols(boxCols);
    worker.SetDesiredNumClues(clues);
    worker.SetForceNumClues(force);
    worker.SetRejectedStrategies(Flags({}));
    worker.SetRequiredStrategies(Flags({}));
    worker.SetSeed(seed);
}

int CountClues(const NumberGrid& grid)
{
    int clues = 0;
    for (const auto& row : grid) {
        for (const int value : row) {
            clues += value != -1 ? 1 : 0;
        }
    }
    return clues;
}

struct MakeCase {
    int boxRows;
    int boxCols;
    int clues;
    bool force;
};

TEST(SudokuCreatorWorker, MakesValidPuzzlesWithOneSolution)
{
    // The clue count is a lower bound unless forced, when it must be met exactly. The edges are a
    // one-cell board, a full 9 x 9 grid from which nothing may be removed (81 of 81), and boxes of
    // 16 cells, the largest size the worker takes, with at least 190 of 256 cells filled.
    const std::vector<MakeCase> cases = {
        {3, 3, 30, false}, {3, 3, 30, true}, {3, 3, 0, false}, {2, 3, 0, false}, {3, 2, 0, false},
        {2, 2, 0, false},  {1, 1, 0, false}, {1, 3, 0, false}, {3, 3, 81, true}, {4, 4, 190, false},
    };
    for (const MakeCase& test : cases) {
        const std::string name = std::to_string(test.boxRows) + "x" + std::to_string(test.boxCols) + " clues " +
                                 std::to_string(test.clues) + (test.force ? " forced" : "");
        SudokuCreatorWorker worker;
        Configure(worker, test.boxRows, test.boxCols, test.clues, test.force, 11);
        worker.Run();
        ASSERT_TRUE(worker.Stopped()) << name;
        // The streamed text is evaluated only when the assertion fails, so the error is
        // dereferenced only when there is one.
        ASSERT_FALSE(worker.Error().has_value()) << name << ": " << *worker.Error();
        ASSERT_TRUE(worker.Accepted()) << name;
        const NumberGrid& solved = worker.GetWorkingBoard()->SolvedState().value();
        const NumberGrid& unsolved = worker.GetWorkingBoard()->UnSolvedState().value();
        EXPECT_TRUE(BruteForce::IsValidSolution(solved, test.boxRows, test.boxCols)) << name;
        const int size = test.boxRows * test.boxCols;
        for (int r = 0; r < size; ++r) {
            for (int c = 0; c < size; ++c) {
                // Each clue has to agree with the solved grid. Together with the count of one
                // solution below, this proves that the solved grid is the puzzle's solution and
                // not just some valid grid.
                EXPECT_TRUE(unsolved[r][c] == -1 || unsolved[r][c] == solved[r][c]) << name;
            }
        }
        const int clues = CountClues(unsolved);
        EXPECT_GE(clues, test.clues) << name;
        if (test.force) {
            EXPECT_EQ(clues, test.clues) << name;
        }
        EXPECT_EQ(BruteForce::CountSolutions(unsolved, test.boxRows, test.boxCols), 1) << name;
        EXPECT_EQ(worker.Stats().attempts, worker.AttemptsStarted()) << name;
    }
}

TEST(SudokuCreatorWorker, SameSeedSamePuzzleClockSeedDifferentPuzzles)
{
    const auto make = [](int seed) {
        SudokuCreatorWorker worker;
        Configure(worker, 3, 3, 0, false, seed);
        worker.SetRejectedStrategies(Flags({Strategy::RandomPlacement}));
        worker.Run();
        // The number of attempts is compared along with the puzzle, so equal seeds must also take
        // equally many tries to get there.
        return std::make_pair(worker.GetWorkingBoard()->UnSolvedState().value(), worker.Stats().attempts);
    };
    EXPECT_EQ(make(7), make(7));
    EXPECT_NE(make(7).first, make(8).first);
    // Seed 0 asks for a seed from the clock, so two runs with it are expected to differ.
    EXPECT_NE(make(0).first, make(0).first);
}

// A board handed over from an earlier puzzle, of the same shape or another, leaves nothing of
// that puzzle behind: the same seed makes the same puzzle as on a fresh board.
TEST(SudokuCreatorWorker, AnAdoptedBoardMakesThePuzzleAFreshOneMakes)
{
    const auto make = [](int boxRows, int boxCols, int seed, std::unique_ptr<WorkingBoard> board) {
        SudokuCreatorWorker worker;
        Configure(worker, boxRows, boxCols, 0, false, seed);
        worker.SetRejectedStrategies(Flags({Strategy::RandomPlacement}));
        // A null board stands for the fresh case; otherwise the worker takes over ownership of the
        // board before it runs.
        worker.AdoptBoard(std::move(board));
        worker.Run();
        EXPECT_TRUE(worker.Accepted());
        // The puzzle is copied before the next line gives the board away, since afterwards the
        // worker no longer owns it.
        const NumberGrid puzzle = worker.GetWorkingBoard()->UnSolvedState().value();
        return std::make_pair(puzzle, worker.ReleaseBoard());
    };
    const NumberGrid fresh6 = make(2, 3, 11, nullptr).first;
    const NumberGrid fresh9 = make(3, 3, 12, nullptr).first;
    // Seed 10 only serves to fill the board with another puzzle. The same board then goes on to
    // seed 11 in the same shape and to seed 12 in a larger one, and each result must match its
    // fresh counterpart.
    auto [first, board] = make(2, 3, 10, nullptr);
    auto [again6, sameShape] = make(2, 3, 11, std::move(board));
    EXPECT_EQ(again6, fresh6);
    auto [again9, otherShape] = make(3, 3, 12, std::move(sameShape));
    EXPECT_EQ(again9, fresh9);
    ASSERT_NE(otherShape, nullptr);
    EXPECT_EQ(otherShape->Size(), 9);
}

TEST(SudokuCreatorWorker, KeepsAttemptingUntilTheGraderAccepts)
{
    SudokuCreatorWorker worker;
    Configure(worker, 3, 3, 0, false, 5);
    worker.SetRejectedStrategies(Flags({Strategy::RandomPlacement}));
    worker.SetRequiredStrategies(Flags({Strategy::HiddenPair}));
    worker.Run();
    ASSERT_TRUE(worker.Accepted());
    EXPECT_GT(worker.Report().Total(Strategy::HiddenPair), 0);
    EXPECT_EQ(worker.Report().Total(Strategy::RandomPlacement), 0);
    const CreationStats& stats = worker.Stats();
    EXPECT_GT(stats.attempts, 1);
    // Every failed attempt is counted under exactly one of the two reasons, and the 1 is the
    // attempt that was accepted. With three rejections for one reason and two for the other,
    // attempts would be 6.
    EXPECT_EQ(stats.attempts, 1 + stats.rejectedStrategyNeeded + stats.requiredStrategyNotUsed);

    // The accepted puzzle grades the same way again from its captured grids.
    WorkingBoard board;
    board.Init(3, 3);
    const NumberGrid& solved = worker.GetWorkingBoard()->SolvedState().value();
    const NumberGrid& unsolved = worker.GetWorkingBoard()->UnSolvedState().value();
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            board.SetNumber(r, c, solved[r][c]);
        }
    }
    // The solution is captured while all 81 cells are filled; taking numbers away first would
    // leave a solved state with holes.
    board.SetSolvedState();
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (unsolved[r][c] == -1) {
                board.RemoveNumber(r, c);
            }
        }
    }
    // RandomPlacement is rejected and was used 0 times, so grading again should never ask for a
    // random draw. Throwing turns an unexpected draw into a test failure instead of a silently
    // different grade.
    struct NoDraws final : CreatorRun {
        int Draw(int, int) override { throw std::logic_error("no random placement expected"); }
        bool StopRequested() const override { return false; }
        bool TimedOut() const override { return false; }
    } run;
    Grader grader(board, run, nullptr, false, false);
    EXPECT_EQ(grader.Grade(worker.RejectedStrategies(), worker.RequiredStrategies()), GradeResult::Accepted);
    EXPECT_EQ(grader.Report().ToString(), worker.Report().ToString());
}

// The one-solution puzzles left by taking one clue away.
std::vector<NumberGrid> UniqueWithOneClueLess(const NumberGrid& puzzle, int boxRows, int boxCols)
{
    std::vector<NumberGrid> found;
    // One working copy serves all the trials: a clue is taken out, the solutions are counted, and
    // the clue is put back before the next one goes.
    NumberGrid without = puzzle;
    for (std::size_t r = 0; r < puzzle.size(); ++r) {
        for (std::size_t c = 0; c < puzzle.size(); ++c) {
            if (puzzle[r][c] == -1) {
                continue;
            }
            without[r][c] = -1;
            // Taking a clue away can only add solutions, never lose the existing one, so a count
            // of 1 means the clue was not needed.
            if (BruteForce::CountSolutions(without, boxRows, boxCols) == 1) {
                found.push_back(without);
            }
            without[r][c] = puzzle[r][c];
        }
    }
    return found;
}

// Minimal (no clue can go), or one clue away from a minimal puzzle.
bool MinimalButForOneClue(const NumberGrid& puzzle, int boxRows, int boxCols)
{
    const std::vector<NumberGrid> smaller = UniqueWithOneClueLess(puzzle, boxRows, boxCols);
    // Going one level down is enough. If no single clue can go, no larger group can either,
    // because a puzzle with fewer clues has at least the same solutions. An empty list therefore
    // means the puzzle is already minimal.
    return smaller.empty() || std::any_of(smaller.begin(), smaller.end(), [&](const NumberGrid& grid) {
               return UniqueWithOneClueLess(grid, boxRows, boxCols).empty();
           });
}

// A minimal puzzle outside the tier range gets at most one clue of its solution back, one that
// puts it in the range: the puzzle keeps one solution and stays minimal but for that clue.
TEST(SudokuCreatorWorker, ATierRangeKeepsPuzzlesMinimalButForOneGivenBackClue)
{
    struct RangeCase {
        int minTier;
        int maxTier;
        int seed;
    };
    // Lower and upper tier are equal in each case, so the accepted puzzle must land in exactly one
    // tier.
    const std::vector<RangeCase> cases = {{3, 3, 1}, {3, 3, 2}, {2, 2, 3}, {1, 1, 4}};
    for (const RangeCase& test : cases) {
        const std::string name = "tiers " + std::to_string(test.minTier) + "-" + std::to_string(test.maxTier) +
                                 " seed " + std::to_string(test.seed);
        SudokuCreatorWorker worker;
        Configure(worker, 3, 3, 0, false, test.seed);
        worker.SetKeptRatings({test.minTier, test.maxTier});
        worker.Run();
        ASSERT_TRUE(worker.Accepted()) << name;
        ASSERT_TRUE(worker.Rating().has_value()) << name;
        EXPECT_GE(worker.Rating()->tier, test.minTier) << name;
        EXPECT_LE(worker.Rating()->tier, test.maxTier) << name;
        const NumberGrid& solved = worker.GetWorkingBoard()->SolvedState().value();
        const NumberGrid& unsolved = worker.GetWorkingBoard()->UnSolvedState().value();
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                EXPECT_TRUE(unsolved[r][c] == -1 || unsolved[r][c] == solved[r][c]) << name;
            }
        }
        EXPECT_EQ(BruteForce::CountSolutions(unsolved, 3, 3), 1) << name;
        EXPECT_TRUE(MinimalButForOneClue(unsolved, 3, 3)) << name;
    }
}

TEST(SudokuCreatorWorker, ErrorsEndTheRunInErrorNeverAsACrash)
{
    struct ErrorCase {
        const char* name;
        int boxRows;
        int boxCols;
        bool setLists;
        bool throwingLog;
        std::string message;
        std::string where;
    };
    // The first three cases fail while the settings are checked, before an attempt begins: lists
    // of length 0, a zero box side, and 5 x 4 = 20 cells against a limit of 16. The last has valid
    // settings and fails during grading, so its place also names the attempt and the seed.
    const std::vector<ErrorCase> cases = {
        {"lists unset", 3, 3, false, false,
         "RejectedStrategies and RequiredStrategies need 10 entries each, they have 0 and 0",
         "at SudokuCreatorWorker::DoWork, checking the settings"},
        {"box side 0", 0, 3, true, false, "BoxRows and BoxCols must be at least 1, they are 0 and 3",
         "at SudokuCreatorWorker::DoWork, checking the settings"},
        {"box too large", 5, 4, true, false,
         "A box of 5 x 4 cells is too large: the creator handles boxes of at most 16 cells",
         "at SudokuCreatorWorker::DoWork, checking the settings"},
        {"error inside a step", 3, 3, true, true, "log sink broke", "at SudokuCreatorWorker::Grade, attempt 1, seed 3"},
    };
    for (const ErrorCase& test : cases) {
        SudokuCreatorWorker worker;
        worker.SetBoxRows(test.boxRows);
        worker.SetBoxCols(test.boxCols);
        worker.SetDesiredNumClues(40);
        worker.SetSeed(3);
        if (test.setLists) {
            worker.SetRejectedStrategies(Flags({}));
            worker.SetRequiredStrategies(Flags({}));
        }
        if (test.throwingLog) {
            worker.SetPrintVerboseLogs(true);
            // The sink throws on its first message, and verbose logs make sure that a message is
            // sent, which raises an exception in the middle of a step.
            worker.SetDiagnosticSink([](std::string_view) { throw std::runtime_error("log sink broke"); });
        }
        worker.Run();
        EXPECT_TRUE(worker.Stopped()) << test.name;
        EXPECT_FALSE(worker.Accepted()) << test.name;
        ASSERT_TRUE(worker.Error().has_value()) << test.name;
        // The error text is the message, a line break, and the place where it arose.
        EXPECT_EQ(*worker.Error(), test.message + "\n" + test.where) << test.name;
        // A failure caught inside the run is reported through Error alone; the thread's own error
        // stays empty.
        EXPECT_TRUE(worker.ThreadError().empty()) << test.name;
    }
}

}  // namespace
