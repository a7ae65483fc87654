#include "creator/LogicSolver.h"

namespace creator {

namespace LogicSolver {

bool SolvesWithin(CandidateGrid& grid, int maxTier)
{
    std::optional<CandidateGrid> unused;
    return SolvesWithin(grid, maxTier, maxTier, unused);
}

bool SolvesWithin(CandidateGrid& grid, int maxTier, int easierTier, std::optional<CandidateGrid>& easierStuck)
{
    return SolvesWithin(LogicPosition(grid), grid, maxTier, easierTier, easierStuck);
}

bool SolvesWithin(LogicPosition position, CandidateGrid& grid, int maxTier, int easierTier,
                  std::optional<CandidateGrid>& easierStuck)
{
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
