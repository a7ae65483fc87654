/*
 * Plays through the game's screens while the backend reports a new version, and reads the notice's
 * effective opacity to tell whether the player can see it. Each test raises the flag at a moment
 * when the notice must wait, checks that it stays at 0, then clears the way with Escape and
 * expects 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameSession.h"
#include "engine/CanvasGroup.h"
#include "support/TempFolder.h"
#include "ui/SaveProblemNotice.h"
#include "ui/ScreenManager.h"
#include "ui/UpdateNotice.h"

// A newer version fetched in the background is told once, on the home screen, and never
// interrupts a puzzle.
namespace {

using scenetest::GameSession;

const std::string kNotice = "Canvas/update_notice";
const std::string kMain = "Canvas/screens/main";

float NoticeAlpha(GameSession& game)
{
    return engine::CanvasGroup::EffectiveAlpha(game.At(kNotice + "/panel/text"));
}

TEST(UpdateNotice, WaitsForTheHomeScreenThenIsToldOnceAndFades)
{
    testsupport::TempFolder folder;
    GameSession game(folder.Path());
    game.Tap(kMain + "/group_easy");
    game.RunFor(1.0f);
    // The flag is raised once and never lowered, so the later visit to the home screen also proves
    // that the notice remembers having been told.
    game.Backend().SetNewVersionReady(true);
    game.RunFor(2.0f);
    EXPECT_EQ(NoticeAlpha(game), 0.0f) << "not over a puzzle";

    game.Press(engine::Key::Escape);
    game.RunFor(1.0f);
    ASSERT_EQ(game.Screens().CurrentScreenId(), "main");
    EXPECT_EQ(NoticeAlpha(game), 1.0f);
    EXPECT_EQ(game.TextAt(kNotice + "/panel/text"), "A new version is ready \u2014 restart to update");
    EXPECT_FALSE(game.At(kNotice).GetComponent<engine::CanvasGroup>()->BlocksRaycasts()) << "play goes on";

    // One second of the showing has already passed, so this full length runs beyond its end and
    // leaves time for the fade.
    game.RunFor(ui::SaveProblemNotice::ShownSeconds);
    EXPECT_EQ(NoticeAlpha(game), 0.0f);
    game.Tap(kMain + "/continue");
    game.Press(engine::Key::Escape);
    game.RunFor(2.0f);
    ASSERT_EQ(game.Screens().CurrentScreenId(), "main");
    EXPECT_EQ(NoticeAlpha(game), 0.0f) << "told once";
}

TEST(UpdateNotice, WaitsForAnOpenPopupToClose)
{
    testsupport::TempFolder folder;
    GameSession game(folder.Path());
    game.RunFor(0.5f);
    game.Tap(kMain + "/settings_button");
    // The home screen is current here, but the open popup alone must hold the notice back.
    game.Backend().SetNewVersionReady(true);
    game.RunFor(1.0f);
    EXPECT_EQ(NoticeAlpha(game), 0.0f);
    game.Press(engine::Key::Escape);
    game.RunFor(1.0f);
    EXPECT_EQ(NoticeAlpha(game), 1.0f);
}

}  // namespace
