#pragma once

namespace creator {

enum class SolveBoardResult {
    Success = 0,  // a solution was found (with onlyOneSolution: exactly one exists)
    Fail = 1,     // no solution from this position
    FailAll = 2,  // give up: stop requested, time limit passed, or a second solution exists
};

}  // namespace creator
