#pragma once

#include <optional>

#include "creator/CandidateGrid.h"
#include "creator/LogicStep.h"

namespace creator {

// Wings: a pivot cell and two pincers that see it.
// XY-Wing: pivot {x, y}, pincers {x, z} and {y, z}; whatever the pivot takes, one pincer is z,
// so a cell that sees both pincers loses z.
// XYZ-Wing: pivot {x, y, z}, pincers {x, z} and {y, z}; one of the three is z, so a cell that
// sees all three loses z.
// Pivots in board order; only findings that remove something count. The step's pattern is
// pivot, pincer, pincer; its houses join the pivot to each pincer; its digits are x, y, z.
// W-Wing: two cells {x, y} that do not see each other, and a strong link on x (x's only two
// places in a house) whose cells see one of them each; one of the link's cells is x, so the
// wing cell it sees is y, and a cell that sees both wing cells loses y. The pattern is wing
// cell, link cell, link cell, wing cell; the houses join them in that order; the digits are
// y, x.
namespace WingSteps {

std::optional<LogicStep> FindXYWing(const CandidateGrid& grid);
std::optional<LogicStep> FindXYZWing(const CandidateGrid& grid);
std::optional<LogicStep> FindWWing(const CandidateGrid& grid);

}  // namespace WingSteps

}  // namespace creator
