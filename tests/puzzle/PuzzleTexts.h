#pragma once

#include <functional>
#include <string>

#include "puzzle/IntGrid.h"
#include "puzzle/PuzzleData.h"

// Puzzle texts for tests, built from a valid solution pattern so every test states only
// what it varies.
namespace PuzzleTexts {

// A valid solution for any box shape: each row is the previous one rotated, boxes tile.
inline puzzle::IntGrid PatternSolution(int boxRows, int boxCols)
{
    const int size = boxRows * boxCols;
    puzzle::IntGrid grid(static_cast<std::size_t>(size), std::vector<int>(static_cast<std::size_t>(size)));
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                (boxCols * (r % boxRows) + r / boxRows + c) % size;
        }
    }
    return grid;
}

using GivenRule = std::function<bool(int row, int col)>;

inline bool DiagonalGivens(int row, int col)
{
    return row == col;
}

inline std::string Make(const puzzle::IntGrid& solution, int boxRows, int boxCols,
                        const GivenRule& given = DiagonalGivens, int seed = 42)
{
    std::string text = std::to_string(seed) + "," + std::to_string(boxRows) + "," + std::to_string(boxCols);
    const int size = boxRows * boxCols;
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            text += ",";
            if (given(r, c)) {
                text += "t";
            }
            text += std::to_string(solution[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
        }
    }
    return text;
}

inline std::string Standard(int boxRows = 3, int boxCols = 3, const GivenRule& given = DiagonalGivens)
{
    return Make(PatternSolution(boxRows, boxCols), boxRows, boxCols, given);
}

inline puzzle::PuzzleData Load(const std::string& text, int shift = 0, std::string groupId = "easy")
{
    return puzzle::PuzzleData::FromText(text, shift, std::move(groupId)).Value();
}

}  // namespace PuzzleTexts
