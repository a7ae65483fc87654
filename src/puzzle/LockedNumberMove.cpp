/*
 * Decides a tap's effect from the cell's type first, its shown number second and the notes mode
 * last, changing nothing itself.
 */
#include "puzzle/LockedNumberMove.h"

#include "puzzle/PuzzleData.h"

namespace puzzle {

LockedNumberMove LockedNumberMoveFor(const PuzzleData& puzzle, int row, int col, int number, bool notesOn)
{
    const CellType type = puzzle.GetCellType(row, col);
    // Off-board cells read as Blank, so only IsOnBoard gives them None.
    if (!puzzle.IsOnBoard(row, col) || type == CellType::Clue || type == CellType::Hint) {
        return LockedNumberMove::None;
    }
    if (puzzle.GetNumber(row, col) == number) {
        return LockedNumberMove::Remove;
    }
    return notesOn ? LockedNumberMove::ToggleNote : LockedNumberMove::Place;
}

}  // namespace puzzle
