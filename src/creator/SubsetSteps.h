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
std::optional<LogicStep> FindHiddenSubset(const CandidateGrid& grid, int k);

}  // namespace SubsetSteps

}  // namespace creator
