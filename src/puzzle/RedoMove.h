#pragma once

#include <vector>

#include "puzzle/CellData.h"
#include "puzzle/UndoItem.h"

namespace puzzle {

// A cell as a move left it.
struct CellAfterMove {
    int row = 0;
    int col = 0;
    CellData cell;

    bool operator==(const CellAfterMove& other) const = default;
};

// An undone move, kept so that it can be made again: the cells as the move left them and
// the undo group it had. Redoing puts those cells back and the same group back on the undo
// stack, so undo, redo and undo again behave exactly as the first undo.
struct RedoMove {
    std::vector<UndoItem> undoGroup;
    std::vector<CellAfterMove> cells;

    bool operator==(const RedoMove& other) const = default;
};

}  // namespace puzzle
