#pragma once

#include "creator/SolveBoardResult.h"
#include "creator/WorkingBoard.h"

namespace creator {

class CreatorRun;

// The creator's backtracking search: the empty cell with the fewest candidates first (ties
// broken by one random draw per level), each guess followed by the naked singles it leads to
// (a guess that leaves a cell without candidates fails at once), a failed guess taken back
// exactly. The search runs on its own copy of the board's numbers and candidates
// (PlaneSearch); the board changes only when a solution is left on it.
class BoardSolver {
public:
    BoardSolver(WorkingBoard& board, CreatorRun& run);

    // Without onlyOneSolution: the first solution found stays on the board, in an undo group
    // left open (the caller closes or clears it). With onlyOneSolution: an exhaustive search
    // that stops at a second solution and always leaves the board as it found it. canTimeout
    // makes the run's time limit end the search with FailAll.
    SolveBoardResult SolveBoard(bool canTimeout, bool onlyOneSolution);

private:
    template <int Words, int Digits>
    SolveBoardResult Search(bool canTimeout, bool onlyOneSolution);
    template <typename Planes>
    void PutOnBoard(const Planes& search);

    WorkingBoard& board;
    CreatorRun& run;
};

}  // namespace creator
