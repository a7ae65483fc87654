#pragma once

#include <optional>

#include "creator/CandidateGrid.h"
#include "creator/LogicStep.h"

namespace creator {

// Steps that place a number: a cell with one candidate left (naked single), a digit with one
// place left in a house (hidden single; boxes first, then rows, then columns, the order in
// which a person scans). The first one in board order wins.
namespace SingleSteps {

std::optional<LogicStep> FindNakedSingle(const CandidateGrid& grid);
std::optional<LogicStep> FindHiddenSingle(const CandidateGrid& grid);

}  // namespace SingleSteps

}  // namespace creator
