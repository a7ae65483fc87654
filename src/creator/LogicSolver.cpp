#include "creator/LogicSolver.h"

#include "creator/StepFinder.h"
#include "creator/SubsetSteps.h"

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

// The largest naked subset of the tier of a hidden subset of k: a pair for a hidden pair, a
// quad for a hidden triple or quad.
int LargestNakedSubsetBeside(int k)
{
    return k == 2 ? 2 : 4;
}

// A technique's next step, with hidden subsets looked for only where they can find more than
// the naked ones: in a house of m empty cells, a hidden subset of k is the naked subset of the
// other m - k cells, with the same eliminations, and the naked subsets of its tier are looked
// for as well. The techniques reach the same position, the search is shorter.
std::optional<LogicStep> FindStepForClosure(const CandidateGrid& grid, Technique technique)
{
    const int hiddenSize = technique == Technique::HiddenPair     ? 2
                           : technique == Technique::HiddenTriple ? 3
                           : technique == Technique::HiddenQuad   ? 4
                                                                  : 0;
    if (hiddenSize == 0) {
        return StepFinder::FindStep(grid, technique);
    }
    return SubsetSteps::FindHiddenSubset(grid, hiddenSize, hiddenSize + LargestNakedSubsetBeside(hiddenSize) + 1);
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
            if (const std::optional<LogicStep> step = FindStepForClosure(grid, technique)) {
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
