/*
 * Builds the spoken text for one board cell. CellDescription supplies the position and Content the
 * state, which passes a blank cell's notes through SpokenList. Nothing here changes the puzzle.
 */
#include "board/CellDescription.h"

#include <algorithm>

#include "core/Utilities.h"
#include "puzzle/PuzzleData.h"

namespace board {

namespace Utilities = core::Utilities;
using puzzle::CellType;

std::string SpokenList(const std::vector<int>& numbers)
{
    std::string spoken;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) {
            // The last number gets " and ", earlier ones a comma: for 2, 5, 7 the loop appends
            // "2", ", 5", " and 7". An empty list gives an empty string.
            spoken += i + 1 == numbers.size() ? " and " : ", ";
        }
        spoken += std::to_string(numbers[i]);
    }
    return spoken;
}

namespace {

std::string Content(const puzzle::PuzzleData& puzzle, int row, int col, bool showIncorrect)
{
    const CellType type = puzzle.GetCellType(row, col);
    if (type == CellType::Blank) {
        // In number order, whatever order they were entered in.
        std::vector<int> notes = puzzle.GetNotes(row, col);
        // Sorts a local copy, so the puzzle keeps its own order of notes.
        std::sort(notes.begin(), notes.end());
        if (notes.empty()) {
            return "empty";
        }
        return Utilities::Format("empty, {0} {1}", notes.size() == 1 ? "note" : "notes", SpokenList(notes));
    }
    const int number = puzzle.GetNumber(row, col);
    switch (type) {
    case CellType::Clue:
        return Utilities::Format("{0}, given", number);
    case CellType::Hint:
        return Utilities::Format("{0}, hint", number);
    case CellType::Incorrect:
        if (showIncorrect) {
            return Utilities::Format("{0}, wrong", number);
        }
        // Leaves the switch for the bare number below, so the mistake isn't given away.
        break;
    case CellType::Placed:
    case CellType::Blank:
        break;
    }
    return std::to_string(number);
}

}  // namespace

std::string CellDescription(const puzzle::PuzzleData& puzzle, int row, int col, bool showIncorrect)
{
    // Indexes count from 0, so row 2, col 4 is spoken as "Row 3, column 5".
    return Utilities::Format("Row {0}, column {1}, {2}", row + 1, col + 1, Content(puzzle, row, col, showIncorrect));
}

}  // namespace board
