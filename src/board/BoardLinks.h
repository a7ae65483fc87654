#pragma once

#include <functional>
#include <string_view>

#include "engine/Color.h"

// The board's calls into managers owned elsewhere in the scene (sound, hint currency,
// popups, themes), each one a single line over the manager's singleton. A missing manager
// makes the call do nothing (or refuse, for spending).
namespace BoardLinks {

void PlaySound(std::string_view soundId);
// False when the manager is missing or has too little (it then offers its own popup).
bool TrySpend(std::string_view currencyId, int amount);
// Whether a popup is open over the screens (keys then belong to it, not the board).
bool IsPopupOpen();
// The active theme's colour of an item id; false (and opaque white) when the id is not a
// theme item or there is no theme manager.
bool GetThemeColor(std::string_view itemId, engine::Color& color);
// Adds the listener to the theme manager's change event; false without a theme manager.
bool SubscribeToThemeChanged(std::function<void()> listener);

}  // namespace BoardLinks
