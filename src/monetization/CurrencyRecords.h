#pragma once

#include <string>
#include <vector>

#include "core/JsonNode.h"
#include "core/Result.h"
#include "monetization/CurrencyInfo.h"

namespace monetization {

class CurrencyManager;

// The "currencies" record of data/scene.json:
//
//   "currencies": {
//     "notEnoughPopupId": "not_enough_hints",
//     "list": [{"id": "hints", "startingAmount": 3, "showNotEnoughPopup": true,
//               "popupTitleText": "...", "popupMessageText": "...",
//               "popupHasRewardAdButton": true}]}
//
// Every key of a currency but "id" is optional (0, false, ""). The list must hold the
// game's currency "hints"; a currency that shows the not-enough popup needs
// notEnoughPopupId to name one of `popupIds` (the ids of the "popups" record).
struct CurrencySettings {
    std::string notEnoughPopupId;
    std::vector<CurrencyInfo> currencyInfos;

    // Before the manager's object joins the scene (the amounts are read then).
    void ApplyTo(CurrencyManager& manager) const;
};

core::Result<CurrencySettings> LoadCurrencySettings(const core::JsonNode& currencies,
                                                    const std::vector<std::string>& popupIds);

}  // namespace monetization
