/*
 * Ties each strategy to its command-line name and report label through one table, indexed by the
 * strategy's value and searched when a name is given.
 */
#include "creator/Strategy.h"

#include <array>

namespace creator {

namespace {

struct StrategyTexts {
    std::string_view name;
    std::string_view label;
};

// Row i belongs to the strategy with value i, so both must be reordered or extended together.
constexpr std::array<StrategyTexts, StrategyCount> Texts{{
    {"hidden-single", "totalHiddenSingles: "},
    {"naked-pair", "totalNakedPairs: "},
    {"naked-triple", "totalNakedTriples: "},
    {"hidden-pair", "totalHiddenPairs: "},
    {"hidden-triple", "totalHiddenTriples: "},
    {"naked-quad", "totalNakedQuads: "},
    {"hidden-quad", "totalHiddenQuads: "},
    {"pointing", "totalPointingPairs: "},
    {"box-line", "totalBoxLineReductions: "},
    {"random", "totalRandomPlacements: "},
}};

}  // namespace

std::string_view StrategyName(Strategy strategy)
{
    // The index is not checked: the value must be one of the named strategies.
    return Texts[static_cast<std::size_t>(strategy)].name;
}

std::optional<Strategy> StrategyFromName(std::string_view name)
{
    for (std::size_t i = 0; i < Texts.size(); ++i) {
        if (Texts[i].name == name) {
            return static_cast<Strategy>(i);
        }
    }
    return std::nullopt;
}

std::string_view StrategyReportLabel(Strategy strategy)
{
    return Texts[static_cast<std::size_t>(strategy)].label;
}

}  // namespace creator
