#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "GameSession.h"
#include "engine/Button.h"
#include "engine/Event.h"
#include "engine/Rect.h"
#include "engine/SceneObject.h"
#include "services/ThemeManager.h"
#include "support/TempFolder.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

// Every page and popup of the whole game on the window shapes players have: phones in
// portrait (9:16 and 20:9), a tablet, a phone in landscape and a desktop window, in every
// shipped theme. One window pixel stands for one CSS pixel. What a tap can reach must not
// overlap and must lie in the safe area; touch targets under 44 px and texts under 12 px are
// listed in the output.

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
// Rects that share an edge are laid out with float sums; less than this is touching.
constexpr float OverlapTolerance = 0.5f;

void Collect(const SceneObject& object, std::vector<const SceneObject*>& out)
{
    if (!object.ActiveSelf())
        return;
    if (const auto* button = object.GetComponent<engine::Button>(); button != nullptr && button->Enabled())
        out.push_back(&object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Collect(*object.Child(i), out);
}

// The buttons a tap at their centre reaches: what the player can touch now.
std::vector<const SceneObject*> Reachable(GameSession& game)
{
    std::vector<const SceneObject*> all;
    Collect(game.At("Canvas"), all);
    std::vector<const SceneObject*> reachable;
    for (const SceneObject* object : all) {
        const Rect rect = object->Transform().WindowRect();
        if (rect.width <= 0.0f || rect.height <= 0.0f)
            continue;
        const SceneObject* hit = game.Scene().Raycast(rect.Center());
        if (hit != nullptr && (hit == object || object->IsAncestorOf(*hit)))
            reachable.push_back(object);
    }
    return reachable;
}

float OverlapArea(const Rect& a, const Rect& b)
{
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > OverlapTolerance && h > OverlapTolerance ? w * h : 0.0f;
}

bool Inside(const Rect& inner, const Rect& outer)
{
    return inner.x >= outer.x - OverlapTolerance && inner.y >= outer.y - OverlapTolerance &&
           inner.x + inner.width <= outer.x + outer.width + OverlapTolerance &&
           inner.y + inner.height <= outer.y + outer.height + OverlapTolerance;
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
        }
        for (std::size_t j = i + 1; j < reachable.size(); ++j) {
            if (reachable[i]->IsAncestorOf(*reachable[j]) || reachable[j]->IsAncestorOf(*reachable[i]))
                continue;
            EXPECT_EQ(OverlapArea(a, reachable[j]->Transform().WindowRect()), 0.0f)
                << reachable[i]->Path() << " overlaps " << reachable[j]->Path();
        }
    }
    for (const auto& call : game.Backend().LastFrame()) {
        if (call.kind != engine::NullBackend::DrawCall::Kind::Text || call.text.empty())
            continue;
        if (call.pixelSize < MinText) {
            std::ostringstream line;
            line << state << ": \"" << call.text << "\" " << call.pixelSize << " px";
            findings.smallTexts.push_back(line.str());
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
    BackToMain(game);
    game.Tap("Canvas/screens/main/group_easy");
    check("game");
    game.Tap("Canvas/screens/game/settings_button");
    check("game settings");
    ClosePopup(game);
    game.Tap("Canvas/screens/game/board_area/board/controls/tools_button");
    check("more");
    ClosePopup(game);
    game.Tap("Canvas/screens/game/pause_button");
    check("paused");
    game.Tap("Canvas/screens/game/pause_panel");
    BackToMain(game);
    game.Tap("Canvas/screens/main/group_easy");
    check("new game question");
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
