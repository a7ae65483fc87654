#pragma once

namespace puzzle {

class PuzzleData;

// What a tap on a cell does while a number is locked (number-first input).
enum class LockedNumberMove {
    None,        // a given or hint cell: nothing changes
    Place,       // the number goes in (over another placed number too)
    Remove,      // the cell already holds the number: it is taken out
    ToggleNote,  // notes mode: the note is added or removed
};

LockedNumberMove LockedNumberMoveFor(const PuzzleData& puzzle, int row, int col, int number, bool notesOn);

}  // namespace puzzle
