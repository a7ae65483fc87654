#include "creator/LogicSolver.h"

#include <algorithm>

#include "creator/LogicPlanes.h"
#include "creator/StepFinder.h"

namespace creator {

namespace LogicSolver {
namespace {

// A fish, a wing or a chain (tier 4) found by the step finder on the grid, one step, taken on
// the position where the simpler techniques are stuck: the position on which a step-by-step
// solver takes it, so that the same steps are taken in the same order. True when one was.
template <int Words, int Digits>
bool ApplyTierFourStep(LogicPlanes<Words, Digits>& planes, int maxTier, CandidateGrid& grid)
{
    planes.Store(grid);
    for (int t = 0; t < TechniqueCount; ++t) {
        const Technique technique = static_cast<Technique>(t);
        if (TechniqueTier(technique) < 4) {
            continue;
        }
        if (TechniqueTier(technique) > maxTier) {
            break;
        }
        if (const std::optional<LogicStep> step = StepFinder::FindStep(grid, technique)) {
            for (const CellDigit& elimination : step->eliminations) {
                planes.Eliminate(elimination.cell, elimination.digit);
            }
            return true;
        }
    }
    return false;
}

// The techniques of tiers 1 ... tier until the board is solved or they find nothing more;
// false on a contradiction.
template <int Words, int Digits>
bool Close(LogicPlanes<Words, Digits>& planes, int tier, CandidateGrid& grid)
{
    for (;;) {
        if (!planes.PlaceSingles()) {
            return false;
        }
        if (planes.IsSolved()) {
            return true;
        }
        bool progressed = false;
        for (int t = 2; t <= std::min(tier, 3) && !progressed; ++t) {
            progressed = planes.ApplyTier(t);
        }
        if (!progressed && tier >= 4) {
            progressed = ApplyTierFourStep(planes, tier, grid);
        }
        if (!progressed) {
            return true;
        }
    }
}

template <int Words, int Digits>
bool SolveOnPlanes(CandidateGrid& grid, const CandidateGrid* stuckAt, int maxTier, int easierTier,
                   std::optional<CandidateGrid>& easierStuck)
{
    easierStuck.reset();
    LogicPlanes<Words, Digits> planes(grid);
    if (stuckAt != nullptr) {
        planes.SkipWhatFindsNothingAt(*stuckAt, maxTier);
    }
    bool consistent = true;
    // Singles alone are no tier below another: a position is kept only where a harder
    // technique would be tried.
    if (std::max(easierTier, 1) < maxTier) {
        consistent = Close(planes, easierTier, grid);
        if (consistent && !planes.IsSolved()) {
            easierStuck.emplace(grid);
            planes.Store(*easierStuck);
        }
    }
    consistent = consistent && Close(planes, maxTier, grid);
    planes.Store(grid);
    return consistent && planes.IsSolved();
}

// The planes sized for the board: 9 x 9 and 6 x 6 boards get their own, every other shape
// the largest.
bool Solve(CandidateGrid& grid, const CandidateGrid* stuckAt, int maxTier, int easierTier,
           std::optional<CandidateGrid>& easierStuck)
{
    if (grid.Size() == 9) {
        return SolveOnPlanes<2, 9>(grid, stuckAt, maxTier, easierTier, easierStuck);
    }
    if (grid.Size() == 6) {
        return SolveOnPlanes<1, 6>(grid, stuckAt, maxTier, easierTier, easierStuck);
    }
    return SolveOnPlanes<GridGeometry::MaxCells / 64, GridGeometry::MaxSize>(grid, stuckAt, maxTier, easierTier,
                                                                             easierStuck);
}

}  // namespace

bool SolvesWithin(CandidateGrid& grid, int maxTier)
{
    std::optional<CandidateGrid> unused;
    return Solve(grid, nullptr, maxTier, maxTier, unused);
}

bool SolvesWithin(CandidateGrid& grid, int maxTier, int easierTier, std::optional<CandidateGrid>& easierStuck)
{
    return Solve(grid, nullptr, maxTier, easierTier, easierStuck);
}

bool SolvesWithinFrom(const CandidateGrid& stuckAt, CandidateGrid& grid, int maxTier)
{
    std::optional<CandidateGrid> unused;
    return Solve(grid, &stuckAt, maxTier, maxTier, unused);
}

bool SolvesWithinFrom(const CandidateGrid& stuckAt, CandidateGrid& grid, int maxTier, int easierTier,
                      std::optional<CandidateGrid>& easierStuck)
{
    return Solve(grid, &stuckAt, maxTier, easierTier, easierStuck);
}

}  // namespace LogicSolver

}  // namespace creator
