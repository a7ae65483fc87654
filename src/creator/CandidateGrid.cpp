/*
 * Keeps a board's numbers and the candidates of its empty cells in step, for solving by logic
 * steps. Both are indexed by cell, with -1 for no number and an empty mask for a filled cell,
 * while the houses and peers come from a shared geometry. Positions start blank and are filled
 * through Place, or are copied in whole by Assign; steps then change them through Apply.
 */
#include "creator/CandidateGrid.h"

#include <utility>

namespace creator {

// The sizes are read through geometry because shape is null once moved from.
CandidateGrid::CandidateGrid(std::shared_ptr<const GridGeometry> shape)
    : geometry(std::move(shape)), size(geometry->size), boxRows(geometry->boxRows), boxCols(geometry->boxCols)
{
    for (int cell = 0; cell < CellCount(); ++cell) {
        numbers[cell] = -1;
        candidates[cell] = AllDigits();
    }
    emptyCount = CellCount();
}

CandidateGrid::CandidateGrid(int boxRows, int boxCols, const std::vector<std::vector<int>>& grid)
    : CandidateGrid(GridGeometry::OfShape(boxRows, boxCols))
{
    for (int cell = 0; cell < CellCount(); ++cell) {
        const int digit = grid[RowOf(cell)][ColOf(cell)];
        if (digit >= 0) {
            Place(cell, digit);
        }
    }
}

// Candidates are taken as given, not reduced by the numbers of peers, so a caller's narrower masks
// survive.
void CandidateGrid::Assign(std::span<const int8_t> cellNumbers, std::span<const Mask> emptyCandidates)
{
    emptyCount = 0;
    for (int cell = 0; cell < CellCount(); ++cell) {
        numbers[cell] = cellNumbers[cell];
        const bool empty = cellNumbers[cell] < 0;
        candidates[cell] = empty ? emptyCandidates[cell] : Mask{0};
        emptyCount += empty ? 1 : 0;
    }
}

// The cells must share a house: box is the fallback and is not checked. Two cells sharing both row
// and box report the row.
House CandidateGrid::SharedHouse(int a, int b) const
{
    if (RowOf(a) == RowOf(b)) {
        return {HouseKind::Row, RowOf(a)};
    }
    if (ColOf(a) == ColOf(b)) {
        return {HouseKind::Column, ColOf(a)};
    }
    return {HouseKind::Box, BoxOf(a)};
}

// Needs at least one cell, as the targets are drawn from the first one's peers.
std::vector<CellDigit> CandidateGrid::EliminationsSeenByAll(int digit, std::span<const int> cells) const
{
    std::vector<CellDigit> eliminations;
    for (const uint8_t target : Peers(cells.front())) {
        if (!HasCandidate(target, digit)) {
            continue;
        }
        bool seesAll = true;
        for (const int cell : cells) {
            seesAll = seesAll && Sees(target, cell);
        }
        if (seesAll) {
            eliminations.push_back({target, digit});
        }
    }
    return eliminations;
}

bool CandidateGrid::HasDeadCell() const
{
    for (int cell = 0; cell < CellCount(); ++cell) {
        if (IsEmpty(cell) && candidates[cell] == 0) {
            return true;
        }
    }
    return false;
}

// Bit k stands for the house's k-th cell, not a board cell: digit 3 possible in cells 0 and 4
// gives positions[3] = 17. A digit already placed normally has 0.
std::array<CandidateGrid::Mask, CandidateGrid::MaxSize> CandidateGrid::DigitPositions(int house) const
{
    std::array<Mask, MaxSize> positions{};
    const std::array<uint8_t, MaxSize>& cells = geometry->houses[house];
    for (int k = 0; k < size; ++k) {
        for (Mask digits = candidates[cells[k]]; digits != 0; digits = CandidateMask::WithoutLowest(digits)) {
            positions[CandidateMask::Lowest(digits)] |= CandidateMask::Bit(k);
        }
    }
    return positions;
}

void CandidateGrid::Place(int cell, int digit)
{
    // A filled cell keeps its number; otherwise emptyCount would drop twice.
    if (!IsEmpty(cell)) {
        return;
    }
    numbers[cell] = static_cast<int8_t>(digit);
    candidates[cell] = 0;
    --emptyCount;
    const Mask keep = static_cast<Mask>(~CandidateMask::Bit(digit));
    for (const uint8_t peer : Peers(cell)) {
        candidates[peer] &= keep;
    }
}

bool CandidateGrid::Eliminate(int cell, int digit)
{
    if (!HasCandidate(cell, digit)) {
        return false;
    }
    candidates[cell] &= static_cast<Mask>(~CandidateMask::Bit(digit));
    return true;
}

void CandidateGrid::Apply(const LogicStep& step)
{
    for (const CellDigit& placement : step.placements) {
        Place(placement.cell, placement.digit);
    }
    // Placements may already have removed some of these candidates; Eliminate then changes
    // nothing.
    for (const CellDigit& elimination : step.eliminations) {
        Eliminate(elimination.cell, elimination.digit);
    }
}

}  // namespace creator
