#pragma once

namespace puzzle {

// A cell of the board: row 0 is the top, column 0 the left.
struct CellCoord {
    int row = 0;
    int col = 0;

    bool operator==(const CellCoord& other) const = default;
};

}  // namespace puzzle
