#pragma once

#include <array>
#include <cstdint>

#include "creator/SolveBoardResult.h"
#include "creator/WorkingBoard.h"

namespace creator {

class CreatorRun;

// Whether a board's position has any solution: a backtracking search that stops at the first
// solution it finds and draws no random numbers. The position is the board's numbers and the
// candidates of its empty cells, so a caller that narrows a cell's candidates asks for a
// solution without those numbers there (the creator asks so when it takes a clue away: a
// solution with another number in the emptied cell).
//
// Whether a solution exists does not depend on the order of the search, so the order is free
// to be the fastest: every naked and hidden single is placed before a guess, and the guess is
// made on the first empty cell in board order with the fewest candidates. Each level of the
// search counts as a step of the run and ends the search when the run asks to stop.
//
// Built once per board shape (its peers and houses); the board itself is read, never changed.
class AnySolutionSearch {
public:
    explicit AnySolutionSearch(const WorkingBoard& board);

    int BoxRows() const { return boxRows; }
    int BoxCols() const { return boxCols; }

    // Success when the board's position has a solution, Fail when it has none, FailAll when
    // the run asked to stop first. The board must have this search's shape.
    SolveBoardResult Search(const WorkingBoard& board, CreatorRun& run) const;

private:
    template <int FixedSize>
    class Levels;

    static constexpr int MaxHouses = 3 * WorkingBoard::MaxSize;

    int boxRows = 0;
    int boxCols = 0;
    int size = 0;
    int cellCount = 0;
    // Rows 0 ... size - 1, then columns, then boxes; cells in board order.
    std::array<std::array<uint8_t, WorkingBoard::MaxSize>, MaxHouses> houseCells{};
    // A cell's row, column and box house.
    std::array<std::array<uint8_t, 3>, WorkingBoard::MaxCells> housesOf{};
    std::array<WorkingBoard::CellBits, WorkingBoard::MaxCells> peerBits{};
    // Bit h: house h; of a cell, its three houses.
    std::array<uint64_t, WorkingBoard::MaxCells> houseBitsOf{};
    uint64_t allHouses = 0;
};

}  // namespace creator
