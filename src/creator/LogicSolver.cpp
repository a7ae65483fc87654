/*
 * Runs the logic test on a bit-plane copy of the caller's grid, then writes the end position back,
 * solved or not.
 */
#include "creator/LogicSolver.h"

#include <utility>

namespace creator {

namespace LogicSolver {

bool SolvesWithin(CandidateGrid& grid, int maxTier)
{
    LogicPosition position(grid);
    const bool solved = position.SolvesWithin(maxTier);
    position.Store(grid);
    return solved;
}

bool SolvesWithin(CandidateGrid& grid, int maxTier, int easierTier, std::optional<CandidateGrid>& easierStuck)
{
    return SolvesWithin(LogicPosition(grid), grid, maxTier, easierTier, easierStuck);
}

// Taken by value: the techniques change only this copy, so the caller's position can be tried
// again.
bool SolvesWithin(LogicPosition position, CandidateGrid& grid, int maxTier, int easierTier,
                  std::optional<CandidateGrid>& easierStuck)
{
    std::optional<LogicPosition> easier;
    const bool solved = position.SolvesWithin(maxTier, easierTier, easier);
    position.Store(grid);
    if (easier) {
        // Copied for its shape; Store then assigns the numbers and candidates of the whole board.
        CandidateGrid stuck = grid;
        easier->Store(stuck);
        easierStuck = std::move(stuck);
    } else {
        easierStuck.reset();
    }
    return solved;
}

}  // namespace LogicSolver

}  // namespace creator
