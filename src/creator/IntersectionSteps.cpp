/*
 * Finds digits whose places in one house all lie in a second house as well, so that the rest of
 * the second house loses them. Both public searches share FindConfined and differ in which houses
 * they start from and which kinds they test against. They return the first finding that removes a
 * candidate, so the scan order decides which step is reported.
 */
#include "creator/IntersectionSteps.h"

#include <vector>

namespace creator {

namespace IntersectionSteps {
namespace {

std::vector<int> CellsAt(const CandidateGrid& grid, int house, CandidateGrid::Mask positions)
{
    std::vector<int> cells;
    // Takes the lowest bit each time, so the cells come out in the house's own order.
    for (; positions != 0; positions = CandidateMask::WithoutLowest(positions)) {
        cells.push_back(grid.HouseCells(house)[CandidateMask::Lowest(positions)]);
    }
    return cells;
}

// The house of the given kind that holds every listed position of `house`, or -1.
int CommonHouse(const CandidateGrid& grid, HouseKind kind, int house, CandidateGrid::Mask positions)
{
    const std::span<const uint8_t> cells = grid.HouseCells(house);
    // The first position sets the house the others must match, so positions must not be empty.
    const int common = grid.HouseOf(kind, cells[CandidateMask::Lowest(positions)]);
    for (; positions != 0; positions = CandidateMask::WithoutLowest(positions)) {
        if (grid.HouseOf(kind, cells[CandidateMask::Lowest(positions)]) != common) {
            return -1;
        }
    }
    return common;
}

// The digit's candidates in target that lie outside the pattern's house.
std::vector<CellDigit> EliminationsOutside(const CandidateGrid& grid, int target, int patternHouse, int digit)
{
    const HouseKind patternKind = grid.HouseAt(patternHouse).kind;
    std::vector<CellDigit> eliminations;
    for (const uint8_t cell : grid.HouseCells(target)) {
        // Cells in the pattern's house are where the digit is confined, so they keep it. The house
        // is compared by the pattern's own kind: row with row, or box with box.
        if (grid.HasCandidate(cell, digit) && grid.HouseOf(patternKind, cell) != patternHouse) {
            eliminations.push_back({cell, digit});
        }
    }
    return eliminations;
}

// A digit confined to the crossing of `house` with one house of a target kind.
std::optional<LogicStep> FindConfined(const CandidateGrid& grid, Technique technique, int house,
                                      std::initializer_list<HouseKind> targetKinds)
{
    for (int digit = 0; digit < grid.Size(); ++digit) {
        const CandidateGrid::Mask positions = grid.PositionsOf(house, digit);
        // A digit with one place is a single rather than a confinement, and one with no place
        // would give CommonHouse nothing to start from.
        if (CandidateMask::Count(positions) < 2) {
            continue;
        }
        // Two different cells cannot share both a row and a column, so for a box at most one of
        // the two kinds matches.
        for (const HouseKind kind : targetKinds) {
            const int target = CommonHouse(grid, kind, house, positions);
            if (target < 0) {
                continue;
            }
            std::vector<CellDigit> eliminations = EliminationsOutside(grid, target, house, digit);
            // A confinement that removes nothing is passed over and the search goes on, as
            // returning it would give the solver a step without progress.
            if (!eliminations.empty()) {
                LogicStep step;
                step.technique = technique;
                step.eliminations = std::move(eliminations);
                step.pattern = CellsAt(grid, house, positions);
                // The house that confines the digit comes first, then the one that loses
                // candidates.
                step.houses = {grid.HouseAt(house), grid.HouseAt(target)};
                step.digits = {digit};
                return step;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<LogicStep> FindPointing(const CandidateGrid& grid)
{
    for (int box = 0; box < grid.Size(); ++box) {
        const int house = grid.HouseIndex({HouseKind::Box, box});
        // Example on a 9 by 9 board: if box 0 has a digit only in cells 0 and 2, both lie in row
        // 0, so cells 3 to 8 lose it.
        if (auto step = FindConfined(grid, Technique::Pointing, house, {HouseKind::Row, HouseKind::Column})) {
            return step;
        }
    }
    return std::nullopt;
}

std::optional<LogicStep> FindBoxLine(const CandidateGrid& grid)
{
    for (const HouseKind kind : {HouseKind::Row, HouseKind::Column}) {
        for (int line = 0; line < grid.Size(); ++line) {
            const int house = grid.HouseIndex({kind, line});
            // Example on a 9 by 9 board: if row 0 has a digit only in columns 3 and 5, both lie in
            // box 1, so that box's cells in rows 1 and 2 lose it.
            if (auto step = FindConfined(grid, Technique::BoxLine, house, {HouseKind::Box})) {
                return step;
            }
        }
    }
    return std::nullopt;
}

}  // namespace IntersectionSteps

}  // namespace creator
