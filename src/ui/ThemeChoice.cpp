/*
 * Paints a row of theme segments with colours from the theme manager and hands a picked index back
 * to it. Start registers the component and paints once; later repaints come through
 * NotifyThemeChanged. Choose changes only the manager and paints nothing itself, so the new
 * marking depends on the manager's notification.
 */
#include "ui/ThemeChoice.h"

#include "services/ThemeManager.h"
#include "engine/Accessible.h"

namespace ui {

using namespace services;

namespace {

engine::Color ItemColor(const ThemeManager& themes, const char* id)
{
    engine::Color color;
    themes.GetItemColor(id, color);
    return color;
}

}  // namespace

void ThemeChoice::Start()
{
    if (!ThemeManager::Exists())
        return;
    ThemeManager::Instance()->Register(*this);
    NotifyThemeChanged();
}

void ThemeChoice::Choose(int themeIndex)
{
    // A theme chosen by hand ends following the system.
    if (ThemeManager* themes = ThemeManager::Instance()) {
        themes->SetFollowSystem(false);
        themes->SetActiveTheme(themeIndex);
    }
}

void ThemeChoice::NotifyThemeChanged()
{
    if (!ThemeManager::Exists())
        return;
    const ThemeManager& themes = *ThemeManager::Instance();
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // With theme 1 active, segment 1 gets "accent" and "on_accent" and the others
        // "surface_alt" and "text_primary"; an index that matches no segment leaves them all
        // unmarked.
        const bool active = static_cast<int>(i) == themes.ActiveThemeIndex();
        if (engine::Image* background = segments[i].background.Get()) {
            background->SetColor(ItemColor(themes, active ? "accent" : "surface_alt"));
            if (auto* accessible = background->GetComponent<engine::Accessible>()) {
                accessible->SetPressed(active);
            }
        }
        if (engine::Text* label = segments[i].label.Get()) {
            label->SetColor(ItemColor(themes, active ? "on_accent" : "text_primary"));
        }
    }
}

}  // namespace ui
