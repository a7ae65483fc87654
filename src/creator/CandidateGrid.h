#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "creator/CandidateMask.h"
#include "creator/GridGeometry.h"
#include "creator/LogicStep.h"

namespace creator {

// A position as the difficulty rater sees it: the numbers on the board and every empty cell's
// candidates. Built from the numbers alone (an empty cell's candidates are the digits no peer
// holds); the rater's steps then remove candidates and place numbers.
//
// Cells and houses are numbered as in GridGeometry, which copies of a grid share (a copy is
// the numbers and candidates only). Digits are stored values 0 ... size - 1; -1 is an empty
// cell.
//
// Nothing checks that the numbers agree with each other: a position with two equal digits in
// a house simply gives candidates that follow from it.
class CandidateGrid {
public:
    using Mask = CandidateMask::Mask;
    static constexpr int MaxSize = GridGeometry::MaxSize;
    static constexpr int MaxCells = GridGeometry::MaxCells;

    // numbers: size rows of size values, -1 or 0 ... size - 1; boxRows x boxCols at most 16
    // cells (the caller checks, as it checks the grid's shape).
    CandidateGrid(int boxRows, int boxCols, const std::vector<std::vector<int>>& numbers);
    // An empty board of the geometry's shape.
    explicit CandidateGrid(std::shared_ptr<const GridGeometry> geometry);

    // Makes the position: numbers[cell] (-1 empty) with these candidates for the empty cells,
    // as a board that keeps its candidates up to date holds them.
    void Assign(std::span<const int8_t> numbers, std::span<const Mask> emptyCandidates);

    const std::shared_ptr<const GridGeometry>& Geometry() const { return geometry; }
    int Size() const { return size; }
    int BoxRows() const { return boxRows; }
    int BoxCols() const { return boxCols; }
    int CellCount() const { return size * size; }
    int HouseCount() const { return 3 * size; }
    Mask AllDigits() const { return static_cast<Mask>((1u << size) - 1u); }

    int RowOf(int cell) const { return geometry->rowOf[cell]; }
    int ColOf(int cell) const { return geometry->colOf[cell]; }
    int BoxOf(int cell) const { return geometry->boxOf[cell]; }
    int HouseOf(HouseKind kind, int cell) const
    {
        switch (kind) {
        case HouseKind::Row:
            return RowOf(cell);
        case HouseKind::Column:
            return size + ColOf(cell);
        case HouseKind::Box:
            break;
        }
        return 2 * size + BoxOf(cell);
    }
    static House HouseAt(int house, int size) { return {static_cast<HouseKind>(house / size), house % size}; }
    House HouseAt(int house) const { return HouseAt(house, size); }
    int HouseIndex(House house) const { return static_cast<int>(house.kind) * size + house.index; }
    std::span<const uint8_t> HouseCells(int house) const
    {
        return {geometry->houses[house].data(), static_cast<size_t>(size)};
    }
    bool Sees(int a, int b) const
    {
        return a != b && (RowOf(a) == RowOf(b) || ColOf(a) == ColOf(b) || BoxOf(a) == BoxOf(b));
    }
    std::span<const uint8_t> Peers(int cell) const { return geometry->Peers(cell); }
    // The first house, rows before columns before boxes, that holds both cells (they see
    // each other).
    House SharedHouse(int a, int b) const;

    int Number(int cell) const { return numbers[cell]; }
    bool IsEmpty(int cell) const { return numbers[cell] < 0; }
    // Empty cells only; a filled cell has none.
    Mask Candidates(int cell) const { return candidates[cell]; }
    bool HasCandidate(int cell, int digit) const { return (candidates[cell] >> digit & 1u) != 0; }
    int EmptyCount() const { return emptyCount; }
    bool IsSolved() const { return emptyCount == 0; }
    // True when an empty cell has no candidate left: no solution follows from here.
    bool HasDeadCell() const;
    // The same numbers and the same candidates in every cell.
    bool SamePosition(const CandidateGrid& other) const
    {
        return numbers == other.numbers && candidates == other.candidates;
    }
    // Bit k: position k of the house is an empty cell with the digit as a candidate.
    Mask PositionsOf(int house, int digit) const
    {
        const std::array<uint8_t, MaxSize>& cells = geometry->houses[house];
        unsigned positions = 0;
        for (int k = 0; k < size; ++k) {
            positions |= (static_cast<unsigned>(candidates[cells[k]]) >> digit & 1u) << k;
        }
        return static_cast<Mask>(positions);
    }
    // PositionsOf(house, digit) for every digit at once: one pass over the house's cells,
    // cheaper than one pass per digit where a finder looks at all of them.
    std::array<Mask, MaxSize> DigitPositions(int house) const;

    // The digit's candidates in the cells, outside `cells`, that see every one of `cells`.
    std::vector<CellDigit> EliminationsSeenByAll(int digit, std::span<const int> cells) const;

    // Places a digit in an empty cell and takes it from every peer's candidates.
    void Place(int cell, int digit);
    // True when the digit was a candidate of the cell.
    bool Eliminate(int cell, int digit);
    // Every placement and elimination of a step.
    void Apply(const LogicStep& step);

private:
    std::shared_ptr<const GridGeometry> geometry;
    int size;
    int boxRows;
    int boxCols;
    int emptyCount = 0;
    std::array<int8_t, MaxCells> numbers{};
    std::array<Mask, MaxCells> candidates{};
};

}  // namespace creator
