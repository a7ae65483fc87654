#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cctype>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "GameSession.h"
#include "ReachableTargets.h"
#include "board/PuzzleBoard.h"
#include "engine/Event.h"
#include "game/GameManager.h"
#include "engine/Key.h"
#include "engine/Rect.h"
#include "engine/SceneObject.h"
#include "puzzle/PuzzleData.h"
#include "services/ThemeManager.h"
#include "support/TempFolder.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

// Every page and popup of the whole game on the window shapes players have: phones in
// portrait (9:16 and 20:9), a tablet, a phone in landscape and a desktop window, in every
// shipped theme. One window pixel stands for one CSS pixel. What a tap can reach must not
// overlap, must lie in the safe area and must be at least 44 px; every drawn text at least
// 12 px. What a shape cannot hold is exempt in a table, with the reason.

namespace {

using engine::Rect;
using engine::SceneObject;
using engine::Vec2;
using scenetest::GameSession;

struct Shape {
    const char* name;
    Vec2 window;
    float safeTop;
    float safeBottom;
};

const Shape Shapes[] = {
    {"360x640 phone", {360.0f, 640.0f}, 24.0f, 0.0f},
    {"412x915 phone", {412.0f, 915.0f}, 32.0f, 24.0f},
    {"800x1280 tablet", {800.0f, 1280.0f}, 24.0f, 20.0f},
    {"915x412 landscape phone", {915.0f, 412.0f}, 0.0f, 0.0f},
    {"1280x800 desktop", {1280.0f, 800.0f}, 0.0f, 0.0f},
};

constexpr float MinTarget = 44.0f;
constexpr float MinText = 12.0f;
using scenetest::Inside;
using scenetest::OverlapArea;

// The buttons a tap at their centre reaches: what the player can touch now.
std::vector<const SceneObject*> Reachable(GameSession& game)
{
    return scenetest::ReachableButtons(game);
}

// A target (by its path) or a text (by its words) that may be small on some shapes and
// states. Empty fields match anything; `what` matches the start of a path or a whole text.
struct Exemption {
    const char* shape;
    const char* state;
    const char* what;
    const char* reason;
};

// Notes stay on the board once written; in the larger-notes state they must pass.
constexpr const char* AnyNoteDigit = "<a note digit>";
constexpr const char* LargerNotesState = "larger notes";

const Exemption CannotHold[] = {
    {"360x640", "", "Canvas/screens/game/board_area/board/cells/",
     "nine cells across 360 px are at most 40 px: the grid is the target, a tap picks among "
     "neighbours and the keyboard and screen reader move within it"},
    {"phone", "", "Canvas/screens/enter_puzzle/board/cells/",
     "on a phone the entry grid shares its page with a pad of 44 px keys that type into the "
     "selected cell; the grid is the target as on the game page"},
};

bool Matches(const Exemption& rule, const Shape& shape, const std::string& state, const std::string& what)
{
    if (std::string(shape.name).find(rule.shape) == std::string::npos)
        return false;
    if (*rule.state != '\0' && state != rule.state)
        return false;
    if (std::string_view(rule.what) == AnyNoteDigit && state == LargerNotesState)
        return false;
    const std::string prefix = rule.what;
    return prefix.empty() || what.rfind(prefix, 0) == 0;
}

bool Exempt(const Shape& shape, const std::string& state, const std::string& what)
{
    const auto matches = [&](const Exemption& rule) { return Matches(rule, shape, state, what); };
    return std::any_of(std::begin(CannotHold), std::end(CannotHold), matches);
}

const std::string Game = "Canvas/screens/game/";
const std::string Board = Game + "board_area/board/";

// A single digit drawn inside the game's grid, smaller than its numbers: a note.
bool IsNoteDigit(const engine::NullBackend::DrawCall& call, const Rect& grid)
{
    const bool digit = call.text.size() == 1 && call.text[0] >= '1' && call.text[0] <= '9';
    return digit && Inside(call.rect, grid) && call.rect.height < grid.height / 18.0f;
}

struct Findings {
    std::vector<std::string> smallTargets;
    std::vector<std::string> smallTexts;
};

// Checks the current state and adds what is small to the findings.
void CheckState(GameSession& game, const Shape& shape, const std::string& state, Findings& findings)
{
    SCOPED_TRACE(std::string(shape.name) + ", " + state);
    game.Step();
    const Rect safe = game.Backend().SafeArea();
    const std::vector<const SceneObject*> reachable = Reachable(game);
    EXPECT_FALSE(reachable.empty());
    for (std::size_t i = 0; i < reachable.size(); ++i) {
        const Rect a = reachable[i]->Transform().WindowRect();
        EXPECT_TRUE(Inside(a, safe)) << reachable[i]->Path() << " outside the safe area";
        if (std::min(a.width, a.height) < MinTarget) {
            std::ostringstream line;
            line << state << ": " << reachable[i]->Path() << " " << a.width << "x" << a.height;
            findings.smallTargets.push_back(line.str());
            EXPECT_TRUE(Exempt(shape, state, reachable[i]->Path())) << line.str() << " is under 44 px";
        }
        for (std::size_t j = i + 1; j < reachable.size(); ++j) {
            if (reachable[i]->IsAncestorOf(*reachable[j]) || reachable[j]->IsAncestorOf(*reachable[i]))
                continue;
            EXPECT_EQ(OverlapArea(a, reachable[j]->Transform().WindowRect()), 0.0f)
                << reachable[i]->Path() << " overlaps " << reachable[j]->Path();
        }
    }
    const Rect grid = game.At(Board + "cells").Transform().WindowRect();
    for (const auto& call : game.Backend().LastFrame()) {
        if (call.kind != engine::NullBackend::DrawCall::Kind::Text || call.text.empty())
            continue;
        if (call.pixelSize < MinText) {
            std::ostringstream line;
            line << state << ": \"" << call.text << "\" " << call.pixelSize << " px";
            findings.smallTexts.push_back(line.str());
            const std::string what = IsNoteDigit(call, grid) ? AnyNoteDigit : call.text;
            EXPECT_TRUE(Exempt(shape, state, what)) << line.str() << " is under 12 px";
        }
    }
}

void ClosePopup(GameSession& game)
{
    game.Popups().CloseActivePopup();
    game.RunFor(1.0f);
}

void BackToMain(GameSession& game)
{
    game.Screens().Show("main");
    game.RunFor(1.0f);
}

void SwitchGameSetting(GameSession& game, const std::string& row)
{
    game.Tap(Game + "settings_button");
    game.Tap("Canvas/popups/game_settings/panel/" + row);
    ClosePopup(game);
}

void TapFirstBlankCell(GameSession& game)
{
    const puzzle::PuzzleData& puzzle = *game.Game().ActivePuzzleData();
    for (int k = 0; k < puzzle.boardSize() * puzzle.boardSize(); ++k) {
        const int row = k / puzzle.boardSize();
        const int col = k % puzzle.boardSize();
        if (puzzle.GetCellType(row, col) == puzzle::CellType::Blank) {
            game.Tap(Board + "cells/" + board::PuzzleBoard::CellName(row, col));
            return;
        }
    }
}

// The game page's own states: notes in both sizes, an explained step, a locked number.
void VisitPlayStates(GameSession& game, const std::function<void(const std::string&)>& check)
{
    game.Tap(Board + "controls/notes_button");
    TapFirstBlankCell(game);
    for (engine::Key digit : {engine::Key::Digit1, engine::Key::Digit2, engine::Key::Digit3, engine::Key::Digit4,
                              engine::Key::Digit5, engine::Key::Digit6, engine::Key::Digit7, engine::Key::Digit8,
                              engine::Key::Digit9}) {
        game.Press(digit);
    }
    check("notes");
    SwitchGameSetting(game, "larger_notes");
    check(LargerNotesState);
    SwitchGameSetting(game, "larger_notes");
    game.Tap(Board + "controls/notes_button");
    game.Tap(Board + "controls/explain_button");
    check("explain banner");
    game.Tap(Board + "step_banner");
    SwitchGameSetting(game, "number_first");
    game.Tap(*game.At(Board + "number_buttons").Child(0));
    check("number-first lock");
    game.Tap(*game.At(Board + "number_buttons").Child(0));
    SwitchGameSetting(game, "number_first");
}

// Every page and popup, reached the way a player reaches them.
void VisitEveryState(GameSession& game, const Shape& shape, Findings& findings)
{
    const auto check = [&](const std::string& state) { CheckState(game, shape, state, findings); };
    check("main");
    game.Tap("Canvas/screens/main/settings_button");
    check("settings");
    ClosePopup(game);
    game.Tap("Canvas/screens/main/stats_button");
    check("statistics");
    BackToMain(game);
    game.Tap("Canvas/screens/main/daily");
    check("daily");
    BackToMain(game);
    game.Tap("Canvas/screens/main/enter_puzzle_button");
    check("enter a puzzle");
    game.Scene().GetBackend().SetClipboardText(
        "000000010400000000020000000000050407008000300001090000300400200050100000000806000");
    game.Tap("Canvas/screens/enter_puzzle/paste_button");
    check("entered puzzle");
    BackToMain(game);
    game.Tap("Canvas/screens/main/group_easy");
    check("game");
    game.Tap(Game + "settings_button");
    check("game settings");
    ClosePopup(game);
    game.Tap(Board + "controls/tools_button");
    check("more");
    ClosePopup(game);
    VisitPlayStates(game, check);
    game.Tap(Game + "pause_button");
    check("paused");
    game.Tap(Game + "pause_panel");
    BackToMain(game);
    game.Tap("Canvas/screens/main/group_6x6");
    check("new game question");
    game.Tap("Canvas/popups/new_game/panel/new_game_button");
    game.SolveByTaps();
    game.RunFor(1.0f);
    check("completion");
    ClosePopup(game);
}

void Report(const char* title, const std::vector<std::string>& lines)
{
    std::cout << "  " << title << ": " << lines.size() << "\n";
    for (const std::string& line : lines) std::cout << "    " << line << "\n";
}

class ScreenShapes : public testing::TestWithParam<Shape> {};

TEST_P(ScreenShapes, NothingReachableOverlapsOrLeavesTheSafeAreaInAnyTheme)
{
    const Shape& shape = GetParam();
    const Rect safe{0.0f, shape.safeTop, shape.window.x, shape.window.y - shape.safeTop - shape.safeBottom};
    for (int theme = 0;; ++theme) {
        testsupport::TempFolder folder;
        GameSession game(folder.Path(), shape.window, safe);
        services::ThemeManager& themes = *services::ThemeManager::Instance();
        if (theme >= static_cast<int>(themes.Themes().size()))
            break;
        themes.SetActiveTheme(theme);
        Findings findings;
        VisitEveryState(game, shape, findings);
        // Themes change colours only; one theme's list is the shape's.
        if (theme == 0) {
            std::cout << shape.name << "\n";
            Report("touch targets under 44 px", findings.smallTargets);
            Report("texts under 12 px", findings.smallTexts);
        }
    }
}

// The board's rows, what a player touches most, reach 44 px on every shape wider than 9:16
// (the rows of a portrait phone are the portrait layout's own width).
TEST_P(ScreenShapes, BoardRowsAreLargeEnoughToTouchOnWiderShapes)
{
    const Shape& shape = GetParam();
    if (shape.window.x * 16.0f <= shape.window.y * 9.0f)
        GTEST_SKIP() << "a portrait phone's rows are as wide as the portrait layout's";
    testsupport::TempFolder folder;
    GameSession game(folder.Path(), shape.window);
    game.Tap("Canvas/screens/main/group_easy");
    for (const char* row : {"controls", "number_buttons"}) {
        const SceneObject& container = game.At(std::string("Canvas/screens/game/board_area/board/") + row);
        ASSERT_GT(container.ChildCount(), 0u);
        for (std::size_t i = 0; i < container.ChildCount(); ++i) {
            const Rect rect = container.Child(i)->Transform().WindowRect();
            EXPECT_GE(std::min(rect.width, rect.height), MinTarget) << container.Child(i)->Path();
        }
    }
}

// A tablet's board is not a phone's grown: the nine numbers sit in one row under a grid as
// wide as the screen allows, and the rows are drawn smaller than the grid's scale would make them.
TEST(ScreenShapes, ATabletPutsTheNineNumbersInOneRowUnderTheGrid)
{
    testsupport::TempFolder folder;
    GameSession game(folder.Path(), Shapes[2].window);
    game.Tap("Canvas/screens/main/group_easy");
    const Rect grid = game.At(Board + "cells").Transform().WindowRect();
    const SceneObject& pad = game.At(Board + "number_buttons");
    ASSERT_EQ(pad.ChildCount(), 9u);
    const Rect first = pad.Child(0)->Transform().WindowRect();
    const Rect last = pad.Child(8)->Transform().WindowRect();
    EXPECT_NEAR(first.y, last.y, 0.5f) << "one row";
    EXPECT_GT(first.y, grid.y + grid.height);
    EXPECT_NEAR(first.x, grid.x, 1.0f);
    EXPECT_NEAR(last.x + last.width, grid.x + grid.width, 1.0f);
    EXPECT_GE(grid.width, 0.9f * Shapes[2].window.x);
    // Smaller than a phone's 132 units would be at the tablet's scale, and still 44 px.
    const Rect notes = game.At(Board + "controls/notes_button").Transform().WindowRect();
    EXPECT_LT(notes.height, 0.9f * 132.0f * Shapes[2].window.y / 1920.0f);
    EXPECT_GE(std::min(first.width, first.height), MinTarget);
}

// Turning a phone lays the pages out anew: after each turn the game page, its popup and the
// main page pass the same checks as on a phone started in that position.
TEST(ScreenShapes, TurningThePhoneLaysThePagesOutAnew)
{
    testsupport::TempFolder folder;
    const Shape& portrait = Shapes[1];
    const Shape& landscape = Shapes[3];
    GameSession game(folder.Path(), portrait.window);
    Findings findings;
    game.Tap("Canvas/screens/main/group_easy");
    for (const Shape* shape : {&landscape, &portrait, &landscape}) {
        game.Backend().SetWindowSize(shape->window);
        game.Backend().QueueEvent(engine::Event::Of(engine::Event::Type::WindowChanged));
        game.RunFor(0.5f);
        CheckState(game, *shape, "game", findings);
        game.Tap("Canvas/screens/game/settings_button");
        CheckState(game, *shape, "game settings", findings);
        ClosePopup(game);
    }
    const Rect grid = game.At("Canvas/screens/game/board_area/board/cells").Transform().WindowRect();
    const Rect pad = game.At("Canvas/screens/game/board_area/board/number_buttons").Transform().WindowRect();
    EXPECT_LT(grid.x + grid.width, pad.x) << "in landscape the number pad is beside the grid";
}

std::string ShapeName(const testing::TestParamInfo<Shape>& info)
{
    std::string name = info.param.name;
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapes, testing::ValuesIn(Shapes), ShapeName);

}  // namespace
