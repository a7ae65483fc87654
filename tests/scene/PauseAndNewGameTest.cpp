#include <gtest/gtest.h>

#include <string>

#include "GameSession.h"
#include "board/PuzzleBoard.h"
#include "core/JsonNode.h"
#include "engine/CanvasGroup.h"
#include "engine/SceneObject.h"
#include "game/GameManager.h"
#include "support/TempFolder.h"
#include "ui/ScreenManager.h"

using namespace core;
using namespace puzzle;

// Two guards of the player's puzzle in the whole game: the question before a new game throws
// the puzzle in progress away, and the pause that covers the board and stops the clock.
namespace {

using scenetest::GameSession;

const std::string kMain = "Canvas/screens/main/";
const std::string kGame = "Canvas/screens/game/";
const std::string kAsk = "Canvas/popups/new_game/panel/";

class WholeGameGuards : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
};

float Elapsed(GameSession& game)
{
    return game.Game().ActivePuzzleData()->elapsedTime();
}

TEST_F(WholeGameGuards, ANewGameAsksWhileAPuzzleIsInProgressAndContinueNeverAsks)
{
    GameSession game(folder.Path());
    // Nothing to lose yet: straight to the board.
    game.Tap(kMain + "group_easy");
    EXPECT_EQ(game.Screens().CurrentScreenId(), "game");
    EXPECT_EQ(game.TopPopupId(), "");
    const PuzzleData* easy = game.Game().ActivePuzzleData();
    game.Press(engine::Key::Escape);

    game.Tap(kMain + "group_medium");
    EXPECT_EQ(game.TopPopupId(), "new_game");
    EXPECT_EQ(game.Screens().CurrentScreenId(), "main");
    EXPECT_EQ(game.TextAt(kAsk + "message"), "Start a new game? Your puzzle in progress will be lost.");
    EXPECT_EQ(game.TextAt(kAsk + "cancel_button/label"), "Cancel");
    EXPECT_EQ(game.TextAt(kAsk + "new_game_button/label"), "New game");
    // Cancel and the back key both keep the puzzle.
    game.Tap(kAsk + "cancel_button");
    EXPECT_EQ(game.TopPopupId(), "");
    game.Tap(kMain + "group_medium");
    game.Press(engine::Key::Escape);
    EXPECT_EQ(game.TopPopupId(), "");
    EXPECT_EQ(game.Screens().CurrentScreenId(), "main");
    EXPECT_EQ(game.Game().ActivePuzzleData(), easy);

    game.Tap(kMain + "continue");
    EXPECT_EQ(game.TopPopupId(), "");
    EXPECT_EQ(game.Screens().CurrentScreenId(), "game");
    EXPECT_EQ(game.Game().ActivePuzzleData(), easy);
    game.Press(engine::Key::Escape);

    game.Tap(kMain + "group_medium");
    game.Tap(kAsk + "new_game_button");
    EXPECT_EQ(game.TopPopupId(), "");
    EXPECT_EQ(game.Screens().CurrentScreenId(), "game");
    ASSERT_NE(game.Game().ActivePuzzleData(), nullptr);
    EXPECT_EQ(game.Game().ActivePuzzleData()->groupId(), "medium");
}

TEST_F(WholeGameGuards, PauseCoversTheBoardStopsTheClockAndATapResumes)
{
    GameSession game(folder.Path());
    game.Tap(kMain + "group_easy");
    const engine::SceneObject& panel = game.At(kGame + "pause_panel");
    EXPECT_FALSE(panel.ActiveInHierarchy());
    game.RunFor(1.0f);

    game.Tap(kGame + "pause_button");
    EXPECT_TRUE(panel.ActiveInHierarchy());
    EXPECT_TRUE(game.Game().IsPaused());
    EXPECT_EQ(game.TextAt(kGame + "pause_panel/card/title"), "Paused");
    // The board is covered whole and takes no taps or keys; the save is written, as the
    // background writes it.
    const engine::Rect board = game.At(kGame + "board_area").Transform().WindowRect();
    const engine::Rect cover = panel.Transform().WindowRect();
    EXPECT_LE(cover.x, board.x);
    EXPECT_LE(cover.y, board.y);
    EXPECT_GE(cover.x + cover.width, board.x + board.width);
    EXPECT_GE(cover.y + cover.height, board.y + board.height);
    EXPECT_FALSE(engine::CanvasGroup::IsInteractable(game.Board().Owner()));
    const JsonNode save = JsonNode::Parse(testsupport::ReadFile(folder.Path() / "save.json"));
    EXPECT_TRUE(save["game_manager"].Has("activePuzzle"));
    const float stopped = Elapsed(game);
    game.RunFor(3.0f);
    EXPECT_EQ(Elapsed(game), stopped);
    game.Tap(kGame + "board_area/board/cells/cell_4_4");
    EXPECT_EQ(game.Board().SelectedCellRow(), 0);

    game.Tap(kGame + "pause_panel");
    EXPECT_FALSE(panel.ActiveInHierarchy());
    EXPECT_FALSE(game.Game().IsPaused());
    game.RunFor(1.0f);
    EXPECT_GT(Elapsed(game), stopped + 0.9f);

    // The background leaves the same state, and the board stays covered after the return
    // until the player taps.
    game.Background();
    game.Foreground();
    EXPECT_TRUE(panel.ActiveInHierarchy());
    const float back = Elapsed(game);
    game.RunFor(1.0f);
    EXPECT_EQ(Elapsed(game), back);
    game.Tap(kGame + "pause_button");
    EXPECT_FALSE(panel.ActiveInHierarchy());

    // Leaving the page ends the pause; the clock runs only on the game page anyway.
    game.Tap(kGame + "pause_button");
    game.Press(engine::Key::Escape);
    EXPECT_FALSE(game.Game().IsPaused());
    game.Tap(kMain + "continue");
    EXPECT_FALSE(panel.ActiveInHierarchy());
}

TEST_F(WholeGameGuards, TheBackgroundPausesNothingAwayFromAPuzzle)
{
    GameSession game(folder.Path());
    game.Background();
    game.Foreground();
    EXPECT_FALSE(game.Game().IsPaused());
    game.Tap(kMain + "group_easy");
    EXPECT_FALSE(game.At(kGame + "pause_panel").ActiveInHierarchy());
}

}  // namespace
