#pragma once

#include <vector>

// An independent checker for the tests: plain backtracking over a grid of values
// 0 ... size - 1 (-1 for empty), sharing no code with the creator.
namespace BruteForce {

using Grid = std::vector<std::vector<int>>;

// Solutions of the grid, counted up to limit.
int CountSolutions(const Grid& grid, int boxRows, int boxCols, int limit = 2);

// The first solution found, or an empty grid when there is none.
Grid FirstSolution(const Grid& grid, int boxRows, int boxCols);

// Every row, column and box holds each of 0 ... size - 1 exactly once.
bool IsValidSolution(const Grid& grid, int boxRows, int boxCols);

}  // namespace BruteForce
