/*
 * Copies theme colours into a switch and its captions. Start registers for theme changes and
 * applies the current theme at once; later changes arrive through NotifyThemeChanged.
 */
#include "ui/ToggleSliderTheme.h"

#include "services/ThemeManager.h"

namespace ui {

using namespace services;

namespace {

engine::Color ThemeColor(const ThemeManager& themes, const std::string& id, engine::Color fallback)
{
    engine::Color color;
    return themes.GetItemColor(id, color) ? color : fallback;
}

void SetHue(engine::Text* text, engine::Color hue)
{
    // Takes only the hue and keeps the caption's present alpha, so a theme change does not upset
    // the cross-fade.
    if (text != nullptr)
        text->SetColor(hue.WithAlpha(text->GetColor().a));
}

}  // namespace

void ToggleSliderTheme::Start()
{
    if (!ThemeManager::Exists())
        return;
    ThemeManager::Instance()->Register(*this);
    // Before its own Start the switch still has isOn false, whatever its default, and would be
    // painted as off.
    if (ToggleSlider* slider = toggle.Get())
        slider->EnsureStarted();
    NotifyThemeChanged();
}

void ToggleSliderTheme::NotifyThemeChanged()
{
    ToggleSlider* slider = toggle.Get();
    if (slider == nullptr || !ThemeManager::Exists())
        return;
    const ThemeManager& themes = *ThemeManager::Instance();
    // An id the theme lacks leaves the switch's present colour in place.
    slider->handleOnColor = ThemeColor(themes, onColorId, slider->handleOnColor);
    slider->handleOffColor = ThemeColor(themes, offColorId, slider->handleOffColor);
    SetHue(slider->onText.Get(), ThemeColor(themes, onTextColorId, engine::Color{}));
    SetHue(slider->offText.Get(), ThemeColor(themes, offTextColorId, engine::Color{}));
    // While the handle moves the switch repaints itself every frame.
    if (!slider->IsHandleMoving() && !slider->IsHandleAnimating())
        slider->SetUI(slider->IsOn() ? 1.0f : 0.0f);
}

}  // namespace ui
