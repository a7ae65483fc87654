/*
 * Drives screen navigation through a simulated world and checks the resulting screen, back stack,
 * positions, visibility and recorded events. The fixture builds four screens and a back button,
 * registers them with the manager, then steps the world once so that start-up is finished before a
 * test body runs. Tests then call the manager directly, press Escape or tap the button. They step
 * one frame to look at a transition under way, or run past its duration to look at the end state.
 * A derived fixture repeats the setup with fades in place of swipes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CapturingLogSink.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "support/GameWorld.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/Screen.h"
#include "ui/ScreenBackButton.h"
#include "ui/ScreenManager.h"
#include "ui/TopBar.h"

using namespace core;
using namespace services;
using namespace ui;

namespace {

// Transition length in seconds, given to the show and hide transitions and used by Settle to know
// how long to wait.
constexpr float kSwipe = 0.3f;

// A world with screens "main", "a", "b", "c" that swipe, a back button with both back-button
// listeners, and a record of the manager's events.
class Navigation : public ::testing::Test {
protected:
    void SetUp() override
    {
        // AddScreen sets Swipe itself, so the type chosen by the fixture has to be written
        // afterwards. Type() is virtual and dispatches to the derived fixture here, because SetUp
        // runs after construction.
        for (const char* id : {"main", "a", "b", "c"}) AddScreen(id)->showTransition.animationType = Type();
        for (Screen* screen : screens) screen->hideTransition.animationType = Type();
        engine::SceneObject* back = world.Canvas().CreateChild("back");
        back->Transform().SetFixed({0.0f, 1.0f}, {120, 120}, {80, -80});
        back->AddComponent<engine::Image>();
        back->AddComponent<engine::Button>();
        backButton = back->AddComponent<ScreenBackButton>();
        topBar = world.Canvas().AddComponent<TopBar>();
        // The top bar gets the same CanvasGroup that the tests read through backButton->CG(), so a
        // fade shows up in that alpha.
        topBar->SetBackButton(&backButton->CG());

        manager = world.AddManager<ScreenManager>();
        for (Screen* screen : screens) manager->AddScreen(screen);
        // Both listeners are attached before the first step. The home screen is shown during that
        // step, and its "main" entry in shows would be missing if they were added later.
        manager->OnSwitchingScreens.push_back(
            [this](const std::string& from, const std::string& to) { switches.push_back(from + ">" + to); });
        manager->OnShowingScreen.push_back([this](const std::string& id) { shows.push_back(id); });
        // Runs the start-up frame: the manager shows "main" and hides the others. Without it the
        // tests would begin with no current screen set up.
        world.Step();
    }

    virtual Screen::TransitionInfo::Type Type() const { return Screen::TransitionInfo::Type::Swipe; }

    Screen* AddScreen(const std::string& id)
    {
        engine::SceneObject* object = world.Canvas().CreateChild(id);
        object->Transform().SetFill();
        object->AddComponent<engine::Image>();
        Screen* screen = object->AddComponent<Screen>();
        screen->SetId(id);
        for (Screen::TransitionInfo* info : {&screen->showTransition, &screen->hideTransition}) {
            info->animate = true;
            info->animationType = Screen::TransitionInfo::Type::Swipe;
            info->animationDuration = kSwipe;
            info->animationStyle = UIAnimation::Style::EaseOut;
        }
        screens.push_back(screen);
        return screen;
    }

    // Throws for an unknown id, so a misspelt name ends the test with a message instead of
    // returning a reference to nothing.
    Screen& ScreenNamed(const std::string& id)
    {
        for (Screen* screen : screens) {
            if (screen->Id() == id)
                return *screen;
        }
        throw std::runtime_error("no screen " + id);
    }
    // Horizontal offset from the resting place: 0 is fully in place, negative is to the left,
    // positive to the right.
    float X(const std::string& id) { return ScreenNamed(id).RectT().AnchoredPosition().x; }
    // Needs all three group properties at once, so a half-faded screen that still takes input
    // counts as visible. A false result means at least one of them is off, not necessarily that
    // alpha is 0.
    bool Visible(const std::string& id)
    {
        const engine::CanvasGroup& group = ScreenNamed(id).CG();
        return group.Alpha() > 0.0f && group.Interactable() && group.BlocksRaycasts();
    }
    // One frame is enough for the key to be handled, but not for the transition it starts to
    // finish. Call Settle before checking end positions.
    void PressBack()
    {
        world.Scene().PushEvent(engine::Event::KeyDown({engine::Key::Escape}));
        world.Step();
    }
    // Runs 0.4 s for a 0.3 s transition; the spare 0.1 s covers the frame in which the transition
    // starts.
    void Settle() { world.RunFor(kSwipe + 0.1f); }

    // Owns the scene objects behind the raw pointers below, which the fixture never deletes.
    testsupport::GameWorld world;
    std::vector<Screen*> screens;
    ScreenManager* manager = nullptr;
    ScreenBackButton* backButton = nullptr;
    TopBar* topBar = nullptr;
    std::vector<std::string> switches;
    std::vector<std::string> shows;
};

TEST_F(Navigation, StartUpHidesEveryScreenAndShowsHomeWithoutSwitching)
{
    EXPECT_EQ(manager->CurrentScreenId(), "main");
    EXPECT_TRUE(Visible("main"));
    EXPECT_EQ(X("main"), 0.0f);
    for (const char* id : {"a", "b", "c"}) {
        EXPECT_TRUE(ScreenNamed(id).Owner().ActiveSelf()) << id;
        EXPECT_FALSE(Visible(id)) << id;
    }
    EXPECT_TRUE(manager->BackStack().empty());
    // Start-up raises the showing event but not the switching one, since there is no screen to
    // switch from.
    EXPECT_EQ(shows, std::vector<std::string>{"main"});
    EXPECT_TRUE(switches.empty());
    EXPECT_EQ(backButton->CG().Alpha(), 0.0f);
}

TEST_F(Navigation, ShowingTheCurrentScreenChangesNothing)
{
    manager->Show("main");
    world.Step();
    EXPECT_EQ(shows.size(), 1u);
    EXPECT_TRUE(switches.empty());
    EXPECT_TRUE(manager->BackStack().empty());
}

TEST_F(Navigation, ForwardSwipesLeftAndTheBackKeySwipesRight)
{
    manager->Show("a");
    world.Step();
    // The page left moves off to the left while the new one comes in from the right.
    EXPECT_LT(X("main"), 0.0f);
    EXPECT_GT(X("a"), 0.0f);
    Settle();
    EXPECT_FALSE(Visible("main"));
    manager->Show("b");
    Settle();
    // The stack holds the screens left behind, oldest first; the current screen "b" is not on it.
    EXPECT_EQ(manager->BackStack(), (std::vector<std::string>{"main", "a"}));

    PressBack();
    world.Step();  // the key is read in the manager's update; the tweens move from the next frame
    EXPECT_GT(X("b"), 0.0f);
    EXPECT_LT(X("a"), 0.0f);
    EXPECT_TRUE(Visible("a"));
    Settle();
    EXPECT_EQ(X("a"), 0.0f);
    EXPECT_FALSE(Visible("b"));
    EXPECT_EQ(manager->CurrentScreenId(), "a");
    // Going back removes "a" from the stack as it becomes current, and "b" is not pushed. A
    // further back would therefore lead to "main", not to "b" again.
    EXPECT_EQ(manager->BackStack(), std::vector<std::string>{"main"});
    EXPECT_EQ(switches, (std::vector<std::string>{"main>a", "a>b", "b>a"}));
}

TEST_F(Navigation, BackToUnwindsTheStackToTheScreen)
{
    for (const char* id : {"a", "b", "c"}) {
        manager->Show(id);
        Settle();
    }
    // Before this call the stack is main, a, b with "c" current. Unwinding drops "b" and takes "a"
    // off as the new current screen, which leaves "main".
    manager->BackTo("a");
    world.Step();
    EXPECT_EQ(manager->CurrentScreenId(), "a");
    EXPECT_LT(X("a"), 0.0f);  // shown as a back navigation: from the left
    EXPECT_EQ(manager->BackStack(), std::vector<std::string>{"main"});
}

TEST_F(Navigation, BackToAnAbsentScreenEmptiesTheStackAndGoesHome)
{
    manager->Show("a");
    Settle();
    manager->Show("b");
    Settle();
    // The id matches nothing on the stack main, a, so the search runs it empty and ends at home.
    // The negative x below shows that this counts as a back navigation too.
    manager->BackTo("nowhere");
    world.Step();
    EXPECT_EQ(manager->CurrentScreenId(), "main");
    EXPECT_LT(X("main"), 0.0f);
    EXPECT_TRUE(manager->BackStack().empty());

    // Home from home does nothing; Home from elsewhere clears the stack.
    manager->Show("c");
    Settle();
    manager->Home();
    EXPECT_EQ(manager->CurrentScreenId(), "main");
    EXPECT_TRUE(manager->BackStack().empty());
}

TEST_F(Navigation, UnknownIdsAndAnEmptyStackAreLoggedAndChangeNothing)
{
    // Has to exist before the calls under test, since it can only record messages logged during
    // its lifetime.
    CapturingLogSink log;
    manager->Show("missing");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[ScreenTransitionController] No Screen exists with the id missing"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "[ScreenController] Could not find screen with the given screenId: missing"));
    EXPECT_EQ(manager->CurrentScreenId(), "main");
    // Still the single start-up entry: the failed Show raised no showing event.
    EXPECT_EQ(shows.size(), 1u);

    // The back button is invisible on the home screen but still takes the click.
    world.Tap(backButton->Owner());
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "[ScreenController] There is no screen on the back stack to go back to."));
    EXPECT_EQ(manager->CurrentScreenId(), "main");
}

TEST_F(Navigation, TheBackKeyOnTheHomeScreenQuits)
{
    EXPECT_FALSE(world.Scene().QuitRequested());
    // With "main" current and nothing to go back to, the key asks the scene to quit. A tap on the
    // back button in the same state logs a warning instead.
    PressBack();
    EXPECT_TRUE(world.Scene().QuitRequested());
    EXPECT_EQ(world.Scene().ExitCode(), 0);
}

TEST_F(Navigation, TheBackKeyGoesToTheTopPopupFirst)
{
    auto* popups = world.AddManager<PopupManager>();
    engine::SceneObject* object = world.Canvas().CreateChild("popup");
    object->Transform().SetFill();
    object->AddComponent<engine::Image>();
    auto* popup = object->AddComponent<Popup>();
    popups->AddPopup("modal", *popup);
    // Leaves "main" on the stack, so a key that wrongly reached the screens would change the
    // current id and be noticed.
    manager->Show("a");
    Settle();

    // A popup the key may not close keeps the key from the screens.
    int cancels = 0;
    // Adds the bool as 0 or 1, so cancels counts closes reported as cancelled and ignores other
    // closes.
    popups->Show("modal", nullptr, [&cancels](bool cancelled, const std::vector<std::any>*) { cancels += cancelled; });
    PressBack();
    EXPECT_EQ(manager->CurrentScreenId(), "a");
    EXPECT_EQ(popup->CurrentState(), Popup::State::Showing);
    EXPECT_EQ(cancels, 0);

    popup->canAndroidBackClosePopup = true;
    PressBack();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(manager->CurrentScreenId(), "a");
    // The next key reaches the screens although the popup is still fading out.
    PressBack();
    EXPECT_EQ(manager->CurrentScreenId(), "main");
    // The third key was used up by the step from "a" to "main"; it must not also count as a key
    // pressed on the home screen.
    EXPECT_FALSE(world.Scene().QuitRequested());
}

TEST_F(Navigation, BackButtonFadesInLeavingHomeAndOutReturning)
{
    manager->Show("a");
    // Long enough for the button's fade to end, so alpha can be compared exactly with 1 here and
    // with 0 at the end.
    world.RunFor(0.6f);
    EXPECT_EQ(backButton->CG().Alpha(), 1.0f);
    manager->Show("b");
    world.Step();
    EXPECT_EQ(backButton->CG().Alpha(), 1.0f);  // between two other screens nothing changes
    world.Tap(backButton->Owner());
    EXPECT_EQ(manager->CurrentScreenId(), "a");
    world.RunFor(0.6f);
    manager->Home();
    world.RunFor(0.6f);
    EXPECT_EQ(backButton->CG().Alpha(), 0.0f);
}

TEST_F(Navigation, HidesWithoutAnimationOrImmediateLeaveTheScreenInvisibleAtOnce)
{
    Screen& a = ScreenNamed("a");
    int transitions = 0;
    // Listens to the hide transition alone, so the Show calls below do not add to the count.
    a.hideTransition.onTransition.push_back([&transitions] { ++transitions; });
    a.Show(false, false);
    // No frame is stepped between the hide and the checks, so the screen must be invisible by the
    // time the call returns.
    a.Hide(false, true);
    EXPECT_FALSE(Visible("a"));
    EXPECT_EQ(transitions, 1);  // an immediate transition still raises its event

    a.Show(false, false);
    // The second way to skip the animation: the immediate argument is false this time and the
    // transition's own switch is off. The count rises from 1 to 2.
    a.hideTransition.animate = false;
    a.Hide(false, false);
    EXPECT_FALSE(Visible("a"));
    EXPECT_EQ(transitions, 2);
}

// Reuses the whole setup and changes just the transition type, for showing and for hiding.
class FadeNavigation : public Navigation {
protected:
    Screen::TransitionInfo::Type Type() const override { return Screen::TransitionInfo::Type::Fade; }
};

TEST_F(FadeNavigation, AFadeTransitionFadesTheGroupAndHidesWhenDone)
{
    Screen& a = ScreenNamed("a");
    manager->Show("a");
    world.Step();
    EXPECT_GT(a.CG().Alpha(), 0.0f);
    EXPECT_LT(a.CG().Alpha(), 1.0f);
    // A fade leaves the position alone; under a swipe x would be above 0 at this moment.
    EXPECT_EQ(X("a"), 0.0f);
    Settle();
    EXPECT_EQ(a.CG().Alpha(), 1.0f);
    PressBack();
    EXPECT_TRUE(a.CG().BlocksRaycasts());  // visible while fading out
    Settle();
    EXPECT_FALSE(Visible("a"));
}

}  // namespace
