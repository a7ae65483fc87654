#pragma once

#include <array>
#include <string>

#include "creator/Strategy.h"

namespace creator {

// What grading one puzzle took: steps (successful strategy calls) and findings per strategy.
struct GradeReport {
    int totalSteps = 0;
    int totalNakedSingles = 0;
    // Indexed by Strategy.
    std::array<int, StrategyCount> totals{};

    int Total(Strategy strategy) const { return totals[static_cast<std::size_t>(strategy)]; }

    // "totalSteps: N\n", then one "label N\n" line per strategy, naked singles first and
    // random placements last.
    std::string ToString() const;

    // Adds another report's figures to these.
    void Add(const GradeReport& other);
};

}  // namespace creator
