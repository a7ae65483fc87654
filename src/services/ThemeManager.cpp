/*
 * Holds the list of colour themes and the index of the active one, and answers colour lookups from
 * that theme. Awake restores the index from the save section or falls back to the default theme.
 * Later changes go through SetActiveTheme(int), which marks the save as changed, then notifies the
 * registered components and after them the listeners. While following the system is on, Update
 * calls it every frame with the theme matching the platform's preference, so a theme picked by
 * hand lasts only until the next Update.
 */
#include "services/ThemeManager.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "core/Log.h"
#include "core/SaveReader.h"
#include "core/Utilities.h"
#include "engine/Backend.h"
#include "engine/Scene.h"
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

// With no themes this still returns 0, which IsThemeIndex rejects, so ActiveTheme gives nullptr.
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
    std::vector<std::string> damage;
    SaveReader reader(section, SaveId(), damage);
    // The full int range leaves judging the index to IsThemeIndex below.
    const int saved = reader.Int("active_theme_index", DefaultThemeIndex(), std::numeric_limits<int>::min(),
                                 std::numeric_limits<int>::max());
    // Themes can be removed from the scene between two versions; the default theme then
    // applies instead of an index that names nothing.
    const bool known = IsThemeIndex(saved);
    if (!known) {
        Log::Warning("[ThemeManager] The saved theme index {0} names no theme; using the default theme", saved);
        reader.Note(Utilities::Format("the theme index {0} names no theme; the default theme is used", saved));
    }
    activeThemeIndex = known ? saved : DefaultThemeIndex();
    followSystem = reader.Bool("follow_system", false);
    // Must come after both fields are set: Save() reads them and writes follow_system only when it
    // is on.
    reader.NoteKeysNotIn(Save());
    if (SaveManager* saves = SaveManager::Instance()) {
        saves->ReportDamage(SaveId(), damage);
    }
    return known;
}

SaveMap ThemeManager::Save()
{
    SaveMap section;
    section.Add("active_theme_index", activeThemeIndex);
    // Written only when on: the section of a player who never uses it stays as it was.
    if (followSystem) {
        section.Add("follow_system", true);
    }
    return section;
}

void ThemeManager::SetFollowSystem(bool on)
{
    if (followSystem == on) {
        return;
    }
    followSystem = on;
    SaveScheduler::ChangeMade();
    // Applies the preference at once; when switched off, Update returns early and the current
    // theme stays.
    Update(0.0f);
}

void ThemeManager::Update(float deltaSeconds)
{
    (void)deltaSeconds;
    if (!followSystem || GetScene() == nullptr) {
        return;
    }
    const std::optional<bool> dark = GetScene()->GetBackend().SystemPrefersDark();
    // No preference counts as light. Running this each frame is cheap, since an unchanged index
    // returns early.
    SetActiveTheme(SystemThemeIndex(dark.value_or(false)));
}

int ThemeManager::SystemThemeIndex(bool dark) const
{
    if (!dark) {
        return DefaultThemeIndex();
    }
    const auto background = std::find(itemIds.begin(), itemIds.end(), "background");
    const auto item = static_cast<std::size_t>(background - itemIds.begin());
    for (std::size_t i = 0; i < themes.size(); ++i) {
        // A missing id leaves item equal to itemIds.size(), so this test must precede the indexing
        // below.
        if (background == itemIds.end() || item >= themes[i].themeColors.size()) {
            break;
        }
        const engine::Color c = themes[i].themeColors[item];
        // Weighted brightness, green counting most: pure blue gives 0.114 and is dark, pure green
        // gives 0.587 and is not.
        if (0.299f * c.r + 0.587f * c.g + 0.114f * c.b < 0.5f) {
            return static_cast<int>(i);
        }
    }
    return DefaultThemeIndex();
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
    // Set before anyone is notified, so that GetItemColor already answers with the new theme.
    activeThemeIndex = themeIndex;
    SaveScheduler::ChangeMade();
    // A snapshot: a recoloured element may register another one.
    const std::vector<services::InterfaceRef<IThemeBehaviour>> notified = themeBehaviours;
    for (const auto& entry : notified) {
        if (IThemeBehaviour* behaviour = entry.Get()) {
            behaviour->NotifyThemeChanged();
        }
    }
    // Copied too, so a listener may change OnThemeChanged during the loop; one added now is first
    // called at the next change.
    const std::vector<std::function<void()>> listeners = OnThemeChanged;
    for (const auto& listener : listeners) {
        listener();
    }
}

void ThemeManager::SetActiveTheme(const Theme& theme)
{
    for (std::size_t i = 0; i < themes.size(); ++i) {
        // Compares addresses, so a copy of a theme with equal contents is not found.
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
    // Overwrites the caller's colour even when the lookup then fails.
    color = engine::Color();
    const Theme* active = ActiveTheme();
    for (std::size_t i = 0; i < itemIds.size(); ++i) {
        if (itemIds[i] == itemId) {
            // The first matching id decides: if the theme has no colour at that position, later
            // duplicates are not tried.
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
