#pragma once

#include <memory>
#include <string>

#include "engine/SceneObject.h"

namespace scene {

// The not-enough-hints popup as a detached tree, in 1080×1920 canvas units:
//
//   <name>                 full-screen dim ("overlay"); NotEnoughCurrencyPopup
//     Panel                the card the zoom scales ("surface"); animContainer
//       Badge/Count        accent circle with the current hint count (CurrencyText)
//       Title, Message     titleText, messageText
//       Buttons            buttonsContainer
//         Reward/Label     rewardAdButton: OnRewardAdButtonClick; rewardAdButtonText
//       Close/Label        "Not now": Hide(cancelled = true)
//
// The caller applies the popup record (PopupRecord::ApplyTo), lists the popup with the
// popup manager, and gives the currency manager the reward button:
//   currencies->RewardAdButton = popup->rewardAdButton->GetComponent<engine::Button>();
std::unique_ptr<engine::SceneObject> BuildNotEnoughCurrencyPopup(const std::string& name = "not_enough_hints",
                                                                 const std::string& currencyId = "hints");

}  // namespace scene
