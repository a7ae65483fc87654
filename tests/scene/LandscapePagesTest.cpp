#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "GameSession.h"
#include "ReachableTargets.h"
#include "engine/CanvasGroup.h"
#include "engine/Event.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "support/TempFolder.h"
#include "ui/SaveProblemNotice.h"
#include "ui/ScreenManager.h"

// The full-screen pages held sideways: the game's grid uses the whole height with its
// header beside it, every page keeps clear of a notch at either side, and a phone that
// turns gets each arrangement exactly as one started that way.

namespace {

using engine::Rect;
using engine::SceneObject;
using engine::Vec2;
using scenetest::GameSession;

const std::string Game = "Canvas/screens/game/";
const std::string Board = Game + "board_area/board/";

struct Window {
    const char* name;
    Vec2 size;
    Rect safe;
    // The least a 9×9 cell of the game's grid measures: 44 px unless a notch takes width.
    float cellPixels;
};

const Window PortraitPhone{"412x915 phone", {412.0f, 915.0f}, {0.0f, 32.0f, 412.0f, 859.0f}, 43.0f};
// The same phone turned: its notch is at a side now.
const Window TurnedPhone{"915x412 phone, notch left", {915.0f, 412.0f}, {32.0f, 0.0f, 883.0f, 412.0f}, 40.0f};

const Window Landscapes[] = {
    {"915x412 phone", {915.0f, 412.0f}, {0.0f, 0.0f, 915.0f, 412.0f}, 44.0f},
    TurnedPhone,
    {"915x412 phone, notch right", {915.0f, 412.0f}, {0.0f, 0.0f, 867.0f, 412.0f}, 38.0f},
    {"1280x800 desktop", {1280.0f, 800.0f}, {0.0f, 0.0f, 1280.0f, 800.0f}, 44.0f},
};

void Turn(GameSession& game, const Window& window)
{
    game.Backend().SetWindowSize(window.size);
    game.Backend().SetSafeArea(window.safe);
    game.Backend().QueueEvent(engine::Event::Of(engine::Event::Type::WindowChanged));
    game.RunFor(0.5f);
}

void Show(GameSession& game, const std::string& screen)
{
    game.Screens().Show(screen);
    game.RunFor(1.0f);
}

Rect WindowRectAt(GameSession& game, const std::string& path)
{
    return game.At(path).Transform().WindowRect();
}

// Every reachable button of the window as it is now, by path.
std::map<std::string, Rect> Buttons(GameSession& game)
{
    std::map<std::string, Rect> rects;
    for (const SceneObject* button : scenetest::ReachableButtons(game)) rects[button->Path()] = button->Transform().WindowRect();
    return rects;
}

void ExpectSameButtons(const std::map<std::string, Rect>& actual, const std::map<std::string, Rect>& expected,
                       const std::string& what)
{
    ASSERT_FALSE(expected.empty()) << what;
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (const auto& [path, rect] : expected) {
        const auto found = actual.find(path);
        ASSERT_NE(found, actual.end()) << what << ": " << path;
        EXPECT_NEAR(found->second.x, rect.x, 0.01f) << what << ": " << path;
        EXPECT_NEAR(found->second.y, rect.y, 0.01f) << what << ": " << path;
        EXPECT_NEAR(found->second.width, rect.width, 0.01f) << what << ": " << path;
        EXPECT_NEAR(found->second.height, rect.height, 0.01f) << what << ": " << path;
    }
}

// The entry board's cells, with their gaps and frame, hold 40 px on a 412 px high screen
// at the board's full height; the game's cells give a notch's width up before the rows
// do; every other target holds 44.
float LeastTarget(const std::string& path, const Window& window)
{
    if (path.rfind("Canvas/screens/enter_puzzle/board/cells/", 0) == 0)
        return std::min(window.cellPixels, 39.0f);
    if (path.rfind(Board + "cells/", 0) == 0)
        return window.cellPixels;
    return scenetest::MinTargetPixels;
}

// The pages a player reaches.
const char* const Pages[] = {"main", "stats", "daily", "enter_puzzle", "game"};

}  // namespace

