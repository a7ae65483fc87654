#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SaveValue.h"
#include "engine/Color.h"
#include "services/ISaveable.h"
#include "services/IThemeBehaviour.h"
#include "services/InterfaceRef.h"
#include "services/SingletonComponent.h"
#include "services/Theme.h"

namespace services {

// The colour themes: maps theme item ids ("accent", "cell_default", ...) to the active
// theme's colours, recolours the registered theme components when the theme changes and
// keeps the chosen theme in the save file (section "theme_manager").
//
// Settings come in through the constructor, because the manager reads its save section
// while it is being created (Awake):
//
//   managers.AddComponent<ThemeManager>(LoadThemeSettings(scene["themes"]).Value());
//
//   engine::Color colour;
//   if (!ThemeManager::Instance()->GetItemColor("cell_default", colour)) { ... white ... }
class ThemeManager : public SingletonComponent<ThemeManager>, public ISaveable {
public:
    explicit ThemeManager(ThemeSettings settings = {});

    bool Enabled() const { return themesEnabled; }
    const std::vector<std::string>& ItemIds() const { return itemIds; }
    const std::vector<Theme>& Themes() const { return themes; }
    int ActiveThemeIndex() const { return activeThemeIndex; }
    // nullptr only when there are no themes.
    const Theme* ActiveTheme() const;

    // Raised after the active theme changed and every registered component was recoloured.
    std::vector<std::function<void()>> OnThemeChanged;

    // Appends (no duplicate check); destroyed components are skipped when notifying.
    void Register(IThemeBehaviour& themeBehaviour);
    // Nothing when the index is the active one; an index outside the list is logged.
    void SetActiveTheme(int themeIndex);
    // The theme must be one of Themes() (the same object).
    void SetActiveTheme(const Theme& theme);
    // The colour of an item id in the active theme (first match of the id). Not found:
    // opaque white and false.
    bool GetItemColor(std::string_view itemId, engine::Color& color) const;

    // "Theme: follow the system": while on, the active theme follows the platform's light or
    // dark preference (SystemThemeIndex); switching on applies it at once. A platform that
    // tells no preference gets the default theme.
    bool FollowsSystem() const { return followSystem; }
    void SetFollowSystem(bool on);
    // The theme for a light or dark preference: dark, the first theme whose background is
    // dark; light, the default theme. Any number of themes may sit beside them.
    int SystemThemeIndex(bool dark) const;

    // ISaveable: "theme_manager" -> {"active_theme_index": n}, plus "follow_system": true when on
    std::string SaveId() const override { return "theme_manager"; }
    core::SaveMap Save() override;
    // Restores the active index from the save section; false when there is none (or it
    // names no theme).
    bool LoadSave();

protected:
    void Awake() override;
    void Update(float deltaSeconds) override;

private:
    int DefaultThemeIndex() const;
    bool IsThemeIndex(int index) const { return index >= 0 && index < static_cast<int>(themes.size()); }

    bool themesEnabled;
    std::vector<std::string> itemIds;
    std::vector<Theme> themes;
    std::vector<services::InterfaceRef<IThemeBehaviour>> themeBehaviours;
    int activeThemeIndex = 0;
    bool followSystem = false;
};

}  // namespace services
