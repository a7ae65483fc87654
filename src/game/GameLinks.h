#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The game manager's calls into the other managers of the scene (screens, popups, hint
// currency, ads), each one a single line over the manager's singleton. A missing manager
// makes the call do nothing (its singleton has already logged the warning).
namespace GameLinks {

using PopupClosed = std::function<void(bool cancelled, const std::vector<std::any>* outData)>;

// Ask the ad controller for an interstitial when one is due; returns at once.
void RequestInterstitialAd();
// The id of the screen shown now; "" when there is none (or no screen manager).
std::string CurrentScreenId();
void ShowScreen(std::string_view screenId);
void BackScreen();
void ShowPopup(std::string_view popupId, std::vector<std::any> inData, PopupClosed popupClosed);
void GiveCurrency(std::string_view currencyId, int amount);

}  // namespace GameLinks