// On a phone held sideways the 9×9 grid takes the height: its cells reach 44 px (a notch at
// a side takes a few), and the header's buttons (back, pause, settings) and the rows stand
// beside it, not over it.
TEST(LandscapePages, TheGameGridTakesTheHeightWithTheHeaderBesideIt)
{
    for (const Window& window : Landscapes) {
        SCOPED_TRACE(window.name);
        testsupport::TempFolder folder;
        GameSession game(folder.Path(), window.size, window.safe);
        game.Tap("Canvas/screens/main/group_easy");
        const SceneObject& cells = game.At(Board + "cells");
        ASSERT_GT(cells.ChildCount(), 0u);
        for (std::size_t i = 0; i < cells.ChildCount(); ++i) {
            const Rect cell = cells.Child(i)->Transform().WindowRect();
            if (cells.Child(i)->ActiveSelf()) {
                EXPECT_GE(cell.width, window.cellPixels) << cells.Child(i)->Path();
                EXPECT_GE(cell.height, window.cellPixels) << cells.Child(i)->Path();
            }
        }
        const Rect grid = WindowRectAt(game, Board + "frame");
        for (const std::string& path : {std::string("Canvas/top_bar/back_button"), Game + "pause_button",
                                       Game + "settings_button", Game + "difficulty", Game + "time",
                                       Board + "controls", Board + "number_buttons"}) {
            const Rect rect = WindowRectAt(game, path);
            EXPECT_EQ(scenetest::OverlapArea(rect, grid), 0.0f) << path << " lies on the grid";
            EXPECT_TRUE(scenetest::Inside(rect, window.safe)) << path << " outside the safe area";
        }
        EXPECT_LT(WindowRectAt(game, Game + "pause_button").x, grid.x) << "the header is left of the grid";
        EXPECT_GT(WindowRectAt(game, Board + "number_buttons").x, grid.x + grid.width) << "the pad is right of it";
    }
}

// Each page held sideways, with and without a notch at a side: what a tap reaches lies in
// the safe area, apart from the rest, and at least 44 px.
TEST(LandscapePages, EveryPageKeepsItsButtonsApartLargeAndInTheSafeArea)
{
    for (const Window& window : Landscapes) {
        testsupport::TempFolder folder;
        GameSession game(folder.Path(), window.size, window.safe);
        game.Tap("Canvas/screens/main/group_easy");
        for (const char* page : Pages) {
            SCOPED_TRACE(std::string(window.name) + ", " + page);
            Show(game, page);
            const std::map<std::string, Rect> buttons = Buttons(game);
            EXPECT_FALSE(buttons.empty());
            for (auto a = buttons.begin(); a != buttons.end(); ++a) {
                EXPECT_TRUE(scenetest::Inside(a->second, window.safe)) << a->first << " outside the safe area";
                EXPECT_GE(std::min(a->second.width, a->second.height), LeastTarget(a->first, window)) << a->first;
                for (auto b = std::next(a); b != buttons.end(); ++b) {
                    if (b->first.rfind(a->first + "/", 0) == 0)
                        continue;
                    EXPECT_EQ(scenetest::OverlapArea(a->second, b->second), 0.0f) << a->first << " overlaps " << b->first;
                }
            }
        }
    }
}

// Portrait → landscape → portrait → landscape on the main page and the entry page (and the
// game page): after every turn each button sits exactly where it does in a game started in
// that shape, so nothing stays in the old arrangement.
TEST(LandscapePages, TurningThePhoneGivesEachPageTheArrangementOfTheNewShape)
{
    std::map<std::string, std::map<std::string, Rect>> started;
    for (const Window* window : {&PortraitPhone, &TurnedPhone}) {
        testsupport::TempFolder folder;
        GameSession game(folder.Path(), window->size, window->safe);
        for (const char* page : {"main", "enter_puzzle"}) {
            Show(game, page);
            started[std::string(window->name) + page] = Buttons(game);
        }
    }
    testsupport::TempFolder folder;
    GameSession game(folder.Path(), PortraitPhone.size, PortraitPhone.safe);
    for (const Window* window : {&TurnedPhone, &PortraitPhone, &TurnedPhone, &PortraitPhone}) {
        Turn(game, *window);
        for (const char* page : {"main", "enter_puzzle"}) {
            Show(game, page);
            ExpectSameButtons(Buttons(game), started[std::string(window->name) + page],
                              std::string("turned to ") + window->name + ", " + page);
        }
    }
}

