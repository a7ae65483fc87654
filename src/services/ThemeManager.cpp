#include "services/ThemeManager.h"

#include <utility>

#include "core/Log.h"
#include "services/SaveManager.h"
#include "services/SaveScheduler.h"

namespace services {

using namespace core;

ThemeManager::ThemeManager(ThemeSettings settings)
    : themesEnabled(settings.themesEnabled), itemIds(std::move(settings.itemIds)), themes(std::move(settings.themes))
{
}

void ThemeManager::Awake()
{
    SingletonComponent<ThemeManager>::Awake();
    SaveManager::RegisterWithInstance(*this);
    themeBehaviours.clear();
    if (!LoadSave()) {
        activeThemeIndex = DefaultThemeIndex();
    }
}

int ThemeManager::DefaultThemeIndex() const
{
    for (std::size_t i = 0; i < themes.size(); ++i) {
        if (themes[i].defaultTheme) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

bool ThemeManager::LoadSave()
{
    const JsonNode section = SaveManager::LoadSectionOf(*this);
    if (section.IsNone()) {
        return false;
    }
    const int saved = section["active_theme_index"].AsInt();
    // Themes can be removed from the scene between two versions; the default theme then
    // applies instead of an index that names nothing.
    if (!IsThemeIndex(saved)) {
        Log::Warning("[ThemeManager] The saved theme index {0} names no theme; using the default theme", saved);
        return false;
    }
    activeThemeIndex = saved;
    return true;
}

SaveMap ThemeManager::Save()
{
    SaveMap section;
    section.Add("active_theme_index", activeThemeIndex);
    return section;
}

const Theme* ThemeManager::ActiveTheme() const
{
    return IsThemeIndex(activeThemeIndex) ? &themes[static_cast<std::size_t>(activeThemeIndex)] : nullptr;
}

void ThemeManager::Register(IThemeBehaviour& themeBehaviour)
{
    themeBehaviours.emplace_back(themeBehaviour);
}

void ThemeManager::SetActiveTheme(int themeIndex)
{
    if (themeIndex == activeThemeIndex) {
        return;
    }
    if (!IsThemeIndex(themeIndex)) {
        Log::Error("[ThemeManager] SetActiveTheme(int themeIndex) : There is no theme at index {0}", themeIndex);
        return;
    }
    activeThemeIndex = themeIndex;
    SaveScheduler::ChangeMade();
    // A snapshot: a recoloured element may register another one.
    const std::vector<services::InterfaceRef<IThemeBehaviour>> notified = themeBehaviours;
    for (const auto& entry : notified) {
        if (IThemeBehaviour* behaviour = entry.Get()) {
            behaviour->NotifyThemeChanged();
        }
    }
    const std::vector<std::function<void()>> listeners = OnThemeChanged;
    for (const auto& listener : listeners) {
        listener();
    }
}

void ThemeManager::SetActiveTheme(const Theme& theme)
{
    for (std::size_t i = 0; i < themes.size(); ++i) {
        if (&themes[i] == &theme) {
            SetActiveTheme(static_cast<int>(i));
            return;
        }
    }
    Log::Error("[ThemeManager] SetActiveTheme(Theme theme) : The theme \"{0}\" is not one of the manager's themes",
               theme.name);
}

bool ThemeManager::GetItemColor(std::string_view itemId, engine::Color& color) const
{
    color = engine::Color();
    const Theme* active = ActiveTheme();
    for (std::size_t i = 0; i < itemIds.size(); ++i) {
        if (itemIds[i] == itemId) {
            if (active == nullptr || i >= active->themeColors.size()) {
                return false;
            }
            color = active->themeColors[i];
            return true;
        }
    }
    return false;
}

}  // namespace services
