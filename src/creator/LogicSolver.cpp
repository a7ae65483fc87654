#include "creator/LogicSolver.h"

#include "creator/StepFinder.h"

namespace creator {

namespace LogicSolver {
namespace {

using Mask = CandidateGrid::Mask;

// One pass over the cells; -1 on a contradiction, else the placements made.
int PlaceNakedSingles(CandidateGrid& grid)
{
    int placed = 0;
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        if (!grid.IsEmpty(cell)) {
            continue;
        }
        const Mask candidates = grid.Candidates(cell);
        if (candidates == 0) {
            return -1;
        }
        if (CandidateMask::IsSingle(candidates)) {
            grid.Place(cell, CandidateMask::Lowest(candidates));
            ++placed;
        }
    }
    return placed;
}

// One pass over the houses; -1 on a contradiction, else the placements made.
int PlaceHiddenSingles(CandidateGrid& grid)
{
    int placed = 0;
    for (int house = 0; house < grid.HouseCount(); ++house) {
        Mask once = 0;
        Mask twice = 0;
        Mask filled = 0;
        for (const uint8_t cell : grid.HouseCells(house)) {
            const Mask candidates = grid.Candidates(cell);
            twice |= once & candidates;
            once |= candidates;
            filled |= grid.IsEmpty(cell) ? Mask{0} : CandidateMask::Bit(grid.Number(cell));
        }
        if ((once | filled) != grid.AllDigits()) {
            return -1;
        }
        for (Mask singles = static_cast<Mask>(once & ~twice); singles != 0;
             singles = CandidateMask::WithoutLowest(singles)) {
            const int digit = CandidateMask::Lowest(singles);
            for (const uint8_t cell : grid.HouseCells(house)) {
                if (grid.HasCandidate(cell, digit)) {
                    grid.Place(cell, digit);
                    ++placed;
                    break;
                }
            }
        }
    }
    return placed;
}

}  // namespace

bool PropagateSingles(CandidateGrid& grid)
{
    for (;;) {
        const int naked = PlaceNakedSingles(grid);
        if (naked < 0) {
            return false;
        }
        const int hidden = naked > 0 ? 0 : PlaceHiddenSingles(grid);
        if (hidden < 0) {
            return false;
        }
        if (naked == 0 && hidden == 0) {
            return true;
        }
    }
}

bool SolvesWithin(CandidateGrid& grid, int maxTier)
{
    std::optional<CandidateGrid> unused;
    return SolvesWithin(grid, maxTier, maxTier, unused);
}

bool SolvesWithin(CandidateGrid& grid, int maxTier, int easierTier, std::optional<CandidateGrid>& easierStuck)
{
    easierStuck.reset();
    while (PropagateSingles(grid)) {
        if (grid.IsSolved()) {
            return true;
        }
        bool progressed = false;
        for (int t = static_cast<int>(Technique::Pointing); t < TechniqueCount && !progressed; ++t) {
            const Technique technique = static_cast<Technique>(t);
            const int tier = TechniqueTier(technique);
            if (tier > maxTier) {
                break;
            }
            if (tier > easierTier && !easierStuck) {
                easierStuck = grid;
            }
            if (const std::optional<LogicStep> step = StepFinder::FindStep(grid, technique)) {
                grid.Apply(*step);
                progressed = true;
            }
        }
        if (!progressed) {
            return false;
        }
    }
    return false;
}

}  // namespace LogicSolver

}  // namespace creator
