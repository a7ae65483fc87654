#pragma once

#include <vector>

namespace puzzle {

// The player's state of one cell. Numbers are board numbers (1 ... boardSize).
struct CellData {
    int placedNumber = -1;   // -1: none
    bool isHint = false;     // a hint filled the cell; it then holds its correct number
    std::vector<int> notes;  // in the order added, no repeats

    bool operator==(const CellData& other) const = default;
};

}  // namespace puzzle
