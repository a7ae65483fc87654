#pragma once

#include <vector>

// boardSize rows of boardSize integers, indexed [row][col].
using IntGrid = std::vector<std::vector<int>>;
