#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "GameSession.h"
#include "engine/Backend.h"
#include "engine/Event.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "game/GameManager.h"
#include "puzzle/PuzzleData.h"
#include "support/TempFolder.h"
#include "ui/PuzzleEntryScreen.h"
#include "ui/ScreenManager.h"

using scenetest::GameSession;

namespace {

const std::string kEntry = "Canvas/screens/enter_puzzle/";
const std::string Seventeen =
    "000000010400000000020000000000050407008000300001090000300400200050100000000806000";

// The puzzle as a player copies it from a web page: rows on lines, dots for empty cells.
std::string AsRows(const std::string& text)
{
    std::string rows;
    for (std::size_t r = 0; r < 9; ++r) {
        for (const char c : text.substr(r * 9, 9)) rows += c == '0' ? '.' : c;
        rows += "\n";
    }
    return rows;
}

class PuzzleEntry : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    GameSession game{folder.Path()};

    void PasteOnTheEntryPage(const std::string& text)
    {
        game.Scene().GetBackend().SetClipboardText(text);
        if (game.Screens().CurrentScreenId() != ui::PuzzleEntryScreen::ScreenId)
            game.Tap("Canvas/screens/main/enter_puzzle_button");
        game.Tap(kEntry + "paste_button");
    }
    std::string Clipboard() { return game.Scene().GetBackend().ClipboardText(); }
};

TEST_F(PuzzleEntry, APastedPuzzleIsRatedBeforePlayAndPlaysAsCustom)
{
    PasteOnTheEntryPage(AsRows(Seventeen));
    EXPECT_EQ(game.Screens().CurrentScreenId(), "enter_puzzle");
    EXPECT_EQ(game.TextAt(kEntry + "status"), "Easy \u00b7 score 85 \u00b7 hardest step: Hidden single");
    EXPECT_EQ(game.TextAt(kEntry + "board/cells/cell_0_7/digit"), "1");
    EXPECT_EQ(game.TextAt(kEntry + "action_button/label"), "Play");

    game.Tap(kEntry + "action_button");
    EXPECT_EQ(game.Screens().CurrentScreenId(), "game");
    EXPECT_EQ(game.TextAt("Canvas/screens/game/difficulty"), "Custom \u00b7 Easy \u00b7 85");
    game.SolveByTaps(80 - 17);  // one move, by taps
    const puzzle::PuzzleData& played = *game.Game().ActivePuzzleData();
    EXPECT_EQ(played.GetNumber(0, 0), played.GetCorrectNumber(0, 0));

    game.Tap("Canvas/screens/game/settings_button");
    game.Tap("Canvas/popups/game_settings/panel/share_puzzle_button");
    EXPECT_EQ(Clipboard(), Seventeen + "\n#p=" + Seventeen);
    EXPECT_EQ(game.TextAt("Canvas/popups/game_settings/panel/share_puzzle_button/label"), "Puzzle copied");
}

// A puzzle that cannot be played says why, and Check or Play leaves the player on the page.
TEST_F(PuzzleEntry, APuzzleThatCannotBePlayedIsNamedAndNothingStarts)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"5" + Seventeen.substr(1, 8) + "5" + Seventeen.substr(10), "Two 5s in column 1"},
        {std::string(81, '.'), "This puzzle has more than one solution."},
        {Seventeen.substr(0, 40) + "x" + Seventeen.substr(41),
         "The text holds \"x\", which is not a digit. Use 1\u20139 for a given and 0, . or - for an empty cell."},
    };
    for (const auto& [text, message] : cases) {
        PasteOnTheEntryPage(text);
        EXPECT_EQ(game.TextAt(kEntry + "status"), message) << text;
        game.Tap(kEntry + "action_button");
        EXPECT_EQ(game.TextAt(kEntry + "action_button/label"), "Check") << text;
        EXPECT_EQ(game.Screens().CurrentScreenId(), "enter_puzzle") << text;
    }
    EXPECT_EQ(game.Game().ActivePuzzleData(), nullptr);
}

// Typed by taps: a clash is named as soon as it is typed, and a typed puzzle is checked the
// same way as a pasted one.
TEST_F(PuzzleEntry, TypedGivensAreCheckedAsTheyAreTyped)
{
    game.Tap("Canvas/screens/main/enter_puzzle_button");
    game.Tap(kEntry + "size_button");
    EXPECT_EQ(game.TextAt(kEntry + "size_button/label"), "9\u00d79");
    const std::string six = "060000013004300001000200031060002010";
    for (int k = 0; k < 36; ++k) {
        if (six[static_cast<std::size_t>(k)] == '0')
            continue;
        game.Tap(kEntry + "board/cells/cell_" + std::to_string(k / 6) + "_" + std::to_string(k % 6));
        game.Tap(kEntry + "number_pad/number_" + std::string(1, six[static_cast<std::size_t>(k)]));
    }
    game.Tap(kEntry + "action_button");
    EXPECT_EQ(game.TextAt(kEntry + "status").rfind("Easy \u00b7 score ", 0), 0u) << game.TextAt(kEntry + "status");

    game.Tap(kEntry + "board/cells/cell_0_0");
    game.Tap(kEntry + "number_pad/number_6");
    EXPECT_EQ(game.TextAt(kEntry + "status"), "Two 6s in row 1");
    EXPECT_EQ(game.TextAt(kEntry + "action_button/label"), "Check");
}

