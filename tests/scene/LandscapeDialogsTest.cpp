/*
 * Opens the game's dialogs one after another in several window shapes and measures what was laid
 * out and drawn. CheckOpen does the shared geometry, reachability and text checks, and CheckPopup
 * adds that the named popup is on top and blocks the page. The parameterised tests run once per
 * entry of Landscapes, while the two plain tests begin on a portrait phone and turn the window
 * during play. Measurements come from the last frame, so a change has to be followed by a step
 * before it is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cctype>
#include <string>
#include <vector>

#include "GameSession.h"
#include "ReachableTargets.h"
#include "board/PuzzleBoard.h"
#include "engine/AccessibilityTree.h"
#include "engine/Event.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "monetization/CurrencyManager.h"
#include "support/TempFolder.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

// Every popup of the whole game on a phone held sideways and in a desktop window: what it
// offers a tap is reachable, large enough and apart, inside the safe area, and its words
// legible; it follows the window when it turns, and keeps its zoom, back key and Tab order.

namespace {

using engine::Rect;
using engine::SceneObject;
using engine::Vec2;
using scenetest::GameSession;

// One window shape, with the safe area as x, y, width and height in window pixels. The notch entry
// starts at 48 and is 843 wide, so it ends at 891 and leaves 24 pixels free on the right of a 915
// wide window.
struct Landscape {
    const char* name;
    Vec2 window;
    Rect safe;
};

const Landscape Landscapes[] = {
    {"915x412 phone", {915.0f, 412.0f}, {0.0f, 0.0f, 915.0f, 412.0f}},
    {"915x412 phone with a side notch", {915.0f, 412.0f}, {48.0f, 0.0f, 843.0f, 412.0f}},
    {"1280x800 desktop", {1280.0f, 800.0f}, {0.0f, 0.0f, 1280.0f, 800.0f}},
};

// Bound to the first table entry, so reordering the table changes the shape the turning tests use.
const Landscape& Phone = Landscapes[0];
const Vec2 PortraitPhone{412.0f, 915.0f};
const std::string Popups = "Canvas/popups/";

bool Within(const SceneObject& root, const SceneObject& object)
{
    return &root == &object || root.IsAncestorOf(object);
}

// The texts of the last frame drawn after `backdrop` filled its rect: what lies on it. The
// page under it may fill the same rect before it, never after.
std::vector<const engine::NullBackend::DrawCall*> TextsDrawnOver(GameSession& game, const SceneObject& backdrop)
{
    using Kind = engine::NullBackend::DrawCall::Kind;
    const Rect covered = backdrop.Transform().WindowRect();
    const auto& calls = game.Backend().LastFrame();
    // Starts past the end: if no fill matches the backdrop, no text is collected and the check
    // below fails.
    std::size_t from = calls.size();
    for (std::size_t i = 0; i < calls.size(); ++i) {
        // Being inside each other both ways means that the two rects coincide, so smaller fills on
        // the backdrop, such as the panel, don't move the start.
        if (calls[i].kind == Kind::Fill && scenetest::Inside(covered, calls[i].rect) &&
            scenetest::Inside(calls[i].rect, covered))
            from = i;
    }
    // These point into the backend's last frame, so use them before the next step draws a new one.
    std::vector<const engine::NullBackend::DrawCall*> texts;
    for (std::size_t i = from; i < calls.size(); ++i) {
        if (calls[i].kind == Kind::Text && !calls[i].text.empty())
            texts.push_back(&calls[i]);
    }
    // Without this the legibility check would pass by looping over nothing.
    EXPECT_FALSE(texts.empty()) << backdrop.Path() << " draws no text";
    return texts;
}

// The checks for an open popup (or the pause card) at `rootPath`: its backdrop (what covers
// the page under it) and its panel.
void CheckOpen(GameSession& game, const std::string& state, const std::string& rootPath,
               const std::string& backdropPath, const std::string& panelPath)
{
    SCOPED_TRACE(state);
    // Draws a frame in the current state, so the rects and the recorded draw calls belong
    // together.
    game.Step();
    const SceneObject& root = game.At(rootPath);
    const Rect safe = game.Backend().SafeArea();
    const Rect panel = game.At(panelPath).Transform().WindowRect();
    EXPECT_TRUE(scenetest::Inside(panel, safe)) << "the panel leaves the safe area";

    const std::vector<const SceneObject*> buttons = scenetest::EnabledButtons(root);
    // Ends only this function when it fails; the calling test carries on with its next dialog.
    ASSERT_FALSE(buttons.empty());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const SceneObject& button = *buttons[i];
        const Rect a = button.Transform().WindowRect();
        EXPECT_TRUE(scenetest::ReachableAtCentre(game, button)) << button.Path() << " cannot be tapped";
        // The pause panel is the page's board area, inset as the page is; its card is checked above.
        if (&button != &root) {
            EXPECT_TRUE(scenetest::Inside(a, safe)) << button.Path() << " outside the safe area";
        }
        // The shorter side counts: a 200x30 button is judged as 30.
        EXPECT_GE(std::min(a.width, a.height), scenetest::MinTargetPixels) << button.Path();
        // Starts at i + 1 so that a pair is compared once. A button nested in another one overlaps
        // it by design and is skipped.
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            if (button.IsAncestorOf(*buttons[j]) || buttons[j]->IsAncestorOf(button))
                continue;
            EXPECT_EQ(scenetest::OverlapArea(a, buttons[j]->Transform().WindowRect()), 0.0f)
                << button.Path() << " overlaps " << buttons[j]->Path();
        }
    }
    for (const engine::NullBackend::DrawCall* call : TextsDrawnOver(game, game.At(backdropPath))) {
        // The collected texts include whatever was drawn after the backdrop, so only those centred
        // on the panel are held to the minimum size.
        if (panel.Contains(call->rect.Center())) {
            EXPECT_GE(call->pixelSize, scenetest::MinTextPixels) << "\"" << call->text << "\"";
        }
    }
}

void CheckPopup(GameSession& game, const std::string& id)
{
    // Stops here if another popup is on top, since the checks below would then measure the wrong
    // one. The paths built from the id assume children named "overlay" and "panel".
    ASSERT_EQ(game.TopPopupId(), id);
    CheckOpen(game, id, Popups + id, Popups + id + "/overlay", Popups + id + "/panel");
    // Modal: nothing of the page under it can be tapped.
    for (const SceneObject* button : scenetest::ReachableButtons(game))
        EXPECT_TRUE(Within(game.At(Popups + id), *button)) << button->Path() << " reachable under " << id;
}

void ClosePopup(GameSession& game)
{
    // Closes through the manager, which works alike for popups with different buttons, then runs a
    // second so the closing transition is over before the next tap.
    game.Popups().CloseActivePopup();
    game.RunFor(1.0f);
}

// Size and safe area are both in place before the event is queued, so the layout never reacts to
// the new window with the old safe area. The half second then delivers the event and lets the
// layout settle.
void Turn(GameSession& game, Vec2 window, const Rect& safe)
{
    game.Backend().SetWindowSize(window);
    game.Backend().SetSafeArea(safe);
    game.Backend().QueueEvent(engine::Event::Of(engine::Event::Type::WindowChanged));
    game.RunFor(0.5f);
}

class LandscapeDialogs : public testing::TestWithParam<Landscape> {};

TEST_P(LandscapeDialogs, EveryPopupFitsWithLargeEnoughControlsAndLegibleText)
{
    const Landscape& shape = GetParam();
    testsupport::TempFolder folder;
    GameSession game(folder.Path(), shape.window, shape.safe);

    game.Tap("Canvas/screens/main/settings_button");
    CheckPopup(game, "settings");
    ClosePopup(game);

    game.Tap("Canvas/screens/main/group_6x6");
    game.Tap("Canvas/screens/game/settings_button");
    CheckPopup(game, "game_settings");
    ClosePopup(game);
    game.Tap("Canvas/screens/game/board_area/board/controls/tools_button");
    CheckPopup(game, "play_tools");
    ClosePopup(game);
    game.Tap("Canvas/screens/game/pause_button");
    // The pause panel serves as both root and backdrop, and it isn't a popup of the manager, so
    // CheckOpen is called directly.
    const std::string pause = "Canvas/screens/game/pause_panel";
    CheckOpen(game, "paused", pause, pause, pause + "/card");
    game.Tap("Canvas/screens/game/pause_panel");

    // More hints than the player has: the refusal offers a free one.
    EXPECT_FALSE(monetization::CurrencyManager::Instance()->TrySpend(board::PuzzleBoard::HintsCurrencyId, 1000));
    // The popup was raised by a direct call and not by a tap, so no settling time has run for it
    // yet.
    game.RunFor(1.0f);
    ASSERT_EQ(game.TopPopupId(), "not_enough_hints");
    // This popup has no separate overlay path to check and its panel is spelled "Panel", so the
    // path scheme of CheckPopup doesn't fit.
    const std::string notEnough = Popups + "not_enough_hints";
    CheckOpen(game, "not enough hints", notEnough, notEnough, notEnough + "/Panel");
    ClosePopup(game);

    game.Screens().Show("main");
    game.RunFor(1.0f);
    // A 6x6 puzzle is still in progress, so this time the group button asks first and doesn't
    // start a game at once.
    game.Tap("Canvas/screens/main/group_6x6");
    CheckPopup(game, "new_game");
    game.Tap(Popups + "new_game/panel/new_game_button");
    // Finishing the puzzle is what brings up the last popup to check.
    game.SolveByTaps();
    game.RunFor(1.0f);
    CheckPopup(game, "puzzle_complete");
}

// The simulated ad SDK's full-screen ad, as it shows it.
TEST_P(LandscapeDialogs, TheInterstitialAdFitsToo)
{
    const Landscape& shape = GetParam();
    testsupport::TempFolder folder;
    // The variable is set while the session is constructed and removed straight after, so it can't
    // affect tests that run later in the same process.
    setenv("SUDOKU_AD_SDK", "simulated", 1);
    GameSession game(folder.Path(), shape.window, shape.safe);
    unsetenv("SUDOKU_AD_SDK");
    const std::string ad = "Canvas/Ads/Interstitial";
    // Switched on directly, so the test needn't play until an ad is due.
    game.At(ad).SetActive(true);
    game.RunFor(0.5f);
    CheckOpen(game, "interstitial", ad, ad, ad + "/Card");
}

INSTANTIATE_TEST_SUITE_P(Shapes, LandscapeDialogs, testing::ValuesIn(Landscapes),
                         [](const testing::TestParamInfo<Landscape>& info) {
                             // GoogleTest wants names made of letters, digits and underscores, so
                             // "915x412 phone" becomes "915x412_phone". The cast is needed because
                             // isalnum is undefined for negative char values.
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             }
                             return name;
                         });

// What the template gives every object of a popup, to tell the portrait arrangement back.
struct Arranged {
    // The defaulted comparison is exact, floats included, so a turn back has to restore the very
    // same values and not merely close ones. Objects without a Text keep font size 0.
    std::string path;
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta, scale;
    float fontSize = 0.0f;
    bool operator==(const Arranged&) const = default;
};

// Records a parent before its children, in child order, so two recordings of the same tree line up
// entry by entry. An object added, removed or moved makes them differ as well.
void Record(const SceneObject& object, std::vector<Arranged>& out)
{
    const engine::RectTransform& rect = object.Transform();
    const engine::Text* text = object.GetComponent<engine::Text>();
    out.push_back({object.Path(), rect.AnchorMin(), rect.AnchorMax(), rect.Pivot(), rect.AnchoredPosition(),
                   rect.SizeDelta(), rect.LocalScale(), text != nullptr ? text->FontSize() : 0.0f});
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Record(*object.Child(i), out);
}

std::vector<Arranged> ArrangementOf(const SceneObject& root)
{
    std::vector<Arranged> all;
    Record(root, all);
    return all;
}

// Two columns: a row right of another row.
bool SideBySide(GameSession& game)
{
    const Rect first = game.At(Popups + "game_settings/panel/mistakes").Transform().WindowRect();
    const Rect last = game.At(Popups + "game_settings/panel/fresh").Transform().WindowRect();
    // True once the last row starts at or beyond the right edge of the first: with the first at x
    // 20 and 300 wide, the last must start at 320 or more.
    return last.x >= first.x + first.width;
}

TEST(LandscapeDialogs, AnOpenPopupFollowsTheWindowTurningBothWays)
{
    testsupport::TempFolder folder;
    GameSession game(folder.Path(), PortraitPhone);
    game.Tap("Canvas/screens/main/group_easy");
    game.Tap("Canvas/screens/game/settings_button");
    const SceneObject& popup = game.At(Popups + "game_settings");
    // The reference for the comparison after each turn back, taken before the window has turned at
    // all.
    const std::vector<Arranged> portrait = ArrangementOf(popup);
    EXPECT_FALSE(SideBySide(game));

    const Rect whole{0.0f, 0.0f, PortraitPhone.x, PortraitPhone.y};
    // Turning twice also catches values that drift or are remembered wrongly after the first
    // round.
    for (int turn = 0; turn < 2; ++turn) {
        Turn(game, Phone.window, Phone.safe);
        EXPECT_TRUE(SideBySide(game));
        CheckPopup(game, "game_settings");
        Turn(game, PortraitPhone, whole);
        EXPECT_FALSE(SideBySide(game));
        EXPECT_TRUE(ArrangementOf(popup) == portrait) << "turned back, the popup is the template's again";
    }
    // Turned while closed, it opens in the new arrangement.
    ClosePopup(game);
    Turn(game, Phone.window, Phone.safe);
    game.Tap("Canvas/screens/game/settings_button");
    EXPECT_TRUE(SideBySide(game));
}

TEST(LandscapeDialogs, TwoColumnsZoomInCloseWithTheBackKeyAndTabReadsEachColumnDown)
{
    testsupport::TempFolder folder;
    GameSession game(folder.Path(), PortraitPhone);
    game.Tap("Canvas/screens/main/group_easy");
    game.Tap("Canvas/screens/game/settings_button");
    std::vector<std::string> portraitStops;
    // Keeps paths and not pointers, so the order can be compared after the popup has been closed,
    // turned and opened again.
    for (const SceneObject* stop : engine::AccessibilityTree::FocusOrder(game.Scene()))
        portraitStops.push_back(stop->Path());
    ClosePopup(game);

    Turn(game, Phone.window, Phone.safe);
    // Shown through the manager with a single step, because a path tap would run about 0.6 s and
    // could miss the panel in the middle of its zoom.
    game.Popups().Show("game_settings");
    game.Step();
    const SceneObject& panel = game.At(Popups + "game_settings/panel");
    EXPECT_GT(panel.Transform().LocalScale().x, 0.0f);
    EXPECT_LT(panel.Transform().LocalScale().x, 1.0f) << "the panel zooms in";
    game.RunFor(1.0f);
    EXPECT_FLOAT_EQ(panel.Transform().LocalScale().x, 1.0f);
    // The order check below says something about columns only if there really are two.
    ASSERT_TRUE(SideBySide(game));

    const std::vector<SceneObject*> stops = engine::AccessibilityTree::FocusOrder(game.Scene());
    // Turning may move the controls but must neither add nor drop a focus stop, and the comparison
    // by index needs equal lengths.
    ASSERT_EQ(stops.size(), portraitStops.size());
    for (std::size_t i = 0; i < stops.size(); ++i) {
        EXPECT_EQ(stops[i]->Path(), portraitStops[i]);
        if (i == 0)
            continue;
        const Rect before = stops[i - 1]->Transform().WindowRect();
        const Rect now = stops[i]->Transform().WindowRect();
        // A stop must start below the previous one or to the right of it. After a stop at y 100
        // that is 50 high, the next needs y 150 or more, or an x past its right edge. The
        // tolerance keeps small rounding in the laid-out rects from failing this.
        const bool below = now.y >= before.y + before.height - scenetest::OverlapTolerance;
        const bool nextColumn = now.x >= before.x + before.width - scenetest::OverlapTolerance;
        EXPECT_TRUE(below || nextColumn) << stops[i]->Path() << " comes back up after " << stops[i - 1]->Path();
    }

    game.Press(engine::Key::Escape);
    game.RunFor(1.0f);
    EXPECT_EQ(game.TopPopupId(), "");
}

}  // namespace