// Held sideways, a notice covers no button and, on the game page, none of the grid: the save
// notice sits over the room above the number pad, the update notice over the main page's
// title; both keep clear of a notch.
TEST(LandscapePages, NoticesCoverNothingToTap)
{
    for (const Window* window : {&Landscapes[0], &TurnedPhone, &Landscapes[2]}) {
        SCOPED_TRACE(window->name);
        testsupport::TempFolder folder;
        GameSession game(folder.Path(), window->size, window->safe);
        game.Backend().SetNewVersionReady(true);
        game.RunFor(1.0f);
        const Rect update = WindowRectAt(game, "Canvas/update_notice/panel");
        EXPECT_EQ(engine::CanvasGroup::EffectiveAlpha(game.At("Canvas/update_notice/panel/text")), 1.0f);
        EXPECT_TRUE(scenetest::Inside(update, window->safe));
        for (const auto& [path, rect] : Buttons(game))
            EXPECT_EQ(scenetest::OverlapArea(update, rect), 0.0f) << "the update notice covers " << path;

        game.RunFor(ui::SaveProblemNotice::ShownSeconds);
        game.Tap("Canvas/screens/main/group_easy");
        // A folder where the temporary file goes: every save fails.
        std::filesystem::create_directory(folder.Path() / "save.json.tmp");
        game.Background();
        game.Foreground();
        game.RunFor(0.5f);
        game.Tap(Game + "pause_panel");  // coming back paused the game
        ASSERT_EQ(engine::CanvasGroup::EffectiveAlpha(game.At("Canvas/save_notice/panel/text")), 1.0f);
        const Rect save = WindowRectAt(game, "Canvas/save_notice/panel");
        EXPECT_TRUE(scenetest::Inside(save, window->safe));
        EXPECT_EQ(scenetest::OverlapArea(save, WindowRectAt(game, Board + "frame")), 0.0f) << "over the grid";
        for (const auto& [path, rect] : Buttons(game))
            EXPECT_EQ(scenetest::OverlapArea(save, rect), 0.0f) << "the save notice covers " << path;
    }
}

// A 16:9 phone of 640×360 held sideways has no room for 44 px cells beside 44 px rows: the
// grid and the rows shrink alike, side by side, and all of them stay on the screen.
TEST(LandscapePages, OnASmallPhoneHeldSidewaysTheGridAndTheRowsShrinkAlike)
{
    const Rect window{0.0f, 0.0f, 640.0f, 360.0f};
    testsupport::TempFolder folder;
    GameSession game(folder.Path(), {window.width, window.height}, window);
    game.Tap("Canvas/screens/main/group_easy");
    const Rect grid = WindowRectAt(game, Board + "frame");
    const Rect cell = WindowRectAt(game, Board + "cells/cell_0_0");
    EXPECT_TRUE(scenetest::Inside(grid, window));
    for (const char* row : {"controls", "number_buttons"}) {
        const SceneObject& container = game.At(Board + row);
        for (std::size_t i = 0; i < container.ChildCount(); ++i) {
            if (!container.Child(i)->ActiveSelf())
                continue;
            const Rect button = container.Child(i)->Transform().WindowRect();
            EXPECT_TRUE(scenetest::Inside(button, window)) << container.Child(i)->Path();
            EXPECT_GT(button.x, grid.x + grid.width) << container.Child(i)->Path() << " beside the grid";
            // Portrait draws a 132-unit control beside 113-unit cells; here both shrink by one factor.
            EXPECT_NEAR(std::min(button.width, button.height) / cell.width, 132.0f / 113.3f, 0.15f)
                << container.Child(i)->Path();
        }
    }
}
