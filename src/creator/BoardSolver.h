#pragma once

#include "creator/WorkingBoard.h"

namespace creator {

class CreatorRun;

enum class SolveBoardResult {
    Success = 0,  // a solution was found (with onlyOneSolution: exactly one exists)
    Fail = 1,     // no solution from this position
    FailAll = 2,  // give up: stop requested, time limit passed, or a second solution exists
};

// The creator's backtracking search: the empty cell with the fewest candidates first (ties
// broken by one random draw per level), each guess followed by the naked singles it leads to
// (a guess that leaves a cell without candidates fails at once), all of it inside an undo
// group so that a failed guess is taken back exactly.
class BoardSolver {
public:
    BoardSolver(WorkingBoard& board, CreatorRun& run);

    // Without onlyOneSolution: the first solution found stays on the board, its undo groups
    // left open (the caller clears them). With onlyOneSolution: an exhaustive search that stops
    // at a second solution and always leaves the board as it found it. canTimeout makes the
    // run's time limit end the search with FailAll.
    SolveBoardResult SolveBoard(bool canTimeout, bool onlyOneSolution);

private:
    bool PropagateSingles(int placed);

    WorkingBoard& board;
    CreatorRun& run;
};

}  // namespace creator
