#pragma once

#include <optional>

#include "creator/CandidateGrid.h"
#include "creator/LogicStep.h"

namespace creator {

// Steps that place a number: a cell with one candidate left (naked single), a digit with one
// place left in a house (hidden single; boxes first, then rows, then columns, the order in
// which a person scans). The first one in board order wins.
namespace SingleSteps {

// Where a single places its number and the house that forces it (a naked single's row).
struct SinglePlacement {
    CellDigit placement;
    House house;
};

std::optional<LogicStep> FindNakedSingle(const CandidateGrid& grid);
std::optional<LogicStep> FindHiddenSingle(const CandidateGrid& grid);

// The placement of the step above, without building its description: a caller that only
// applies singles (the rater, which applies hundreds a puzzle) saves the step's lists.
std::optional<SinglePlacement> FindNakedSinglePlacement(const CandidateGrid& grid);
std::optional<SinglePlacement> FindHiddenSinglePlacement(const CandidateGrid& grid);

}  // namespace SingleSteps

}  // namespace creator
