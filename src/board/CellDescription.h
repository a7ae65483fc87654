#pragma once

#include <string>
#include <vector>

namespace puzzle {
class PuzzleData;
}

namespace board {

// A cell as a screen reader says it: "Row 3, column 5, 7, given", "Row 3, column 5, empty,
// notes 2 and 7", "Row 3, column 5, 4, wrong" (only when mistakes are shown: otherwise a
// wrong number reads like any placed one). Rows and columns count from 1.
std::string CellDescription(const puzzle::PuzzleData& puzzle, int row, int col, bool showIncorrect);

// "2", "2 and 7", "2, 5 and 7".
std::string SpokenList(const std::vector<int>& numbers);

}  // namespace board
