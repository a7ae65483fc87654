#pragma once

#include <optional>

#include "creator/CandidateGrid.h"
#include "creator/LogicStep.h"

namespace creator {

// Fish of size n (2 X-Wing, 3 Swordfish, 4 Jellyfish): n rows in which a digit fits only in
// the same n columns; whichever way the digit fills the rows it takes those columns, so the
// columns' other cells lose it. The same with columns as the base lines. Digits in order, rows
// as base before columns; only findings that remove something count.
namespace FishSteps {

std::optional<LogicStep> FindFish(const CandidateGrid& grid, int n);

}  // namespace FishSteps

}  // namespace creator
