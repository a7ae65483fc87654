#pragma once

#include <optional>

#include "creator/CandidateGrid.h"

namespace creator {

// Whether a position can be solved by logic alone with the techniques up to a tier: the
// creator's test while it takes clues away for a puzzle of a given tier. A puzzle solved this
// way has exactly one solution, so no search is needed beside it.
//
// Faster than rating: singles are applied in bulk passes (every naked single, then every
// hidden single of every house) instead of one step each; the other techniques run one step
// at a time in Technique order, each followed by singles again. The order does not change the
// outcome: every technique only removes candidates, so whatever one finds stays findable (or
// already done) after another.
namespace LogicSolver {

// Applies naked and hidden singles until none is left. False when the position turns out to
// have no solution (an empty cell without candidates, or a digit with no place in a house).
bool PropagateSingles(CandidateGrid& grid);

// True when the techniques of tiers 1 ... maxTier fill the whole board; the grid ends where
// they stopped.
bool SolvesWithin(CandidateGrid& grid, int maxTier);

// SolvesWithin, also keeping in `easierStuck` where the techniques up to easierTier (below
// maxTier) got stuck on the way: the first position at which a harder technique was tried.
// Left empty when the easier techniques solve the board.
bool SolvesWithin(CandidateGrid& grid, int maxTier, int easierTier, std::optional<CandidateGrid>& easierStuck);

}  // namespace LogicSolver

}  // namespace creator
