#include "creator/BoardSolver.h"

#include <bit>
#include <cstdint>

#include "creator/CreatorRun.h"
#include "creator/PlaneSearch.h"
#include "creator/WorkingBoard.h"

namespace creator {

BoardSolver::BoardSolver(WorkingBoard& board, CreatorRun& run) : board(board), run(run) {}

// The planes are sized for the board: 9 x 9 and 6 x 6 boards get their own, every other shape
// the largest (unused digits and cells simply stay empty).
SolveBoardResult BoardSolver::SolveBoard(bool canTimeout, bool onlyOneSolution)
{
    if (board.Size() == 9) {
        return Search<2, 9>(canTimeout, onlyOneSolution);
    }
    if (board.Size() == 6) {
        return Search<1, 6>(canTimeout, onlyOneSolution);
    }
    return Search<WorkingBoard::MaxCells / 64, WorkingBoard::MaxSize>(canTimeout, onlyOneSolution);
}

template <int Words, int Digits>
SolveBoardResult BoardSolver::Search(bool canTimeout, bool onlyOneSolution)
{
    PlaneSearch<Words, Digits> search(board, run, canTimeout, onlyOneSolution);
    const SolveBoardResult result = search.Search();
    if (result == SolveBoardResult::Success && !onlyOneSolution) {
        PutOnBoard(search);
    }
    return result;
}

// The solution goes on the board in one undo group, which the caller closes or drops.
template <typename Planes>
void BoardSolver::PutOnBoard(const Planes& search)
{
    const WorkingBoard::CellBits empty = board.EmptyCells();
    board.BeginUndo();
    for (int word = 0; word < board.EmptyWords(); ++word) {
        for (uint64_t cells = empty[word]; cells != 0; cells &= cells - 1) {
            const int cell = word * 64 + std::countr_zero(cells);
            board.SetNumberAt(cell, search.SolutionAt(cell));
        }
    }
}

}  // namespace creator
