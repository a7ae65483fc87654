#include "game/GameLinks.h"

#include <string>

#include "monetization/AdController.h"
#include "monetization/CurrencyManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace GameLinks {

void RequestInterstitialAd()
{
    AdController::showIIAd();
}

std::string CurrentScreenId()
{
    // Exists() rather than Instance(): the clock asks every frame, and a scene without
    // screens (a tool, a test) is no reason to warn each time.
    if (!ScreenManager::Exists()) {
        return {};
    }
    return ScreenManager::Instance()->CurrentScreenId();
}

void ShowScreen(std::string_view screenId)
{
    if (ScreenManager* screens = ScreenManager::Instance()) {
        screens->Show(std::string(screenId));
    }
}

void BackScreen()
{
    if (ScreenManager* screens = ScreenManager::Instance()) {
        screens->Back();
    }
}

void ShowPopup(std::string_view popupId, std::vector<std::any> inData, PopupClosed popupClosed)
{
    if (PopupManager* popups = PopupManager::Instance()) {
        popups->Show(std::string(popupId), &inData, std::move(popupClosed));
    }
}

void GiveCurrency(std::string_view currencyId, int amount)
{
    if (CurrencyManager* currencies = CurrencyManager::Instance()) {
        currencies->Give(std::string(currencyId), amount);
    }
}

}  // namespace GameLinks
