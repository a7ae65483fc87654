#pragma once

#include <array>
#include <cstdint>

#include "creator/CandidateMask.h"
#include "creator/SolveBoardResult.h"
#include "creator/WorkingBoard.h"

namespace creator {

class CreatorRun;

// Whether a position has any solution: a backtracking search that stops at the first solution
// it finds and draws no random numbers. The position is taken from a board (its numbers and the
// candidates of its empty cells, so that a caller can narrow a cell's candidates) and then
// followed cell by cell as the creator takes clues away; each search starts from it and
// leaves it as it was. The creator asks, for a clue it would take away, whether a solution
// puts another number in that cell.
//
// Whether a solution exists does not depend on the order of the search, so the order is free
// to be the fastest: every naked and hidden single is placed before a guess, and the guess is
// made on the first empty cell in board order with the fewest candidates. Each level of the
// search counts as a step of the run and ends the search when the run asks to stop.
//
// Built once per board shape (its peers and houses); boards are read, never changed.
class AnySolutionSearch {
public:
    explicit AnySolutionSearch(const WorkingBoard& board);

    // The board's position becomes the one searched from; the board must have this shape.
    void SetPosition(const WorkingBoard& board);
    // Takes the number out of a filled cell of the position, for good: the candidates of the
    // cell and its peers follow from the numbers left.
    void EmptyCell(int cell);

    // Success when the position has a solution, Fail when it has none, FailAll when the run
    // asked to stop first.
    SolveBoardResult Search(CreatorRun& run) const;
    // The same for the position with a filled cell emptied and its number ruled out there:
    // whether a solution puts another number in the cell. No step is taken when no other
    // number fits the cell.
    SolveBoardResult SearchWithOtherNumber(int cell, CreatorRun& run) const;

private:
    template <int FixedSize>
    class Levels;
    template <typename Action>
    auto WithLevels(CreatorRun* run, Action action) const;

    // The position searched from: its numbers (-1 empty), the candidates of its empty cells
    // (none for a filled cell), the same as a set of cells per number, the numbers placed in
    // each house, and the empty cells with a single candidate.
    struct Tracked {
        std::array<int8_t, WorkingBoard::MaxCells> numbers;
        std::array<CandidateMask::Mask, WorkingBoard::MaxCells> candidates;
        std::array<WorkingBoard::CellBits, WorkingBoard::MaxSize> cellsWith;
        std::array<CandidateMask::Mask, 3 * WorkingBoard::MaxSize> placed;
        std::array<uint8_t, WorkingBoard::MaxCells> singles;
        int singleCount;
        int empty;
        bool contradicts;  // a number twice in a house, or an empty cell without candidates
    };

    static constexpr int MaxHouses = 3 * WorkingBoard::MaxSize;

    int size = 0;
    int cellCount = 0;
    // Rows 0 ... size - 1, then columns, then boxes; cells in board order.
    std::array<std::array<uint8_t, WorkingBoard::MaxSize>, MaxHouses> houseCells{};
    std::array<WorkingBoard::CellBits, MaxHouses> houseCellBits{};
    // A cell's row, column and box house.
    std::array<std::array<uint8_t, 3>, WorkingBoard::MaxCells> housesOf{};
    std::array<WorkingBoard::CellBits, WorkingBoard::MaxCells> peerBits{};
    // Bit h: house h; of a cell, its three houses.
    std::array<uint64_t, WorkingBoard::MaxCells> houseBitsOf{};
    uint64_t allHouses = 0;
    Tracked tracked{};
};

}  // namespace creator
