/*
 * Brings the notes of each blank cell in line with the numbers on the board. A cell's allowed
 * numbers are worked out from its peers, then only the notes that differ are toggled, inside one
 * undo group. Notes play no part in what is allowed, so the order of the cells does not matter.
 */
#include "puzzle/FillNotes.h"

#include <algorithm>
#include <vector>

#include "puzzle/PuzzleData.h"

namespace puzzle {

namespace {

// allowed[n] for board numbers n (index 0 unused): no peer of the cell shows n.
std::vector<bool> AllowedNumbers(const PuzzleData& puzzle, int row, int col)
{
    const int size = puzzle.boardSize();
    std::vector<bool> allowed(static_cast<std::size_t>(size + 1), true);
    const auto block = [&](int r, int c) {
        const int number = puzzle.GetNumber(r, c);
        // A blank peer reads as -1 and blocks nothing.
        if (number >= 1 && !(r == row && c == col)) {
            allowed[static_cast<std::size_t>(number)] = false;
        }
    };
    for (int i = 0; i < size; ++i) {
        block(row, i);
        block(i, col);
    }
    // The box's first row and column: with 2 x 3 boxes, cell (3, 4) gives top 2 and left 3.
    const int top = row - row % puzzle.boxRows();
    const int left = col - col % puzzle.boxCols();
    for (int r = top; r < top + puzzle.boxRows(); ++r) {
        for (int c = left; c < left + puzzle.boxCols(); ++c) {
            block(r, c);
        }
    }
    return allowed;
}

bool FillCell(PuzzleData& puzzle, int row, int col)
{
    const std::vector<bool> allowed = AllowedNumbers(puzzle, row, col);
    const std::vector<int> notes = puzzle.GetNotes(row, col);
    bool changed = false;
    for (int number = 1; number <= puzzle.boardSize(); ++number) {
        const bool noted = std::find(notes.begin(), notes.end(), number) != notes.end();
        // One toggle adds a missing note or removes a forbidden one. ToggleNote returns true only
        // for an addition, so the change is tracked here.
        if (noted != allowed[static_cast<std::size_t>(number)]) {
            puzzle.ToggleNote(row, col, number);
            changed = true;
        }
    }
    return changed;
}

}  // namespace

bool FillNotes(PuzzleData& puzzle)
{
    bool changed = false;
    puzzle.BeginUndo();
    for (int row = 0; row < puzzle.boardSize(); ++row) {
        for (int col = 0; col < puzzle.boardSize(); ++col) {
            if (puzzle.GetCellType(row, col) == CellType::Blank) {
                // FillCell stands first because || would skip it once changed is true.
                changed = FillCell(puzzle, row, col) || changed;
            }
        }
    }
    puzzle.EndUndo();
    return changed;
}

}  // namespace puzzle
