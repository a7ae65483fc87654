/*
 * Looks for the next single on a read-only CandidateGrid and describes it as a LogicStep without
 * applying it. Until the caller changes the grid, a repeated call returns the same step; with no
 * single to find, the result is nullopt.
 */
#include "creator/SingleSteps.h"

#include <array>

namespace creator {

namespace SingleSteps {

std::optional<LogicStep> FindNakedSingle(const CandidateGrid& grid)
{
    // The lowest cell index wins when several cells qualify.
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        if (grid.IsEmpty(cell) && CandidateMask::IsSingle(grid.Candidates(cell))) {
            const int digit = CandidateMask::Lowest(grid.Candidates(cell));
            LogicStep step;
            step.technique = Technique::NakedSingle;
            step.placements = {{cell, digit}};
            step.pattern = {cell};
            for (const HouseKind kind : {HouseKind::Row, HouseKind::Column, HouseKind::Box}) {
                step.houses.push_back(grid.HouseAt(grid.HouseOf(kind, cell)));
            }
            step.digits = {digit};
            return step;
        }
    }
    return std::nullopt;
}

std::optional<LogicStep> FindHiddenSingle(const CandidateGrid& grid)
{
    // This order decides which house is reported: a digit hidden in both a box and a row is
    // explained by the box.
    for (const HouseKind kind : {HouseKind::Box, HouseKind::Row, HouseKind::Column}) {
        for (int index = 0; index < grid.Size(); ++index) {
            const int house = grid.HouseIndex({kind, index});
            const std::array<CandidateGrid::Mask, CandidateGrid::MaxSize> digitPositions = grid.DigitPositions(house);
            for (int digit = 0; digit < grid.Size(); ++digit) {
                const CandidateGrid::Mask positions = digitPositions[digit];
                if (CandidateMask::IsSingle(positions)) {
                    // The mask counts positions within the house, so 0b10000 means its fifth cell,
                    // which HouseCells maps to a board cell.
                    const int cell = grid.HouseCells(house)[CandidateMask::Lowest(positions)];
                    LogicStep step;
                    step.technique = Technique::HiddenSingle;
                    step.placements = {{cell, digit}};
                    step.pattern = {cell};
                    step.houses = {{kind, index}};
                    step.digits = {digit};
                    return step;
                }
            }
        }
    }
    return std::nullopt;
}

}  // namespace SingleSteps

}  // namespace creator
