/*
 * Decides whether a player's puzzle can be played by solving it twice on one board: once for any
 * solution, then exhaustively to see whether it is the only one. The first solve supplies the
 * stored solution, the second only a verdict, and the rating is worked out last from the givens.
 * Each solve gets its own BudgetedRun, so neither eats into the other's steps.
 */
#include "creator/EnteredPuzzleCheck.h"

#include "creator/BoardSolver.h"
#include "creator/CreatorRun.h"
#include "creator/DifficultyRater.h"
#include "creator/WorkingBoard.h"

namespace creator {

using core::Result;

namespace {

// No randomness (the first of equal candidates is taken), and a budget of search levels.
class BudgetedRun final : public CreatorRun {
public:
    int Draw(int min, int /*max*/) override { return min; }
    // Turns true one step past the budget and stays true, so it can still be asked after the solve
    // has returned.
    bool StopRequested() const override { return steps > EnteredPuzzleCheck::StepBudget; }
    bool TimedOut() const override { return false; }
    void CountStep() override { ++steps; }

private:
    long steps = 0;
};

void PlaceGivens(const puzzle::EnteredPuzzle& puzzle, WorkingBoard& board)
{
    board.Init(puzzle.boxRows, puzzle.boxCols);
    const int size = puzzle.BoardSize();
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            const int value = puzzle.givens[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            // Negative values are empty cells and are left as Init made them.
            if (value >= 0) {
                board.SetNumber(r, c, value);
            }
        }
    }
}

puzzle::IntGrid NumbersOf(const WorkingBoard& board)
{
    const int size = board.Size();
    puzzle::IntGrid numbers(static_cast<std::size_t>(size));
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            numbers[static_cast<std::size_t>(r)].push_back(board.Number(board.CellIndex(r, c)));
        }
    }
    return numbers;
}

const char* const Unchecked = "This puzzle could not be checked.";

}  // namespace

// Each check relies on the one before it, so the order matters.
Result<EnteredPuzzleCheck> EnteredPuzzleCheck::Run(const puzzle::EnteredPuzzle& puzzle)
{
    if (auto clash = puzzle.Clash()) {
        return Result<EnteredPuzzleCheck>::Fail(*clash);
    }
    WorkingBoard board;
    PlaceGivens(puzzle, board);

    // First any solution, which stays on the board in an open undo group...
    BudgetedRun firstRun;
    const SolveBoardResult first = BoardSolver(board, firstRun).SolveBoard(false, false);
    if (first == SolveBoardResult::Fail) {
        return Result<EnteredPuzzleCheck>::Fail("This puzzle has no solution.");
    }
    // Neither solved nor proved unsolvable, so nothing can be said about the puzzle.
    if (first != SolveBoardResult::Success) {
        return Result<EnteredPuzzleCheck>::Fail(Unchecked);
    }
    EnteredPuzzleCheck checked;
    // Copied before the undo group is closed and the second search works on the same board.
    checked.solution = NumbersOf(board);
    board.EndUndo();

    // ...then the exhaustive search, which stops at a second one.
    BudgetedRun secondRun;
    const SolveBoardResult only = BoardSolver(board, secondRun).SolveBoard(false, true);
    if (only != SolveBoardResult::Success) {
        // A solution is already known here, so a failure within budget means a second one; with
        // the budget spent, the search proved nothing.
        return Result<EnteredPuzzleCheck>::Fail(secondRun.StopRequested() ? Unchecked
                                                                           : "This puzzle has more than one solution.");
    }
    // Rated from the player's givens, not from the board the searches have worked on.
    checked.rating = DifficultyRater::Rate(puzzle.boxRows, puzzle.boxCols, puzzle.givens);
    return Result<EnteredPuzzleCheck>::Ok(std::move(checked));
}

}  // namespace creator
