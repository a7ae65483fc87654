#pragma once

#include <cstdint>
#include <string>

namespace monetization {

// One currency as the designers configure it (scene data).
struct CurrencyInfo {
    std::string id;
    // The amount on a first run (no save section).
    std::int32_t startingAmount = 0;
    // Whether a spend of more than the player has opens the not-enough popup.
    bool showNotEnoughPopup = false;
    std::string popupTitleText;
    std::string popupMessageText;
    // Whether that popup shows its free-reward button row.
    bool popupHasRewardAdButton = false;
};

}  // namespace monetization
