#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardFixture.h"
#include "BruteForceSolver.h"
#include "core/SeededRandom.h"
#include "creator/AnySolutionSearch.h"
#include "creator/BoardSolver.h"

using namespace creator;

namespace {

// A run that counts the search's steps and can ask it to stop after some.
class CountingRun final : public CreatorRun {
public:
    int Draw(int, int) override
    {
        ++draws;
        return 0;
    }
    bool StopRequested() const override { return stopAfter >= 0 && steps > stopAfter; }
    bool TimedOut() const override { return false; }
    void CountStep() override { ++steps; }

    int draws = 0;
    long long steps = 0;
    long long stopAfter = -1;
};

BruteForce::Grid RandomSolution(int boxRows, int boxCols, uint64_t seed)
{
    WorkingBoard board;
    board.Init(boxRows, boxCols);
    Fixture::FakeRun run(seed);
    EXPECT_EQ(BoardSolver(board, run).SolveBoard(false, false), SolveBoardResult::Success);
    return Fixture::Numbers(board);
}

void PlaceGrid(WorkingBoard& board, const BruteForce::Grid& grid)
{
    const int size = static_cast<int>(grid.size());
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            if (grid[r][c] != -1) {
                board.SetNumber(r, c, grid[r][c]);
            }
        }
    }
}

// Whether some solution of the grid puts another number than `number` at (row, col), by brute
// force: one count per other number.
bool BruteForceHasOther(BruteForce::Grid grid, int boxRows, int boxCols, int row, int col, int number)
{
    const int size = boxRows * boxCols;
    for (int other = 0; other < size; ++other) {
        grid[row][col] = other;
        if (other != number && BruteForce::CountSolutions(grid, boxRows, boxCols, 1) > 0) {
            return true;
        }
    }
    return false;
}

// Positions from a random solution: each cell blanked with the case's probability, and in
// one position of three a clue changed to another number (which may clash with a peer), so
// that positions with one solution, with several and with none all come up. Each is asked as
// it stands; then with one blank cell holding the solution's number, whether a solution puts
// another number there (as the creator asks when it takes a clue away); then again as it
// stands, that cell emptied by the search itself. The answers must be the brute-force solver's.
TEST(AnySolutionSearch, FindsASolutionExactlyWhenOneExists)
{
    struct Case {
        int boxRows;
        int boxCols;
        int positions;
        int blankPercent;  // the most blanked; positions go from a fifth of it to all of it
    };
    const std::vector<Case> cases = {
        {3, 3, 240, 75},                  // the 9 x 9 search
        {2, 3, 200, 80},                  // the 6 x 6 search
        {3, 2, 60, 80},  {2, 4, 80, 70},  // the search for any other shape
        {1, 3, 30, 90},  {4, 4, 12, 55},
    };
    core::SeededRandom random(2024);
    for (const Case& test : cases) {
        const int size = test.boxRows * test.boxCols;
        WorkingBoard board;
        board.Init(test.boxRows, test.boxCols);
        AnySolutionSearch search(board);
        int seen[2][2] = {};  // [asked for another number][has a solution]
        for (int p = 0; p < test.positions; ++p) {
            const std::string name =
                std::to_string(test.boxRows) + "x" + std::to_string(test.boxCols) + " position " + std::to_string(p);
            const BruteForce::Grid solution =
                RandomSolution(test.boxRows, test.boxCols, static_cast<uint64_t>(random.Draw(1, 1 << 30)));
            const int blankPercent = test.blankPercent * (1 + p % 5) / 5;
            BruteForce::Grid grid = solution;
            std::vector<std::pair<int, int>> blanks;
            for (int r = 0; r < size; ++r) {
                for (int c = 0; c < size; ++c) {
                    if (random.Draw(0, 100) < blankPercent) {
                        grid[r][c] = -1;
                        blanks.emplace_back(r, c);
                    }
                }
            }
            if (p % 3 == 0 && size > 1) {
                const int r = random.Draw(0, size);
                const int c = random.Draw(0, size);
                if (grid[r][c] != -1) {
                    grid[r][c] = (grid[r][c] + random.Draw(1, size)) % size;
                }
            }
            CountingRun run;
            const SolveBoardResult expected = BruteForce::CountSolutions(grid, test.boxRows, test.boxCols, 1) > 0
                                                  ? SolveBoardResult::Success
                                                  : SolveBoardResult::Fail;
            board.Reset();
            PlaceGrid(board, grid);
            search.SetPosition(board);
            EXPECT_EQ(search.Search(run), expected) << name;
            ++seen[0][expected == SolveBoardResult::Success ? 1 : 0];
            if (blanks.empty()) {
                continue;
            }
            const auto [row, col] = blanks[static_cast<std::size_t>(random.Draw(0, static_cast<int>(blanks.size())))];
            const int cell = board.CellIndex(row, col);
            board.SetNumberAt(cell, solution[row][col]);
            search.SetPosition(board);
            const bool other = BruteForceHasOther(grid, test.boxRows, test.boxCols, row, col, solution[row][col]);
            EXPECT_EQ(search.SearchWithOtherNumber(cell, run),
                      other ? SolveBoardResult::Success : SolveBoardResult::Fail)
                << name << " another number than " << solution[row][col] + 1 << " at " << row << "," << col;
            ++seen[1][other ? 1 : 0];
            search.EmptyCell(cell);
            EXPECT_EQ(search.Search(run), expected) << name << " with " << row << "," << col << " emptied again";
            EXPECT_EQ(run.draws, 0) << name;
        }
        // The table's positions reach every kind of answer on every shape but the smallest.
        if (size > 3) {
            for (const auto& asked : seen) {
                EXPECT_GT(asked[0], 0) << test.boxRows << "x" << test.boxCols;
                EXPECT_GT(asked[1], 0) << test.boxRows << "x" << test.boxCols;
            }
        }
    }
}

