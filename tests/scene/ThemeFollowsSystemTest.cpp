/*
 * Runs a whole game on a null backend whose dark preference is set by hand, then compares the
 * active theme, the stored choice to follow and the backend's page colour. The session is driven
 * through taps on the settings popup and through frames, while the results are read from the
 * ThemeManager singleton. The first test opens two sessions one after the other on the same
 * folder, so what the second one knows about the choice comes from what the first one left there.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "GameSession.h"
#include "engine/NullBackend.h"
#include "services/ThemeManager.h"
#include "support/TempFolder.h"
#include "ui/SettingsPopup.h"
#include "ui/ToggleSlider.h"

using services::ThemeManager;

namespace {

using scenetest::GameSession;

// Ends in a slash, so a child's path is appended directly.
const std::string kPanel = "Canvas/popups/settings/panel/";

// The cast is to a reference, so a backend of another type throws std::bad_cast instead of giving
// a null pointer.
engine::NullBackend& Backend(GameSession& game)
{
    return dynamic_cast<engine::NullBackend&>(game.Scene().GetBackend());
}

engine::Color Background()
{
    engine::Color color;
    ThemeManager::Instance()->GetItemColor("background", color);
    return color;
}

// Themes are found by name, so the tests don't depend on their order in the list; -1 means no
// theme has that name.
int ThemeIndex(const char* name)
{
    const auto& themes = ThemeManager::Instance()->Themes();
    for (std::size_t i = 0; i < themes.size(); ++i) {
        if (themes[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

// "Theme: follow the system" beside Light and Dark: off by default (Light), then the theme
// and the page around the game follow the platform's preference until a theme is chosen by
// hand; the setting is kept.
TEST(ThemeFollowsSystem, FollowsThePreferenceUntilAThemeIsChosenAndIsKept)
{
    testsupport::TempFolder folder;
    {
        // The block ends this session before the next one opens the same folder, which outlives
        // both.
        GameSession game(folder.Path());
        // The system prefers dark before following is switched on, so staying Light shows that the
        // preference is ignored by default.
        Backend(game).SetSystemPrefersDark(true);
        game.RunFor(0.5f);
        EXPECT_EQ(ThemeManager::Instance()->ActiveThemeIndex(), ThemeIndex("Light")) << "the default stays Light";
        EXPECT_EQ(Backend(game).PageColor(), Background()) << "the page has the theme's background";

        game.Tap("Canvas/screens/main/settings_button");
        const auto* popup = game.At("Canvas/popups/settings").GetComponent<ui::SettingsPopup>();
        EXPECT_FALSE(popup->followSystemToggle->IsOn());
        // The preference has been dark since the start, so switching on must apply it without
        // waiting for a new change.
        game.Tap(kPanel + "follow_system/text");
        EXPECT_TRUE(ThemeManager::Instance()->FollowsSystem());
        EXPECT_EQ(ThemeManager::Instance()->ActiveThemeIndex(), ThemeIndex("Dark"));
        EXPECT_EQ(Backend(game).PageColor(), Background());

        Backend(game).SetSystemPrefersDark(false);
        game.RunFor(0.5f);
        EXPECT_EQ(ThemeManager::Instance()->ActiveThemeIndex(), ThemeIndex("Light")) << "followed while it runs";
        Backend(game).SetSystemPrefersDark(true);
        game.RunFor(0.5f);
        EXPECT_EQ(ThemeManager::Instance()->ActiveThemeIndex(), ThemeIndex("Dark"));
        game.Quit();
    }
    {
        GameSession next(folder.Path());
        // The opposite of the preference at the end of the first session: Light here can't be a
        // leftover of the Dark that was active then.
        Backend(next).SetSystemPrefersDark(false);
        next.RunFor(0.5f);
        EXPECT_TRUE(ThemeManager::Instance()->FollowsSystem()) << "kept";
        EXPECT_EQ(ThemeManager::Instance()->ActiveThemeIndex(), ThemeIndex("Light"));

        next.Tap("Canvas/screens/main/settings_button");
        const auto* popup = next.At("Canvas/popups/settings").GetComponent<ui::SettingsPopup>();
        EXPECT_TRUE(popup->followSystemToggle->IsOn());
        next.Tap(kPanel + "theme_choice/theme_Light");
        next.RunFor(0.5f);
        // Light was already active before the tap, so the theme index can't show that the choice
        // counted; the flag and the toggle can.
        EXPECT_FALSE(ThemeManager::Instance()->FollowsSystem()) << "a theme chosen by hand, even the same one";
        EXPECT_FALSE(popup->followSystemToggle->IsOn());
        // Would turn the theme Dark if following were still on.
        Backend(next).SetSystemPrefersDark(true);
        next.RunFor(0.5f);
        EXPECT_EQ(ThemeManager::Instance()->ActiveThemeIndex(), ThemeIndex("Light"));
    }
}

// A platform that tells no preference (SDL 2.26 on the desktop): following gives the default.
TEST(ThemeFollowsSystem, NoPreferenceToldGivesTheDefaultTheme)
{
    testsupport::TempFolder folder;
    GameSession game(folder.Path());
    // Starting from Dark makes the Light below a real change instead of the theme the game began
    // with.
    ThemeManager::Instance()->SetActiveTheme(ThemeIndex("Dark"));
    ThemeManager::Instance()->SetFollowSystem(true);
    game.Step();
    EXPECT_EQ(ThemeManager::Instance()->ActiveThemeIndex(), ThemeIndex("Light"));
}
