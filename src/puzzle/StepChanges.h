#pragma once

#include <vector>

#include "puzzle/CellCoord.h"

namespace puzzle {

class PuzzleData;

// What applying an explained step writes on the board, in board numbers.
struct StepChanges {
    struct Number {
        CellCoord cell;
        int number = -1;
    };
    // A cell for an elimination that holds no notes yet: the notes it gets first (its
    // candidates in the explained position), so the elimination shows.
    struct Notes {
        CellCoord cell;
        std::vector<int> numbers;
    };

    std::vector<Number> placements;
    std::vector<Number> eliminations;
    std::vector<Notes> startingNotes;
};

// Applies the changes as one whole move: its own undo group (so one undo takes it all
// back), placing each number (clearing it from its peers' notes when clearPeerNotes), and
// taking each eliminated number out of its cell's notes. changedCells gets every cell
// touched, once each. Call it with no group open. True when something changed.
bool ApplyStepChanges(PuzzleData& puzzle, const StepChanges& changes, bool clearPeerNotes,
                      std::vector<CellCoord>& changedCells);

}  // namespace puzzle
