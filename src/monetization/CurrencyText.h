#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace monetization {

// A label that always shows the current amount of one currency: a plain decimal number, or
// zeroString at 0 when displayZeroString is set. Sits on the object of its text label.
class CurrencyText : public engine::Component {
public:
    // --- scene values
    std::string currencyId;
    bool displayZeroString = false;
    std::string zeroString;

    void UpdateAmountText();
    // The manager's change event: refreshes when it is this label's currency.
    void OnCurrencyChanged(const std::string& id);

protected:
    void Start() override;

private:
    engine::Ref<engine::Text> uiText;
};

}  // namespace monetization
