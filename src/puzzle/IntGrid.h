#pragma once

#include <vector>

namespace puzzle {

// boardSize rows of boardSize integers, indexed [row][col].
using IntGrid = std::vector<std::vector<int>>;

}  // namespace puzzle
