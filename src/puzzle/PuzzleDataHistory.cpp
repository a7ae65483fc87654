// Redo and marks: the parts of PuzzleData's history beyond its undo stack.

#include <algorithm>
#include <utility>

#include "puzzle/PuzzleData.h"

namespace puzzle {

// A new move cuts the history at the position it was made from: nothing undone can be made
// again, and marks past that position name positions that no longer exist.
void PuzzleData::OnNewMove()
{
    redoMoves.clear();
    const int from = static_cast<int>(undoGroups.size()) - 1;
    std::erase_if(markDepths, [from](int depth) { return depth > from; });
}

// A group that lost its last item (to a hint) goes, and the marks after it move down with
// the positions they name.
void PuzzleData::RemoveUndoGroup(std::size_t index)
{
    undoGroups.erase(undoGroups.begin() + static_cast<std::ptrdiff_t>(index));
    for (int& depth : markDepths) {
        if (depth > static_cast<int>(index)) {
            --depth;
        }
    }
}

bool PuzzleData::RedoLastUndo(std::vector<CellCoord>& changedCells)
{
    changedCells.clear();
    if (redoMoves.empty()) {
        return false;
    }
    RedoMove redo = std::move(redoMoves.back());
    redoMoves.pop_back();
    for (CellAfterMove& after : redo.cells) {
        Cell(after.row, after.col) = std::move(after.cell);
        AddChangedCell(changedCells, after.row, after.col);
    }
    undoGroups.push_back(std::move(redo.undoGroup));
    return true;
}

bool PuzzleData::AddMark()
{
    // While a move is open its group is already on the stack; the mark names the position
    // before it, which is the one the player sees until the move ends.
    const int depth = static_cast<int>(undoGroups.size()) - (logUndosValue && !undoGroups.empty() ? 1 : 0);
    if (!markDepths.empty() && markDepths.back() == depth) {
        return false;
    }
    markDepths.push_back(depth);
    return true;
}

bool PuzzleData::BackToMark(std::vector<CellCoord>& changedCells)
{
    changedCells.clear();
    if (markDepths.empty()) {
        return false;
    }
    const int target = markDepths.back();
    markDepths.pop_back();
    std::vector<CellCoord> moved;
    while (static_cast<int>(undoGroups.size()) > target && UndoLastMove(moved)) {
        for (const CellCoord& cell : moved) AddChangedCell(changedCells, cell.row, cell.col);
    }
    while (static_cast<int>(undoGroups.size()) < target && RedoLastUndo(moved)) {
        for (const CellCoord& cell : moved) AddChangedCell(changedCells, cell.row, cell.col);
    }
    return true;
}

}  // namespace puzzle
