#pragma once

#include <climits>

#include "creator/DifficultyRating.h"

namespace creator {

// The ratings a caller keeps: a tier range and a score range, both inclusive. The default
// keeps every rating.
struct RatingRange {
    int minTier = 1;
    int maxTier = 5;
    int minScore = INT_MIN;
    int maxScore = INT_MAX;

    bool KeepsEverything() const { return minTier <= 1 && maxTier >= 5 && minScore == INT_MIN && maxScore == INT_MAX; }
    bool Keeps(const DifficultyRating& rating) const
    {
        return rating.tier >= minTier && rating.tier <= maxTier && rating.score >= minScore && rating.score <= maxScore;
    }
};

}  // namespace creator
