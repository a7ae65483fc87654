/*
 * Fills the popup from a positional list of untyped values on opening and, on a reward click,
 * grants one unit of the currency remembered from that opening, then stamps the cooldown kept in
 * CurrencyManager's static timer.
 */
#include "monetization/NotEnoughCurrencyPopup.h"

#include "monetization/AdController.h"
#include "monetization/CurrencyManager.h"

namespace monetization {

namespace {

const std::any* Element(const std::vector<std::any>* data, std::size_t index)
{
    return data != nullptr && index < data->size() ? &(*data)[index] : nullptr;
}

std::string TextAt(const std::vector<std::any>* data, std::size_t index)
{
    const std::any* element = Element(data, index);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The stored
    // type must be exactly std::string: a literal stored as const char* reads as empty.
    const std::string* text = element != nullptr ? std::any_cast<std::string>(element) : nullptr;
    return text != nullptr ? *text : std::string();
}

bool FlagAt(const std::vector<std::any>* data, std::size_t index)
{
    const std::any* element = Element(data, index);
    const bool* flag = element != nullptr ? std::any_cast<bool>(element) : nullptr;
    return flag != nullptr && *flag;
}

void SetLabel(const engine::Ref<engine::Text>& label, std::string text)
{
    if (engine::Text* target = label.Get()) {
        target->SetText(std::move(text));
    }
}

}  // namespace

void NotEnoughCurrencyPopup::OnShowing(const std::vector<std::any>* inData)
{
    currencyId = TextAt(inData, 0);
    SetLabel(titleText, TextAt(inData, 1));
    SetLabel(messageText, TextAt(inData, 2));
    // The caption sits at index 4, after the row's flag at 3, which is read below.
    SetLabel(rewardAdButtonText, TextAt(inData, 4));
    if (engine::SceneObject* row = buttonsContainer.Get()) {
        row->SetActive(FlagAt(inData, 3));
    }
}

void NotEnoughCurrencyPopup::OnRewardAdButtonClick()
{
    // The gate is the cooldown itself, not only the button's state: a reward must never be
    // handed out twice within a minute.
    if (!CurrencyManager::IsFreeRewardAvailable()) {
        return;
    }
    if (CurrencyManager* currencies = CurrencyManager::Instance()) {
        currencies->Give(currencyId, 1);
    }
    CurrencyManager::timer = AdController::GetTimeStamp();
    Hide(false);
}

}  // namespace monetization
