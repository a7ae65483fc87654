#pragma once

#include <optional>

#include "creator/CandidateGrid.h"

namespace creator {

// Whether a position can be solved by logic alone with the techniques up to a tier: the
// creator's test while it takes clues away for a puzzle of a given tier. A puzzle solved this
// way has exactly one solution, so no search is needed beside it.
//
// Faster than rating: the techniques up to triples and quads are applied in bulk on bit planes
// (LogicPosition, LogicPlanes), every finding of a pass at once, and look again only at houses
// that changed; fish, wings and chains run one step at a time through the step finder, each on
// the position where the simpler ones are stuck. The order does not change the outcome: every technique
// only removes candidates, so whatever one finds stays findable (or already done) after
// another, and the grid ends where a step-by-step solver with the same techniques gets stuck.
// Only on a position with no solution may it end elsewhere (where a contradiction showed).
namespace LogicSolver {

// True when the techniques of tiers 1 ... maxTier fill the whole board; the grid ends where
// they stopped.
bool SolvesWithin(CandidateGrid& grid, int maxTier);

// SolvesWithin, also keeping in `easierStuck` where the techniques up to easierTier (below
// maxTier) got stuck on the way: the first position at which a harder technique was tried.
// Left empty when the easier techniques solve the board.
bool SolvesWithin(CandidateGrid& grid, int maxTier, int easierTier, std::optional<CandidateGrid>& easierStuck);

}  // namespace LogicSolver

}  // namespace creator
