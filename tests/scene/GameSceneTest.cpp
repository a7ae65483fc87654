/*
 * Plays the whole game through a GameSession: tests tap scene objects by path or press keys, then
 * read the result from label texts, the puzzle data and the manager singletons. The fixture gives
 * a test its own save folder. Tests about persistence run one session in an inner block, call
 * Quit() to write the save, and then either start a second session on the same folder or read the
 * save file itself. Since the managers are reached through singletons, the first session has to
 * end before the next one is built.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "GameSession.h"
#include "board/NumberButton.h"
#include "board/PuzzleBoard.h"
#include "board/PuzzleBoardCell.h"
#include "core/JsonNode.h"
#include "engine/CanvasGroup.h"
#include "game/GameManager.h"
#include "monetization/CurrencyManager.h"
#include "services/SoundManager.h"
#include "services/ThemeManager.h"
#include "support/TempFolder.h"
#include "ui/PopupManager.h"
#include "ui/ScreenBackButton.h"
#include "ui/ScreenManager.h"
#include "ui/SettingsPopup.h"
#include "ui/ToggleSlider.h"

using namespace core;
using namespace monetization;
using namespace puzzle;
using namespace services;
using namespace ui;

namespace {

using scenetest::GameSession;

const std::string kMain = "Canvas/screens/main/";
const std::string kGame = "Canvas/screens/game/";

// Reads the balance from the currency singleton, so the value belongs to whichever session is
// running; the callers here have one alive.
int Hints()
{
    return CurrencyManager::Instance()->GetAmount("hints");
}

// The first blank cell of the active puzzle.
std::pair<int, int> FirstBlank(const PuzzleData& puzzle)
{
    // Scans row by row, so the result is stable until that cell is filled. Once a number or hint
    // lands there it is no longer Blank and the next call moves on to a later cell, which the hint
    // and restart tests rely on.
    for (int row = 0; row < puzzle.boardSize(); ++row) {
        for (int col = 0; col < puzzle.boardSize(); ++col) {
            if (puzzle.GetCellType(row, col) == CellType::Blank)
                return {row, col};
        }
    }
    // Marks a board without blank cells. Callers pass the pair straight to the board, so call this
    // only while a blank cell is left.
    return {-1, -1};
}

class WholeGame : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so a test begins without a save. As a fixture
    // member the folder also outlives the sessions local to the test body, which lets a second
    // session find what the first one saved.
    testsupport::TempFolder folder;
};

TEST_F(WholeGame, StartsOnTheMainScreenWithAButtonPerGroup)
{
    GameSession game(folder.Path());
    EXPECT_EQ(game.Screens().CurrentScreenId(), "main");
    // Nothing has been played in this folder yet, so there is no puzzle to continue.
    EXPECT_FALSE(game.At(kMain + "continue").ActiveSelf());
    // Pairs of group id and displayed name. The last id is spelled with the letter x, while its
    // label uses the multiplication sign.
    const std::vector<std::pair<std::string, std::string>> groups = {
        {"easy", "Easy"}, {"medium", "Medium"}, {"hard", "Hard"}, {"expert", "Expert"}, {"6x6", "6×6"}};
    for (const auto& [id, name] : groups) EXPECT_EQ(game.TextAt(kMain + "group_" + id + "/label"), name);
    // The back button is judged by its alpha: 0 here on the main screen, 1 on the game screen in
    // the next test.
    EXPECT_EQ(game.At("Canvas/top_bar/back_button").GetComponent<engine::CanvasGroup>()->Alpha(), 0.0f);
}

TEST_F(WholeGame, TheClockRunsOnTheGameScreenAndTheMainScreenOffersToContinue)
{
    GameSession game(folder.Path());
    game.Tap(kMain + "group_medium");
    EXPECT_EQ(game.Screens().CurrentScreenId(), "game");
    // regex_match has to cover the whole label, so stray text before or after fails, while any
    // number after the dot is accepted.
    EXPECT_TRUE(std::regex_match(game.TextAt(kGame + "difficulty"), std::regex("Medium · [0-9]+")))
        << game.TextAt(kGame + "difficulty");
    EXPECT_EQ(game.At("Canvas/top_bar/back_button").GetComponent<engine::CanvasGroup>()->Alpha(), 1.0f);
    // The tap on the group has already run about 0.6 s of settling, so 2.5 s more makes about 3.1
    // s, shown as 00:03.
    game.RunFor(2.5f);
    EXPECT_EQ(game.TextAt(kGame + "time"), "00:03");

    game.Tap("Canvas/top_bar/back_button");
    EXPECT_EQ(game.Screens().CurrentScreenId(), "main");
    EXPECT_TRUE(game.At(kMain + "continue").ActiveSelf());
    EXPECT_EQ(game.TextAt(kMain + "continue/text/difficulty"), "Difficulty: Medium");
    EXPECT_EQ(game.TextAt(kMain + "continue/text/time"), "Time: 00:03");
    // If the clock ran on the main screen, these three seconds would push it to 00:06. With the
    // settling of the continue tap it reaches about 3.75 s at most, so the label still reads
    // 00:03.
    game.RunFor(3.0f);
    game.Tap(kMain + "continue");
    EXPECT_EQ(game.Screens().CurrentScreenId(), "game");
    EXPECT_EQ(game.TextAt(kGame + "time"), "00:03");
}

TEST_F(WholeGame, FinishingAPuzzleShowsTheSummaryAndGoesOnToTheNextOfTheGroup)
{
    GameSession game(folder.Path());
    // Taken before playing, so the reward is checked as a difference and not against a fixed
    // starting balance.
    const int hintsBefore = Hints();
    game.Tap(kMain + "group_6x6");
    const PuzzleData* first = game.Game().ActivePuzzleData();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->boardSize(), 6);
    game.RunFor(1.0f);
    game.SolveByTaps();

    // Completing the puzzle clears the active one, so `first` must not be read from here on.
    EXPECT_EQ(game.Game().ActivePuzzleData(), nullptr);
    EXPECT_EQ(game.TopPopupId(), "puzzle_complete");
    const std::string popup = "Canvas/popups/puzzle_complete/panel/";
    EXPECT_EQ(game.TextAt(popup + "difficulty"), "6×6");
    // This is the group's first finished puzzle, so its time is also the best time.
    EXPECT_EQ(game.TextAt(popup + "time_card/value"), game.TextAt(popup + "best_card/value"));
    game.RunFor(0.5f);
    EXPECT_EQ(game.TextAt(kGame + "time"), game.TextAt(popup + "time_card/value")) << "the clock behind keeps it";
    EXPECT_TRUE(game.At(popup + "new_best").ActiveSelf());
    EXPECT_EQ(game.TextAt(popup + "hints/value"), "+1");
    EXPECT_EQ(Hints(), hintsBefore + 1);
    // Index 4 is the fifth group, 6x6, in the order easy, medium, hard, expert, 6x6.
    EXPECT_EQ(game.Game().PuzzleGroupDatas()[4].PuzzlesCompleted(), 1);

    game.Tap(popup + "next_button");
    EXPECT_EQ(game.TopPopupId(), "");
    EXPECT_EQ(game.Screens().CurrentScreenId(), "game");
    ASSERT_NE(game.Game().ActivePuzzleData(), nullptr);
    EXPECT_EQ(game.Game().ActivePuzzleData()->groupId(), "6x6");

    // The statistics screen has the result in the group's row; the daily and custom puzzles' rows follow the groups'.
    game.Press(engine::Key::Escape);
    // Escape has led from the game screen back to the main screen, where this button is.
    game.Tap(kMain + "stats_button");
    EXPECT_EQ(game.Screens().CurrentScreenId(), "stats");
    const engine::SceneObject& list = game.At("Canvas/screens/stats/list");
    // Five group rows plus one for daily and one for custom puzzles. Indices 0 to 4 are the
    // groups, 5 and 6 the other two.
    ASSERT_EQ(list.ChildCount(), 7u);
    EXPECT_EQ(list.Child(5)->Find("name")->GetComponent<engine::Text>()->GetText(), "Daily");
    EXPECT_EQ(list.Child(6)->Find("name")->GetComponent<engine::Text>()->GetText(), "Custom");
    // This path resolves to the first row; the others are reached by child index.
    EXPECT_EQ(game.TextAt("Canvas/screens/stats/list/stats_row/name"), "Easy");
    const engine::SceneObject& last = *list.Child(4);
    EXPECT_EQ(last.Find("name")->GetComponent<engine::Text>()->GetText(), "6×6");
    EXPECT_EQ(last.Find("completed/value")->GetComponent<engine::Text>()->GetText(), "1");
}

TEST_F(WholeGame, APuzzleInProgressContinuesAfterARestart)
{
    // Declared outside the inner block so the expected values survive the first session.
    std::string time;
    std::pair<int, int> placed;
    std::pair<int, int> noted;
    std::size_t undoSteps = 0;
    {
        GameSession game(folder.Path());
        game.Tap(kMain + "group_easy");
        PuzzleData& puzzle = *game.Game().ActivePuzzleData();
        placed = FirstBlank(puzzle);
        game.Tap(game.Board().Cell(placed.first, placed.second)->Owner());
        // The correct number makes the cell Placed and not Incorrect. Buttons are indexed from
        // zero, so number 7 is at index 6.
        const int number = puzzle.GetCorrectNumber(placed.first, placed.second);
        game.Tap(game.Board().NumberButtons()[static_cast<std::size_t>(number - 1)]->Owner());
        // The first cell is filled by now, so this yields a different one for the note.
        noted = FirstBlank(puzzle);
        game.Tap(game.Board().Cell(noted.first, noted.second)->Owner());
        // Switches to notes, so the next number button writes a note into the selected cell;
        // button 0 stands for the number 1.
        game.Tap(kGame + "board_area/board/controls/notes_button");
        game.Tap(game.Board().NumberButtons()[0]->Owner());
        // The frames so far add up to about 5.3 s at most, and the continue tap after the restart
        // adds about 0.6 s, so both time labels fall within the same second. Another settling tap
        // here could push the second label over.
        game.RunFor(4.0f);
        time = game.TextAt(kGame + "time");
        undoSteps = puzzle.undoStack().size();
        game.Quit();
    }
    GameSession next(folder.Path());
    EXPECT_TRUE(next.At(kMain + "continue").ActiveSelf());
    EXPECT_EQ(next.TextAt(kMain + "continue/text/time"), "Time: " + time);
    next.Tap(kMain + "continue");
    const PuzzleData& puzzle = *next.Game().ActivePuzzleData();
    EXPECT_EQ(puzzle.GetCellType(placed.first, placed.second), CellType::Placed);
    EXPECT_EQ(puzzle.GetNotes(noted.first, noted.second), std::vector<int>{1});
    EXPECT_EQ(puzzle.undoStack().size(), undoSteps);
    EXPECT_EQ(next.TextAt(kGame + "time"), time);
    // The note was the last step before the restart, so one undo must remove it, which shows that
    // the restored undo stack works and doesn't merely have the right size.
    next.Tap(kGame + "board_area/board/controls/undo_button");
    EXPECT_TRUE(next.Game().ActivePuzzleData()->GetNotes(noted.first, noted.second).empty());
}

TEST_F(WholeGame, HintsRunOutAndTheFreeOneCanBeClaimed)
{
    GameSession game(folder.Path());
    game.Tap(kMain + "group_hard");
    PuzzleData& puzzle = *game.Game().ActivePuzzleData();
    // Read once up front: Hints() drops with each hint spent, so using it as the loop bound would
    // end the loop halfway.
    const int hints = Hints();
    for (int i = 0; i < hints; ++i) {
        const auto [row, col] = FirstBlank(puzzle);
        game.Tap(game.Board().Cell(row, col)->Owner());
        game.Tap(kGame + "board_area/board/controls/hint_button");
        EXPECT_EQ(puzzle.GetCellType(row, col), CellType::Hint);
    }
    EXPECT_EQ(Hints(), 0);
    EXPECT_EQ(game.TextAt(kGame + "board_area/board/controls/hint_button/hint_badge"), "0");
    const auto [row, col] = FirstBlank(puzzle);
    game.Tap(game.Board().Cell(row, col)->Owner());
    game.Tap(kGame + "board_area/board/controls/hint_button");
    // With no hints left the button changes nothing on the board and opens the offer popup
    // instead.
    EXPECT_EQ(puzzle.GetCellType(row, col), CellType::Blank);
    ASSERT_EQ(game.TopPopupId(), "not_enough_hints");
    game.Tap("Canvas/popups/not_enough_hints/Panel/Buttons/Reward");
    EXPECT_EQ(game.TopPopupId(), "");
    EXPECT_EQ(Hints(), 1);
    // The cell selected before the popup is still selected, so the claimed hint goes there without
    // another tap on the board.
    game.Tap(kGame + "board_area/board/controls/hint_button");
    EXPECT_EQ(puzzle.GetCellType(row, col), CellType::Hint);
}

TEST_F(WholeGame, TheBackKeyClosesThePopupFirstAndQuitsOnlyOnTheMainScreen)
{
    GameSession game(folder.Path());
    game.Tap(kMain + "settings_button");
    EXPECT_EQ(game.TopPopupId(), "settings");
    game.Press(engine::Key::Escape);
    EXPECT_EQ(game.TopPopupId(), "");
    // Escape is spent on the popup alone; it takes two further presses, one to leave the game
    // screen and one on the main screen, before quitting is requested.
    EXPECT_FALSE(game.Scene().QuitRequested());
    game.Tap(kMain + "group_easy");
    game.Press(engine::Key::Escape);
    EXPECT_EQ(game.Screens().CurrentScreenId(), "main");
    EXPECT_FALSE(game.Scene().QuitRequested());
    game.Press(engine::Key::Escape);
    EXPECT_TRUE(game.Scene().QuitRequested());
}

TEST_F(WholeGame, DigitKeysWaitWhileAPopupIsOpenOverTheBoard)
{
    GameSession game(folder.Path());
    game.Tap(kMain + "group_easy");
    PuzzleData& puzzle = *game.Game().ActivePuzzleData();
    const auto [row, col] = FirstBlank(puzzle);
    game.Tap(game.Board().Cell(row, col)->Owner());
    const int number = puzzle.GetCorrectNumber(row, col);
    // Relies on the digit keys being consecutive in the enum: for number 7 this is Digit0 + 7.
    const auto key = static_cast<engine::Key>(static_cast<int>(engine::Key::Digit0) + number);

    game.Tap(kGame + "settings_button");
    ASSERT_EQ(game.TopPopupId(), "game_settings");
    game.Press(key);
    EXPECT_EQ(puzzle.GetCellType(row, col), CellType::Blank) << "the popup owns the keys";

    game.Press(engine::Key::Escape);
    ASSERT_EQ(game.TopPopupId(), "");
    // The same key now places the number in the cell chosen before the popup, so the earlier press
    // was held back by the popup and not by a lost selection.
    game.Press(key);
    EXPECT_EQ(puzzle.GetCellType(row, col), CellType::Placed);
}

TEST_F(WholeGame, SoundSettingsAndTheThemeAreKeptAfterARestart)
{
    {
        GameSession game(folder.Path());
        EXPECT_TRUE(SoundManager::Instance()->IsMusicOn());
        game.Tap(kMain + "settings_button");
        const std::string panel = "Canvas/popups/settings/panel/";
        // The tap lands on the row's label, not on the slider, and still has to flip the setting.
        game.Tap(panel + "music/text");
        game.Tap(panel + "theme_choice/theme_Dark");
        EXPECT_FALSE(SoundManager::Instance()->IsMusicOn());
        EXPECT_EQ(ThemeManager::Instance()->ActiveThemeIndex(), 1);
        // The window edge follows the theme (undimmed once the popup is closed).
        engine::Color dark;
        ThemeManager::Instance()->GetItemColor("background", dark);
        game.Press(engine::Key::Escape);
        EXPECT_EQ(game.Scene().ClearColor(), dark);
        game.Quit();
    }
    GameSession next(folder.Path());
    EXPECT_FALSE(SoundManager::Instance()->IsMusicOn());
    EXPECT_EQ(ThemeManager::Instance()->ActiveThemeIndex(), 1);
    next.Tap(kMain + "settings_button");
    const auto* popup = next.At("Canvas/popups/settings").GetComponent<SettingsPopup>();
    // The toggles must show the loaded state when the popup opens; sound was never touched and
    // stays on.
    EXPECT_FALSE(popup->musicToggle->IsOn());
    EXPECT_TRUE(popup->soundToggle->IsOn());
}

TEST_F(WholeGame, GameSettingsChangeTheBoardAndAreKept)
{
    {
        GameSession game(folder.Path());
        game.Tap(kMain + "group_easy");
        PuzzleData& puzzle = *game.Game().ActivePuzzleData();
        const auto [row, col] = FirstBlank(puzzle);
        game.Tap(game.Board().Cell(row, col)->Owner());
        // Gives a number from 1 to 9 that is never the correct one: 4 becomes 5, and 9 wraps round
        // to 1.
        const int wrong = puzzle.GetCorrectNumber(row, col) % 9 + 1;
        game.Tap(game.Board().NumberButtons()[static_cast<std::size_t>(wrong - 1)]->Owner());
        EXPECT_EQ(puzzle.GetCellType(row, col), CellType::Incorrect);
        engine::Color incorrect;
        ThemeManager::Instance()->GetItemColor("number_incorrect", incorrect);
        EXPECT_EQ(game.Board().Cell(row, col)->Owner().Find("number")->GetComponent<engine::Text>()->GetColor(),
                  incorrect);

        game.Tap(kGame + "settings_button");
        // Turning mistakes off must recolour the number already on the board, which has just been
        // shown in the incorrect colour.
        game.Tap("Canvas/popups/game_settings/panel/mistakes/text");
        EXPECT_FALSE(game.Game().ShowIncorrectNumbers());
        engine::Color placed;
        ThemeManager::Instance()->GetItemColor("number_placed", placed);
        EXPECT_EQ(game.Board().Cell(row, col)->Owner().Find("number")->GetComponent<engine::Text>()->GetColor(),
                  placed);
        game.Quit();
    }
    // The file is read only after the session has quit and been destroyed. The setting not tapped
    // must still be saved as true.
    const JsonNode save = JsonNode::Parse(testsupport::ReadFile(folder / "save.json"));
    EXPECT_FALSE(save["game_manager"]["showIncorrectNumbers"].AsBool());
    EXPECT_TRUE(save["game_manager"]["removeNumbersFromNotes"].AsBool());
}

}  // namespace
