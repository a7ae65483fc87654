#include "creator/LogicSolver.h"

#include "creator/LogicPosition.h"

namespace creator {

namespace LogicSolver {

bool SolvesWithin(CandidateGrid& grid, int maxTier)
{
    std::optional<CandidateGrid> unused;
    return SolvesWithin(grid, maxTier, maxTier, unused);
}

bool SolvesWithin(CandidateGrid& grid, int maxTier, int easierTier, std::optional<CandidateGrid>& easierStuck)
{
    LogicPosition position(grid);
    std::optional<LogicPosition> easier;
    const bool solved = position.SolvesWithin(maxTier, easierTier, easier);
    position.Store(grid);
    easierStuck.reset();
    if (easier) {
        easierStuck.emplace(grid);
        easier->Store(*easierStuck);
    }
    return solved;
}

}  // namespace LogicSolver

}  // namespace creator
