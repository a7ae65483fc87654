#pragma once

#include "engine/Key.h"

namespace board {

class PuzzleBoard;

// The player's tools beyond the plain commands, as moves of the board's puzzle: each calls
// the puzzle model's operation and repaints what it changed. All do nothing before the
// board has a puzzle; the ones that return false changed nothing (nothing to redo, no mark,
// no mistake in the history).
namespace PlayCommands {

bool Redo(PuzzleBoard& board);
// Writes every blank cell's allowed numbers into its notes, as one undo step; free.
bool FillNotes(PuzzleBoard& board);
bool AddMark(PuzzleBoard& board);
bool BackToMark(PuzzleBoard& board);
bool RewindToBeforeFirstMistake(PuzzleBoard& board);
// The marks remembered, for the count on the controls.
int MarkCount(const PuzzleBoard& board);

// Ctrl+Y or Ctrl+Shift+Z redo, F fill notes, M mark, B back to the mark (no Ctrl or Alt
// for the letters). True when the key was one of these.
bool HandleKey(PuzzleBoard& board, const engine::KeyEvent& key);

}  // namespace PlayCommands

}  // namespace board
