#include <gtest/gtest.h>

#include <string>

#include "GameSession.h"
#include "engine/Key.h"
#include "support/TempFolder.h"
#include "ui/ScreenManager.h"

namespace {

using scenetest::GameSession;

const std::string kGame = "Canvas/screens/game/";

bool BannerShows(GameSession& game)
{
    return game.At(kGame + "board_area/board/step_banner").ActiveInHierarchy();
}

}  // namespace

// The banner of an explained step: the pause hides it with the board and the resume brings
// it back; the back key closes it before it leaves the page.
TEST(ExplainBanner, ThePauseHidesItAndBackClosesItBeforeLeavingThePage)
{
    testsupport::TempFolder folder;
    GameSession game(folder.Path());
    game.Tap("Canvas/screens/main/group_easy");
    game.Tap(kGame + "board_area/board/controls/explain_button");
    ASSERT_TRUE(BannerShows(game));

    game.Background();
    game.Foreground();
    EXPECT_FALSE(BannerShows(game)) << "not over the paused panel";
    game.Tap(kGame + "pause_panel");
    EXPECT_TRUE(BannerShows(game)) << "resumed: the step is on show again";

    game.Press(engine::Key::Escape);
    EXPECT_FALSE(BannerShows(game));
    EXPECT_EQ(game.Screens().CurrentScreenId(), "game") << "the first back closed the banner only";
    game.Press(engine::Key::Escape);
    EXPECT_EQ(game.Screens().CurrentScreenId(), "main");

    game.Tap("Canvas/screens/main/continue");
    game.Tap(kGame + "board_area/board/controls/explain_button");
    game.Background();
    game.Foreground();
    game.Press(engine::Key::Escape);
    EXPECT_EQ(game.Screens().CurrentScreenId(), "main") << "paused, back leaves the page as before";
}
