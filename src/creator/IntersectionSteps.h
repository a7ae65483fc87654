#pragma once

#include <optional>

#include "creator/CandidateGrid.h"
#include "creator/LogicStep.h"

namespace creator {

// Steps where a box and a line cross. Pointing: a digit's places in a box all lie in one row
// or column, so the rest of that line loses the digit. Box-line (claiming): a digit's places in
// a row or column all lie in one box, so the rest of that box loses it. Only findings that
// remove something count; the first in house order wins.
namespace IntersectionSteps {

std::optional<LogicStep> FindPointing(const CandidateGrid& grid);
std::optional<LogicStep> FindBoxLine(const CandidateGrid& grid);

}  // namespace IntersectionSteps

}  // namespace creator
