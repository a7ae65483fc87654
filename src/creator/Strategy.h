#pragma once

#include <optional>
#include <string_view>

namespace creator {

// The grader's strategies by index: the order of the lists RejectedStrategies and
// RequiredStrategies, and the order in which a grading step tries them (after naked singles,
// which are always allowed and have no index).
enum class Strategy {
    HiddenSingle = 0,
    NakedPair = 1,
    NakedTriple = 2,
    HiddenPair = 3,
    HiddenTriple = 4,
    NakedQuad = 5,
    HiddenQuad = 6,
    PointingPair = 7,
    BoxLineReduction = 8,
    RandomPlacement = 9,
};

inline constexpr int StrategyCount = 10;

// Command-line names: "hidden-single", "naked-pair", ..., "box-line", "random".
std::string_view StrategyName(Strategy strategy);
std::optional<Strategy> StrategyFromName(std::string_view name);
// Grading report labels: "totalHiddenSingles: " ... "totalRandomPlacements: ".
std::string_view StrategyReportLabel(Strategy strategy);
inline constexpr std::string_view NakedSingleReportLabel = "totalNakedSingles: ";

}  // namespace creator
