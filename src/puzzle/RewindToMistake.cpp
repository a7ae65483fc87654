/*
 * Finds the earliest mistake by undoing a copy of the puzzle back to its start, comparing the
 * state on both sides of each move. The real puzzle is touched only afterwards, when it is undone
 * to the depth that was found. A depth is the size of the undo stack, so it means the same for the
 * copy and the original.
 */
#include "puzzle/RewindToMistake.h"

#include <algorithm>

#include "puzzle/PuzzleData.h"

namespace puzzle {

namespace {

bool Contains(const std::vector<int>& values, int value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// `before` and `after` are the puzzle on either side of one move, `cell` one it touched.
bool IsMistake(const PuzzleData& before, const PuzzleData& after, const CellCoord& cell)
{
    const int correct = after.GetCorrectNumber(cell.row, cell.col);
    // A cell that was already wrong and keeps its number is not blamed on this move.
    if (after.GetCellType(cell.row, cell.col) == CellType::Incorrect) {
        return after.GetNumber(cell.row, cell.col) != before.GetNumber(cell.row, cell.col);
    }
    const std::vector<int> notesAfter = after.GetNotes(cell.row, cell.col);
    // Clearing all the notes of a cell is no mistake; the correct number must have been there
    // before and be missing among those left.
    return after.GetCellType(cell.row, cell.col) == CellType::Blank && !notesAfter.empty() &&
           !Contains(notesAfter, correct) && Contains(before.GetNotes(cell.row, cell.col), correct);
}

}  // namespace

std::optional<int> DepthBeforeFirstMistake(const PuzzleData& puzzle)
{
    // Walks the history backwards on a copy; the last mistake met is the first one made.
    PuzzleData after = puzzle;
    std::optional<int> depth;
    std::vector<CellCoord> changed;
    while (!after.undoStack().empty()) {
        PuzzleData before = after;
        before.UndoLastMove(changed);
        if (std::any_of(changed.begin(), changed.end(),
                        [&](const CellCoord& cell) { return IsMistake(before, after, cell); })) {
            // Overwritten by each earlier mistake: if moves 3 and 5 were wrong, depth is first 4
            // and ends as 2.
            depth = static_cast<int>(before.undoStack().size());
        }
        after = std::move(before);
    }
    return depth;
}

bool RewindToBeforeFirstMistake(PuzzleData& puzzle, std::vector<CellCoord>& changedCells)
{
    changedCells.clear();
    const std::optional<int> depth = DepthBeforeFirstMistake(puzzle);
    if (!depth) {
        return false;
    }
    std::vector<CellCoord> moved;
    while (static_cast<int>(puzzle.undoStack().size()) > *depth && puzzle.UndoLastMove(moved)) {
        for (const CellCoord& cell : moved) {
            // Several undone moves may change the same cell.
            if (std::find(changedCells.begin(), changedCells.end(), cell) == changedCells.end()) {
                changedCells.push_back(cell);
            }
        }
    }
    return true;
}

}  // namespace puzzle
