#pragma once

#include <string_view>

#include "creator/DifficultyRating.h"

namespace creator {

// The band a rating falls in, named as the game's difficulty groups are: the shipped sets
// are made one tier each (Easy tier 1 ... Expert tier 4), so a puzzle from anywhere else is
// put beside them by its tier. Tier 5 lies beyond the techniques the rater knows.
constexpr std::string_view RatingBand(const DifficultyRating& rating)
{
    switch (rating.tier) {
        case 1: return "Easy";
        case 2: return "Medium";
        case 3: return "Hard";
        case 4: return "Expert";
        default: return "Beyond the known techniques";
    }
}

}  // namespace creator
