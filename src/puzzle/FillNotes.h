#pragma once

namespace puzzle {

class PuzzleData;

// Writes in every blank cell exactly the numbers its row, column and box still allow (a
// number shown on the board, given, placed or wrong, is not allowed in its peers), as one
// whole move: its own undo group, so one undo restores every cell's notes. Opens and closes
// that group itself; call it with no group open. True when some note changed.
bool FillNotes(PuzzleData& puzzle);

}  // namespace puzzle
