/*
 * Runs BoardSolver on boards built from text rows or freshly initialised, and checks both the
 * result and what the search leaves behind. The first flag of SolveBoard makes the time limit
 * count, the second asks whether the solution is unique. A FakeRun supplies the draws, the stop
 * request and the time limit. A uniqueness search has to put the board back, while a plain search
 * keeps its solution and leaves undo groups open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardFixture.h"
#include "creator/BoardSolver.h"

using namespace creator;

namespace {

using Rows = std::vector<std::string>;

const Rows Unique = {"53..7....", "6..195...", ".98....6.", "8...6...3", "4..8.3..1",
                     "7...2...6", ".6....28.", "...419..5", "....8..79"};
// A solved grid with a rectangle of 6 and 7 blanked in two boxes: the pair swaps freely.
const Rows TwoSolutions = {"534..8912", "672195348", "198342567", "859..1423", "426853791",
                           "713924856", "961537284", "287419635", "345286179"};

TEST(BoardSolver, UniquenessSearchLeavesTheBoardAsItFoundIt)
{
    struct Case {
        const char* name;
        const Rows* rows;
        SolveBoardResult expected;
    };
    // The two 3s are the box shape; the limit stays at its default of 2, so this result means two
    // solutions or more.
    ASSERT_EQ(BruteForce::CountSolutions(Fixture::ReadGrid(TwoSolutions), 3, 3), 2);
    for (const Case& test : {Case{"unique", &Unique, SolveBoardResult::Success},
                             Case{"two solutions", &TwoSolutions, SolveBoardResult::FailAll}}) {
        auto board = Fixture::MakeBoard(3, 3, *test.rows);
        const Fixture::BoardState before = Fixture::Capture(*board);
        Fixture::FakeRun run;
        BoardSolver solver(*board, run);
        EXPECT_EQ(solver.SolveBoard(false, true), test.expected) << test.name;
        EXPECT_EQ(Fixture::Capture(*board), before) << test.name;
        EXPECT_EQ(board->OpenUndoGroups(), 0) << test.name;
    }
}

TEST(BoardSolver, FirstSolutionStaysOnTheBoardWithItsGroupsOpen)
{
    for (const auto& [boxRows, boxCols] : {std::pair{2, 2}, std::pair{2, 3}, std::pair{3, 3}, std::pair{4, 4}}) {
        WorkingBoard board;
        board.Init(boxRows, boxCols);
        Fixture::FakeRun run(7);
        BoardSolver solver(board, run);
        // A failure has to end the test here, since draws.front() below needs at least one
        // recorded draw.
        ASSERT_EQ(solver.SolveBoard(false, false), SolveBoardResult::Success);
        EXPECT_TRUE(BruteForce::IsValidSolution(Fixture::Numbers(board), boxRows, boxCols));
        EXPECT_GT(board.OpenUndoGroups(), 0);
        // The first level draws among every cell: all are tied at size candidates.
        EXPECT_EQ(run.draws.front(), std::make_pair(0, board.CellCount()));
    }
}

TEST(BoardSolver, DeadEndsFailAndStopsOrTimeLimitsGiveUp)
{
    auto contradiction = Fixture::MakeBoard(2, 2, {"12..", "....", "..3.", "...4"});
    Fixture::KeepCandidates(*contradiction, 0, 2, {});  // an empty cell without candidates
    Fixture::FakeRun run;
    EXPECT_EQ(BoardSolver(*contradiction, run).SolveBoard(false, false), SolveBoardResult::Fail);
    EXPECT_TRUE(run.draws.empty()) << "a dead end is found before any draw";

    WorkingBoard board;
    board.Init(3, 3);
    run.timedOut = true;
    EXPECT_EQ(BoardSolver(board, run).SolveBoard(true, false), SolveBoardResult::FailAll);
    // This is the same board the timed-out search just gave up on, so that search must also have
    // left it solvable.
    EXPECT_EQ(BoardSolver(board, run).SolveBoard(false, false), SolveBoardResult::Success)
        << "the time limit applies only where asked";

    WorkingBoard stopped;
    stopped.Init(3, 3);
    run.stop = true;
    EXPECT_EQ(BoardSolver(stopped, run).SolveBoard(false, true), SolveBoardResult::FailAll);
}

}  // namespace
