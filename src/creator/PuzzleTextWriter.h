#pragma once

#include <string>

#include "creator/WorkingBoard.h"

namespace creator {

// The puzzle text of a created puzzle: "seed,boxRows,boxCols," then every cell's solution value
// row by row, with a leading t on each clue (a cell that unsolved holds). No line break.
std::string FormatPuzzleText(int seed, int boxRows, int boxCols, const NumberGrid& solved,
                             const NumberGrid& unsolved);

}  // namespace creator
