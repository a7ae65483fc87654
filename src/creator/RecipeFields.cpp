/*
 * Turns option text into strategy flags and a tier range, handing back a problem as text, or
 * nullopt when the text reads. ReadStrategyList sets flags as it goes, so after a failure they
 * hold the names before the bad one. ReadTiers checks both ends first and leaves kept untouched on
 * failure.
 */
#include "creator/RecipeFields.h"

#include <cctype>

#include "core/TextSplit.h"
#include "core/Utilities.h"
#include "creator/Strategy.h"

namespace creator {

namespace {

std::string Trimmed(const std::string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    // The cast matters: isspace is undefined for a negative char. Text of nothing but whitespace
    // ends with begin equal to end and gives "".
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])) != 0) {
        ++begin;
    }
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])) != 0) {
        --end;
    }
    return text.substr(begin, end - begin);
}

}  // namespace

std::string StrategyNames()
{
    std::string names;
    for (int i = 0; i < StrategyCount; ++i) {
        names += (i > 0 ? ", " : "") + std::string(StrategyName(static_cast<Strategy>(i)));
    }
    return names;
}

// "a,b,c" -> one flag per strategy; the error names the first unknown name.
std::optional<std::string> ReadStrategyList(const std::string& option, const std::string& list,
                                            std::vector<bool>& flags)
{
    flags.assign(StrategyCount, false);
    for (const std::string_view item : core::TextSplit::Pieces(list, ',')) {
        const std::string name = Trimmed(std::string(item));
        // Blank pieces are skipped, so "a,,b" reads like "a,b" and an empty list leaves every flag
        // false.
        if (name.empty()) {
            continue;
        }
        const std::optional<Strategy> strategy = StrategyFromName(name);
        if (!strategy) {
            return option + ": unknown strategy \"" + core::Utilities::Excerpt(name) + "\" (known: " + StrategyNames() + ")";
        }
        flags[static_cast<std::size_t>(*strategy)] = true;
    }
    return std::nullopt;
}

// "N" or "N-M", tiers 1 ... 5.
std::optional<std::string> ReadTiers(const std::string& text, RatingRange& kept)
{
    const std::size_t dash = text.find('-');
    const std::string low = text.substr(0, dash);
    // Without a dash, "3" reads as the range 3-3. "1-2-3" splits into "1" and "2-3", and the
    // latter fails the one-character test below.
    const std::string high = dash == std::string::npos ? low : text.substr(dash + 1);
    const auto tier = [](const std::string& digit) { return digit.size() == 1 && digit[0] >= '1' && digit[0] <= '5'; };
    if (!tier(low) || !tier(high) || high[0] < low[0]) {
        return "--tier: \"" + core::Utilities::Excerpt(text) +
               "\" is not a tier 1 ... 5 or a range such as 1-2 (1 singles, 2 pointing, box-line or pairs, 3 "
               "triples or quads, 4 fish, wings or chains, 5 not solvable by these)";
    }
    // The score range in kept stays as it was.
    kept.minTier = low[0] - '0';
    kept.maxTier = high[0] - '0';
    return std::nullopt;
}

}  // namespace creator
