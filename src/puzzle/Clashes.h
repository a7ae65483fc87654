#pragma once

#include <vector>

#include "puzzle/CellCoord.h"

namespace puzzle {

class PuzzleData;

// The cells that show the same number as a wrong number (`CellType::Incorrect`) in the wrong
// cell's row, column or box, row by row, each once. A wrong cell is among them only when
// another wrong cell with its number sees it. Blank cells never are.
std::vector<CellCoord> CellsClashingWithWrongNumbers(const PuzzleData& puzzle);

}  // namespace puzzle
