/*
 * Writes an explained step to the puzzle inside one undo group: starting notes first, then
 * placements, then eliminations. The order matters because an elimination takes effect only on a
 * note that is present. Cells that change are gathered in changedCells, and the result is simply
 * whether that list has entries.
 */
#include "puzzle/StepChanges.h"

#include <algorithm>

#include "puzzle/PuzzleData.h"

namespace puzzle {

namespace {

void Touch(std::vector<CellCoord>& cells, CellCoord cell)
{
    if (std::find(cells.begin(), cells.end(), cell) == cells.end()) {
        cells.push_back(cell);
    }
}

bool Sees(const PuzzleData& puzzle, CellCoord a, CellCoord b)
{
    // Integer division gives the box: with 3 box rows, rows 3 to 5 all give 1.
    const bool sameBox = a.row / puzzle.boxRows() == b.row / puzzle.boxRows() &&
                         a.col / puzzle.boxCols() == b.col / puzzle.boxCols();
    return !(a == b) && (a.row == b.row || a.col == b.col || sameBox);
}

void Place(PuzzleData& puzzle, const StepChanges::Number& placement, bool clearPeerNotes,
           std::vector<CellCoord>& changed)
{
    // A placement the puzzle does not take leaves the peers' notes alone as well.
    if (!puzzle.SetPlacedNumber(placement.cell.row, placement.cell.col, placement.number)) {
        return;
    }
    Touch(changed, placement.cell);
    if (!clearPeerNotes) {
        return;
    }
    for (int row = 0; row < puzzle.boardSize(); ++row) {
        for (int col = 0; col < puzzle.boardSize(); ++col) {
            if (Sees(puzzle, placement.cell, {row, col}) && puzzle.RemoveNote(row, col, placement.number)) {
                Touch(changed, {row, col});
            }
        }
    }
}

}  // namespace

bool ApplyStepChanges(PuzzleData& puzzle, const StepChanges& changes, bool clearPeerNotes,
                      std::vector<CellCoord>& changedCells)
{
    changedCells.clear();
    puzzle.BeginUndo();
    for (const StepChanges::Notes& notes : changes.startingNotes) {
        // Toggling would switch off a note that is already there, so cells with notes, like cells
        // that are not blank, keep what they have.
        if (puzzle.GetCellType(notes.cell.row, notes.cell.col) != CellType::Blank ||
            !puzzle.GetNotes(notes.cell.row, notes.cell.col).empty()) {
            continue;
        }
        for (const int number : notes.numbers) {
            puzzle.ToggleNote(notes.cell.row, notes.cell.col, number);
        }
        Touch(changedCells, notes.cell);
    }
    for (const StepChanges::Number& placement : changes.placements) {
        Place(puzzle, placement, clearPeerNotes, changedCells);
    }
    for (const StepChanges::Number& elimination : changes.eliminations) {
        // An elimination whose note is already gone does not count as a change.
        if (puzzle.RemoveNote(elimination.cell.row, elimination.cell.col, elimination.number)) {
            Touch(changedCells, elimination.cell);
        }
    }
    puzzle.EndUndo();
    return !changedCells.empty();
}

}  // namespace puzzle
