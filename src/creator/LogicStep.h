#pragma once

#include <vector>

#include "creator/Technique.h"

namespace creator {

// A cell and a digit: the cell as row * size + col, the digit as a stored value 0 ... size - 1.
struct CellDigit {
    int cell = 0;
    int digit = 0;

    bool operator==(const CellDigit&) const = default;
};

enum class HouseKind { Row = 0, Column = 1, Box = 2 };

// A row, a column or a box, indexed from 0 (boxes row by row, left to right).
struct House {
    HouseKind kind = HouseKind::Row;
    int index = 0;

    bool operator==(const House&) const = default;
};

// One deduction: a technique applied once. A single places numbers; every other technique
// only removes candidates. pattern lists the cells that make the pattern (for a hidden single
// the one cell, for a pair its two cells, for a fish the cells of its base lines that hold
// the digit, for a wing the pivot first, for a chain its cells from end to end); houses the
// rows, columns and boxes the reasoning runs in; digits the digits the pattern is about.
struct LogicStep {
    Technique technique = Technique::NakedSingle;
    std::vector<CellDigit> placements;
    std::vector<CellDigit> eliminations;
    std::vector<int> pattern;
    std::vector<House> houses;
    std::vector<int> digits;
};

}  // namespace creator
