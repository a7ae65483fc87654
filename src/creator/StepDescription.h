#pragma once

#include <string>

#include "creator/LogicStep.h"

namespace creator {

// One sentence that names a step and says why it holds, for the player: "Hidden single: in
// row 4, only this cell can take 7." Rows, columns and boxes are numbered from 1 (boxes row
// by row); a digit d shows as ((d + shiftAmount) mod size) + 1, the number the player sees.
std::string DescribeStep(const LogicStep& step, int size, int shiftAmount = 0);

}  // namespace creator
