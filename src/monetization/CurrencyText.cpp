/*
 * Keeps a text label equal to one currency's amount: Start writes it once, then each manager
 * change event naming that currency rewrites it from the manager's current value.
 */
#include "monetization/CurrencyText.h"

#include "engine/SceneObject.h"
#include "monetization/CurrencyManager.h"

namespace monetization {

void CurrencyText::Start()
{
    uiText = GetComponent<engine::Text>();
    UpdateAmountText();
    if (CurrencyManager* currencies = CurrencyManager::Instance()) {
        // The manager's list keeps this closure, so it holds a Ref and checks it at each event
        // instead of relying on a bare this.
        const engine::Ref<CurrencyText> self(this);
        currencies->OnCurrencyChanged.push_back([self](const std::string& id) {
            if (CurrencyText* label = self.Get()) {
                label->OnCurrencyChanged(id);
            }
        });
    }
}

void CurrencyText::UpdateAmountText()
{
    engine::Text* label = uiText.Get();
    CurrencyManager* currencies = CurrencyManager::Instance();
    if (label == nullptr || currencies == nullptr) {
        return;
    }
    const int amount = currencies->GetAmount(currencyId);
    label->SetText(amount == 0 && displayZeroString ? zeroString : std::to_string(amount));
}

void CurrencyText::OnCurrencyChanged(const std::string& id)
{
    if (id == currencyId) {
        UpdateAmountText();
    }
}

}  // namespace monetization
