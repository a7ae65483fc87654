#pragma once

#include <optional>

#include "creator/CandidateGrid.h"
#include "creator/LogicStep.h"

namespace creator {

// Naked subsets: k empty cells of a house whose candidates together are k digits; the house's
// other cells lose those digits. Hidden subsets: k digits of a house that fit only in the same
// k cells; those cells lose every other candidate. k is 2, 3 or 4 (pair, triple, quad). Houses
// are tried rows, columns, boxes; only findings that remove something count.
namespace SubsetSteps {

std::optional<LogicStep> FindNakedSubset(const CandidateGrid& grid, int k);
// Only in houses with at least minEmptyCells empty cells (every house by default). A hidden
// subset of k in a house of m empty cells is the naked subset of its other m - k cells, with
// the same eliminations; a caller that also looks for naked subsets up to m - k needs no hidden
// one there.
std::optional<LogicStep> FindHiddenSubset(const CandidateGrid& grid, int k, int minEmptyCells = 0);

}  // namespace SubsetSteps

}  // namespace creator
