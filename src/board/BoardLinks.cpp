/*
 * Forwards the board's requests to manager singletons. Each call fetches its manager anew, so no
 * pointer is kept here that could outlive a scene.
 */
#include "board/BoardLinks.h"

#include <string>

#include "monetization/CurrencyManager.h"
#include "services/SoundManager.h"
#include "services/ThemeManager.h"
#include "ui/PopupManager.h"

namespace BoardLinks {

void PlaySound(std::string_view soundId)
{
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->Play(soundId);
    }
}

bool TrySpend(std::string_view currencyId, int amount)
{
    CurrencyManager* currencies = CurrencyManager::Instance();
    return currencies != nullptr && currencies->TrySpend(std::string(currencyId), amount);
}

bool IsPopupOpen()
{
    return PopupManager::Exists() && !PopupManager::Instance()->ActivePopups().empty();
}

bool GetThemeColor(std::string_view itemId, engine::Color& color)
{
    // Set first, so without a manager the caller gets the default colour and not whatever the
    // variable held before.
    color = engine::Color();
    const ThemeManager* themes = ThemeManager::Instance();
    return themes != nullptr && themes->GetItemColor(itemId, color);
}

bool SubscribeToThemeChanged(std::function<void()> listener)
{
    ThemeManager* themes = ThemeManager::Instance();
    if (themes == nullptr) {
        return false;
    }
    // Nothing here removes a listener again, so it must itself check that its target still exists.
    themes->OnThemeChanged.push_back(std::move(listener));
    return true;
}

}  // namespace BoardLinks