TEST(AnySolutionSearch, CountsItsStepsAndStopsWhenAsked)
{
    WorkingBoard board;
    board.Init(3, 3);  // empty: every level but the last guesses
    AnySolutionSearch search(board);
    search.SetPosition(board);
    CountingRun run;
    ASSERT_EQ(search.Search(run), SolveBoardResult::Success);
    EXPECT_GT(run.steps, 1);
    EXPECT_EQ(run.draws, 0);

    for (const long long stopAfter : {0LL, 1LL, run.steps - 1}) {
        CountingRun stopping;
        stopping.stopAfter = stopAfter;
        EXPECT_EQ(search.Search(stopping), SolveBoardResult::FailAll) << "stop after " << stopAfter;
        EXPECT_EQ(stopping.steps, stopAfter + 1) << "the level that sees the stop counts, none after";
    }

    // A contradiction in the position itself, or no other number for the cell asked about,
    // ends the search before its first step.
    auto clash = Fixture::MakeBoard(2, 2, {"1...", "....", "....", "...4"});
    Fixture::KeepCandidates(*clash, 0, 1, {});
    AnySolutionSearch small(*clash);
    small.SetPosition(*clash);
    CountingRun once;
    EXPECT_EQ(small.Search(once), SolveBoardResult::Fail);
    auto solved = Fixture::MakeBoard(2, 2, {"1234", "3412", "2143", "4321"});
    small.SetPosition(*solved);
    EXPECT_EQ(small.SearchWithOtherNumber(0, once), SolveBoardResult::Fail);
    EXPECT_EQ(once.steps, 0);
}

// Two 1s in the top row: no solution, until the second is taken out again, which gives the
// cells that see neither copy their 1 back.
TEST(AnySolutionSearch, EmptyingAClashingCellEndsTheContradiction)
{
    auto board = Fixture::MakeBoard(2, 2, {"1..1", "....", "....", "...."});
    AnySolutionSearch search(*board);
    CountingRun run;
    search.SetPosition(*board);
    EXPECT_EQ(search.Search(run), SolveBoardResult::Fail);
    EXPECT_EQ(search.SearchWithOtherNumber(3, run), SolveBoardResult::Success);
    search.EmptyCell(3);
    EXPECT_EQ(search.Search(run), SolveBoardResult::Success);
}

}  // namespace