TEST_F(PuzzleEntry, AFinishedPuzzleSharesItsResultLine)
{
    PasteOnTheEntryPage(Seventeen);
    game.Tap(kEntry + "action_button");
    // The clock held, so that the taps take no time of it.
    game.Game().ActivePuzzleData()->SetElapsedTime(754.0f);
    game.Game().SetIsPaused(true);
    game.SolveByTaps();
    ASSERT_EQ(game.TopPopupId(), "puzzle_complete");
    game.Tap("Canvas/popups/puzzle_complete/panel/share_result_button");
    EXPECT_EQ(Clipboard(), "Sudoku \u00b7 Custom \u00b7 Easy \u00b7 12:34 \u00b7 no hints");
}

}  // namespace

namespace {

void OpenEntry(GameSession& game)
{
    game.Screens().Show(std::string(ui::PuzzleEntryScreen::ScreenId));
    game.RunFor(1.0f);
}

// The entry page's parts, in window pixels.
std::map<std::string, engine::Rect> EntryRects(GameSession& game)
{
    std::map<std::string, engine::Rect> rects;
    for (const char* part : {"board", "board/cells/cell_0_0", "number_pad", "paste_button", "status", "action_button"})
        rects[part] = game.At(kEntry + part).Transform().WindowRect();
    return rects;
}

float Bottom(const engine::Rect& rect)
{
    return rect.y + rect.height;
}

}  // namespace

// On a phone taller than 9:16 the grid grows to the page's width less a thin margin and the
// pad, the tools and the status move down with it, as near under it as on the reference;
// the Check button keeps its place and nothing reaches it. A 9:16 phone keeps the template.
TEST(PuzzleEntryShapes, OnATallPhoneTheGridGrowsAndWhatIsUnderItMovesDown)
{
    const struct {
        engine::Vec2 window;
        float boardPixels;
    } shapes[] = {
        {{360.0f, 640.0f}, 924.0f / 3.0f},
        {{412.0f, 915.0f}, 1052.0f * 412.0f / 1080.0f},
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.window.x) + "x" + std::to_string(shape.window.y));
        testsupport::TempFolder folder;
        GameSession game(folder.Path(), shape.window);
        OpenEntry(game);
        auto rects = EntryRects(game);
        const float unit = shape.window.x / 1080.0f;
        EXPECT_NEAR(rects["board"].width, shape.boardPixels, 0.5f);
        EXPECT_NEAR(rects["board"].height, shape.boardPixels, 0.5f);
        // 94 units of a 924-unit board are one cell.
        EXPECT_NEAR(rects["board/cells/cell_0_0"].width, shape.boardPixels * 94.22f / 924.0f, 0.5f);
        EXPECT_NEAR((rects["number_pad"].y - Bottom(rects["board"])) / unit, 24.0f, 1.0f);
        EXPECT_LT(rects["paste_button"].y, rects["status"].y);
        EXPECT_LE(Bottom(rects["status"]), rects["action_button"].y);
        EXPECT_NEAR(Bottom(rects["action_button"]), shape.window.y - 48.0f * unit, 0.5f);
    }
}

// A window resized from tall to 9:16 and back gets the template's heights and sizes again,
// however often: the growth never compounds.
TEST(PuzzleEntryShapes, AWindowResizedFromTallToReferenceGetsTheTemplateBack)
{
    // The reference session ends before the other starts: two games alive at once in one
    // process share the screens' static state, which a player's process never has.
    std::map<std::string, engine::Rect> expected;
    {
        testsupport::TempFolder reference;
        GameSession fresh(reference.Path(), {360.0f, 640.0f});
        OpenEntry(fresh);
        expected = EntryRects(fresh);
    }
    testsupport::TempFolder folder;
    GameSession game(folder.Path(), {412.0f, 915.0f});
    OpenEntry(game);
    for (const engine::Vec2 size :
         {engine::Vec2{360.0f, 640.0f}, engine::Vec2{412.0f, 915.0f}, engine::Vec2{360.0f, 640.0f}}) {
        game.Backend().SetWindowSize(size);
        game.Backend().SetSafeArea(engine::Rect{0.0f, 0.0f, size.x, size.y});
        game.Backend().QueueEvent(engine::Event::Of(engine::Event::Type::WindowChanged));
        game.RunFor(0.5f);
    }
    auto rects = EntryRects(game);
    for (const auto& [part, rect] : expected) {
        EXPECT_NEAR(rects[part].y, rect.y, 0.01f) << part;
        EXPECT_NEAR(rects[part].x, rect.x, 0.01f) << part;
        EXPECT_NEAR(rects[part].width, rect.width, 0.01f) << part;
        EXPECT_NEAR(rects[part].height, rect.height, 0.01f) << part;
    }
}

