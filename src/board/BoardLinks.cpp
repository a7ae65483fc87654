#include "board/BoardLinks.h"

// Bodies follow the managers as they join the scene.
namespace BoardLinks {

void PlaySound(std::string_view soundId)
{
    (void)soundId;
}

bool TrySpend(std::string_view currencyId, int amount)
{
    (void)currencyId;
    (void)amount;
    return false;
}

bool IsPopupOpen()
{
    return false;
}

bool GetThemeColor(std::string_view itemId, engine::Color& color)
{
    (void)itemId;
    color = engine::Color();
    return false;
}

bool SubscribeToThemeChanged(std::function<void()> listener)
{
    (void)listener;
    return false;
}

}  // namespace BoardLinks
