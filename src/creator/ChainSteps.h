#pragma once

#include <optional>

#include "creator/CandidateGrid.h"
#include "creator/LogicStep.h"

namespace creator {

// Chains.
// Simple colouring: for one digit, the houses where it has exactly two places link those two
// cells (one of them holds it). Linked cells are coloured alternately; in each connected chain
// one colour is the truth. Two cells of one colour that see each other make that colour false
// (the digit goes from all its cells); a cell outside the chain that sees both colours loses
// the digit. The pattern is the chain, its houses those of the links.
// XY-chain: two-candidate cells, each seeing the next, where the digit a cell does not share
// with the one before it is the one it shares with the one after; when both ends keep the same
// digit z, one end is z, so a cell that sees both ends loses z. Chains of at most MaxXYChainCells
// cells, shortest first; the pattern runs from end to end, the digits are z then the links.
namespace ChainSteps {

inline constexpr int MaxXYChainCells = 8;

std::optional<LogicStep> FindSimpleColouring(const CandidateGrid& grid);
std::optional<LogicStep> FindXYChain(const CandidateGrid& grid);

}  // namespace ChainSteps

}  // namespace creator
