#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameSession.h"
#include "board/PuzzleBoardCell.h"
#include "engine/Button.h"
#include "engine/SceneObject.h"
#include "support/TempFolder.h"
#include "ui/ScreenManager.h"
#include "ui/ToggleSlider.h"

// Every control the player can press is drawn at least 44 CSS px each way on a 360×640 phone.
// That phone is the reference canvas at a third, so the bound is 132 canvas units. The cells
// of the 9×9 grids (the game's and the entry page's) are the one exception: nine of 44 px need
// more than 360 px.
namespace {

using scenetest::GameSession;

// A window and its safe area, in window pixels, and the bound there: 44 CSS px.
struct Phone {
    const char* name;
    engine::Vec2 window;
    float safeTop;
    float safeBottom;
    float minSide;
};

// The reference window is the 360×640 phone at three pixels per CSS px. A phone with a notch is
// taller than 640 CSS px; there the width, not the safe height, sets the scale.
const Phone Phones[] = {
    {"360x640 at x3", {1080.0f, 1920.0f}, 0.0f, 0.0f, 132.0f},
    {"360x740, 24 px notch", {360.0f, 740.0f}, 24.0f, 0.0f, 44.0f},
    {"360x780, 32 px notch, 16 px home bar", {360.0f, 780.0f}, 32.0f, 16.0f, 44.0f},
};

struct Visit {
    const char* name;
    std::function<void(GameSession&)> open;
};

// On the page on show, the top bar or the popup on top.
bool OnShow(GameSession& game, const engine::SceneObject& object)
{
    const std::string path = object.Path();
    const std::string popup = game.TopPopupId();
    const std::string page = "Canvas/screens/" + game.Screens().CurrentScreenId() + "/";
    return path.rfind("Canvas/top_bar/", 0) == 0 || path.rfind(page, 0) == 0 ||
           (!popup.empty() && path.rfind("Canvas/popups/" + popup + "/", 0) == 0);
}

std::vector<std::string> TooSmall(GameSession& game, float minSide)
{
    std::vector<const engine::SceneObject*> drawn;
    for (const engine::Button* button : game.Scene().FindAll<engine::Button>(false)) {
        const bool entryCell = button->Owner().Path().rfind("Canvas/screens/enter_puzzle/board/cells/", 0) == 0;
        if (button->Owner().GetComponent<board::PuzzleBoardCell>() == nullptr && !entryCell)
            drawn.push_back(&button->Owner());
    }
    for (const ui::ToggleSlider* toggle : game.Scene().FindAll<ui::ToggleSlider>(false))
        drawn.push_back(&toggle->Owner());
    std::vector<std::string> small;
    for (const engine::SceneObject* object : drawn) {
        if (!object->ActiveInHierarchy() || !OnShow(game, *object))
            continue;
        const engine::Vec2 size = object->Transform().WindowRect().Size();
        if (size.x < minSide - minSide / 264.0f || size.y < minSide - minSide / 264.0f)
            small.push_back(object->Path() + " " + std::to_string(static_cast<int>(size.x)) + "x" +
                            std::to_string(static_cast<int>(size.y)));
    }
    return small;
}

}  // namespace

TEST(ControlSize, EveryControlIsDrawnAtLeast44CssPxOnA360PxPhone)
{
    const std::string game = "Canvas/screens/game/";
    const std::vector<Visit> visits = {
        {"main", [](GameSession&) {}},
        {"game", [&](GameSession& s) { s.Tap("Canvas/screens/main/group_easy"); }},
        {"explained step",
         [&](GameSession& s) {
             s.Tap("Canvas/screens/main/group_easy");
             s.Tap(game + "board_area/board/controls/explain_button");
         }},
        {"daily", [](GameSession& s) { s.Tap("Canvas/screens/main/daily"); }},
        {"statistics", [](GameSession& s) { s.Tap("Canvas/screens/main/stats_button"); }},
        {"settings", [](GameSession& s) { s.Tap("Canvas/screens/main/settings_button"); }},
        {"enter a puzzle", [](GameSession& s) { s.Tap("Canvas/screens/main/enter_puzzle_button"); }},
        {"game settings",
         [&](GameSession& s) {
             s.Tap("Canvas/screens/main/group_easy");
             s.Tap(game + "settings_button");
         }},
    };
    for (const Phone& phone : Phones) {
        const engine::Rect safe{0.0f, phone.safeTop, phone.window.x,
                                phone.window.y - phone.safeTop - phone.safeBottom};
        for (const Visit& visit : visits) {
            testsupport::TempFolder folder;
            GameSession session(folder.Path(), phone.window, safe);
            visit.open(session);
            const std::vector<std::string> small = TooSmall(session, phone.minSide);
            std::string list;
            for (const std::string& entry : small)
                list += "\n  " + entry;
            EXPECT_TRUE(small.empty()) << phone.name << ", " << visit.name << ":" << list;
        }
    }
}
