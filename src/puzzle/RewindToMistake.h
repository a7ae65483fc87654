#pragma once

#include <optional>
#include <vector>

#include "puzzle/CellCoord.h"

namespace puzzle {

class PuzzleData;

// The undo depth just before the first move in the history that was a mistake: one that put
// a wrong number on the board, or took a cell's correct number out of its notes while
// leaving other notes there. None when no move was.
std::optional<int> DepthBeforeFirstMistake(const PuzzleData& puzzle);

// Undoes to that depth (each undone move can be redone); changedCells gets every cell it
// touched, once each. False, changing nothing, when no move was a mistake.
bool RewindToBeforeFirstMistake(PuzzleData& puzzle, std::vector<CellCoord>& changedCells);

}  // namespace puzzle
