/*
 * Scans a position for the first single and gives it as a bare placement or as a full LogicStep.
 * The step builders call the placement finders, so both forms pick the same single. The grid is
 * only read; applying the result is left to the caller.
 */
#include "creator/SingleSteps.h"

#include <array>

namespace creator {

namespace SingleSteps {

std::optional<SinglePlacement> FindNakedSinglePlacement(const CandidateGrid& grid)
{
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        if (grid.IsEmpty(cell) && CandidateMask::IsSingle(grid.Candidates(cell))) {
            return SinglePlacement{{cell, CandidateMask::Lowest(grid.Candidates(cell))},
                                   {HouseKind::Row, grid.RowOf(cell)}};
        }
    }
    return std::nullopt;
}

std::optional<SinglePlacement> FindHiddenSinglePlacement(const CandidateGrid& grid)
{
    // The first hit returns, so a digit that is single in both a box and a row is reported with
    // the box. Within a house the lowest digit wins, not the lowest cell.
    for (const HouseKind kind : {HouseKind::Box, HouseKind::Row, HouseKind::Column}) {
        for (int index = 0; index < grid.Size(); ++index) {
            const int house = grid.HouseIndex({kind, index});
            const std::array<CandidateGrid::Mask, CandidateGrid::MaxSize> digitPositions = grid.DigitPositions(house);
            for (int digit = 0; digit < grid.Size(); ++digit) {
                const CandidateGrid::Mask positions = digitPositions[digit];
                if (CandidateMask::IsSingle(positions)) {
                    // Bit p of the mask stands for the p-th cell of the house, not for a board
                    // cell: a mask with only bit 4 set gives HouseCells(house)[4].
                    const int cell = grid.HouseCells(house)[CandidateMask::Lowest(positions)];
                    return SinglePlacement{{cell, digit}, {kind, index}};
                }
            }
        }
    }
    return std::nullopt;
}

std::optional<LogicStep> FindNakedSingle(const CandidateGrid& grid)
{
    const std::optional<SinglePlacement> single = FindNakedSinglePlacement(grid);
    if (!single) {
        return std::nullopt;
    }
    const int cell = single->placement.cell;
    LogicStep step;
    step.technique = Technique::NakedSingle;
    step.placements = {single->placement};
    step.pattern = {cell};
    // Row comes first, so the front house matches the one in SinglePlacement; HouseToLook and
    // other readers of houses.front() depend on this order.
    for (const HouseKind kind : {HouseKind::Row, HouseKind::Column, HouseKind::Box}) {
        step.houses.push_back(grid.HouseAt(grid.HouseOf(kind, cell)));
    }
    step.digits = {single->placement.digit};
    return step;
}

std::optional<LogicStep> FindHiddenSingle(const CandidateGrid& grid)
{
    const std::optional<SinglePlacement> single = FindHiddenSinglePlacement(grid);
    if (!single) {
        return std::nullopt;
    }
    LogicStep step;
    step.technique = Technique::HiddenSingle;
    step.placements = {single->placement};
    step.pattern = {single->placement.cell};
    step.houses = {single->house};
    step.digits = {single->placement.digit};
    return step;
}

}  // namespace SingleSteps

}  // namespace creator
