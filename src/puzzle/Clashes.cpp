/*
 * Gathers the wrong cells first, then compares each non-blank cell with that list and keeps those
 * sharing a number and a row, column or box with one of them.
 */
#include "puzzle/Clashes.h"

#include "puzzle/CellType.h"
#include "puzzle/PuzzleData.h"

namespace puzzle {

namespace {

bool SeesEachOther(const PuzzleData& puzzle, CellCoord a, CellCoord b)
{
    // Integer division gives the box position: with 2 x 3 boxes, (0, 0) and (1, 2) both fall in
    // box (0, 0), while (2, 2) falls in box (1, 0).
    const bool sameBox =
        a.row / puzzle.boxRows() == b.row / puzzle.boxRows() && a.col / puzzle.boxCols() == b.col / puzzle.boxCols();
    return a.row == b.row || a.col == b.col || sameBox;
}

std::vector<CellCoord> WrongCells(const PuzzleData& puzzle)
{
    std::vector<CellCoord> wrong;
    for (int row = 0; row < puzzle.boardSize(); ++row) {
        for (int col = 0; col < puzzle.boardSize(); ++col) {
            if (puzzle.GetCellType(row, col) == CellType::Incorrect) {
                wrong.push_back({row, col});
            }
        }
    }
    return wrong;
}

}  // namespace

std::vector<CellCoord> CellsClashingWithWrongNumbers(const PuzzleData& puzzle)
{
    const std::vector<CellCoord> wrong = WrongCells(puzzle);
    std::vector<CellCoord> clashing;
    if (wrong.empty()) {
        return clashing;
    }
    for (int row = 0; row < puzzle.boardSize(); ++row) {
        for (int col = 0; col < puzzle.boardSize(); ++col) {
            const CellCoord cell{row, col};
            if (puzzle.GetCellType(row, col) == CellType::Blank) {
                continue;
            }
            const int number = puzzle.GetNumber(row, col);
            for (const CellCoord& bad : wrong) {
                // Without the first test a wrong cell would match itself, since it shares its own
                // row and number.
                if (bad != cell && puzzle.GetNumber(bad.row, bad.col) == number && SeesEachOther(puzzle, bad, cell)) {
                    clashing.push_back(cell);
                    break;
                }
            }
        }
    }
    return clashing;
}

}  // namespace puzzle
