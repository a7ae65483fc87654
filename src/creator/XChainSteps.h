#pragma once

#include <optional>

#include "creator/CandidateGrid.h"
#include "creator/LogicStep.h"

namespace creator {

// X-chains: chains of one digit's candidates whose links alternate between a strong link (the
// digit's only two places in a house: one of them holds it) and a weak link (two cells that see
// each other: at most one holds it), starting and ending with a strong link. If the first end
// does not hold the digit, the strong links pass it along to the last end, so one end holds it
// and a cell outside the chain that sees both ends loses it.
//
// The shortest, four cells (strong, weak, strong), are named by their shape:
//  - Skyscraper: both strong links in rows (or both in columns), the weak link along a column
//    (or a row);
//  - 2-String Kite: one strong link in a row, the other in a column, the weak link in a box;
//  - Turbot Fish: any other four-cell chain (a strong link in a box).
// X-chain: the longer ones, six cells up to MaxXChainCells, shortest first.
//
// Digits in order, then the chain's first cell in board order. The pattern runs from end to
// end; the houses are those of the links in order; the digit is the chain's digit.
namespace XChainSteps {

inline constexpr int MaxXChainCells = 8;

std::optional<LogicStep> FindSkyscraper(const CandidateGrid& grid);
std::optional<LogicStep> FindTwoStringKite(const CandidateGrid& grid);
std::optional<LogicStep> FindTurbotFish(const CandidateGrid& grid);
std::optional<LogicStep> FindXChain(const CandidateGrid& grid);

}  // namespace XChainSteps

}  // namespace creator
