#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "ui/Popup.h"

namespace monetization {

// The popup a spend of more than the player has opens: a title, a message and, when the
// currency offers it, a row with the free-reward button (one unit, once a minute).
//
// Input (built by CurrencyManager::TrySpend): currency id, title, message (texts), whether
// the button row shows (bool), the button's caption (text). Missing or mistyped elements
// read as none / empty / false.
class NotEnoughCurrencyPopup : public ui::Popup {
public:
    // --- scene values
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Text> rewardAdButtonText;
    engine::Ref<engine::SceneObject> rewardAdButton;
    engine::Ref<engine::SceneObject> buttonsContainer;

    // From the input of the current opening; empty for none.
    const std::string& CurrencyId() const { return currencyId; }

    // The free-reward button's click: one unit of the currency, the cooldown restarts, the
    // popup closes. Nothing happens while the cooldown runs (the button is disabled then,
    // but the click may come from elsewhere).
    void OnRewardAdButtonClick();

protected:
    void OnShowing(const std::vector<std::any>* inData) override;

private:
    std::string currencyId;
};

}  // namespace monetization
