/*
 * Joins the seed, the box shape and the solution's cells into one comma-separated string.
 */
#include "creator/PuzzleTextWriter.h"

namespace creator {

std::string FormatPuzzleText(int seed, int boxRows, int boxCols, const NumberGrid& solved, const NumberGrid& unsolved)
{
    std::string text = std::to_string(seed) + "," + std::to_string(boxRows) + "," + std::to_string(boxCols);
    for (std::size_t row = 0; row < solved.size(); ++row) {
        for (std::size_t col = 0; col < solved[row].size(); ++col) {
            // For a solved value of 4, a clue gives ",t4" and a cell with -1 in unsolved gives
            // ",4".
            text += unsolved[row][col] != -1 ? ",t" : ",";
            text += std::to_string(solved[row][col]);
        }
    }
    return text;
}

}  // namespace creator
