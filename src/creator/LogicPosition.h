#pragma once

#include <bitset>
#include <memory>
#include <optional>
#include <variant>

#include "creator/CandidateGrid.h"
#include "creator/GridGeometry.h"
#include "creator/LogicPlanes.h"

namespace creator {

// A position for the creator's test of solving by logic (LogicSolver), on bit planes sized for
// its board, that remembers which houses its techniques have looked at: a copy of a position
// where they got stuck, with a number placed, is searched again only where the number changes
// something. The creator keeps the positions where the test got stuck this way and tries
// clue after clue on copies, with no conversion from and to a CandidateGrid each time.
class LogicPosition {
public:
    explicit LogicPosition(const CandidateGrid& grid);

    // The position on a grid of the same shape.
    void Store(CandidateGrid& grid) const;

    bool IsEmpty(int cell) const;
    bool IsSolved() const;
    // The same numbers and the same candidates in every cell.
    bool SamePosition(const LogicPosition& other) const;
    // Adds the cells that hold a number here and are empty in `earlier`.
    void AddNumbersPlacedSince(const LogicPosition& earlier, std::bitset<GridGeometry::MaxCells>& cells) const;

    // Places a digit in an empty cell and takes it from every peer's candidates (a filled cell
    // stays as it is, as on a CandidateGrid).
    void Place(int cell, int digit);

    // LogicSolver::SolvesWithin on this position, which ends where the techniques stopped.
    bool SolvesWithin(int maxTier);
    bool SolvesWithin(int maxTier, int easierTier, std::optional<LogicPosition>& easierStuck);

private:
    // 9 x 9 and 6 x 6 boards get planes of their own, every other shape the largest.
    using Planes = std::variant<LogicPlanes<2, 9>, LogicPlanes<1, 6>,
                                LogicPlanes<GridGeometry::MaxCells / 64, GridGeometry::MaxSize>>;
    static Planes MakePlanes(const CandidateGrid& grid);

    std::shared_ptr<const GridGeometry> geometry;
    Planes planes;
};

}  // namespace creator
