/*
 * Tests how popups open, animate, close and share a stack, using recording popups and a recording
 * close callback. The manager hides the listed popups when it is created, puts a popup on the
 * stack when it opens, and takes it off as soon as closing begins. Frames of a quarter second then
 * carry the fade or zoom to its end, where the state turns to shown or hidden. The close callback
 * runs at the start of closing, so results can be checked before the animation ends.
 */
#include <any>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/CapturingLogSink.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "support/GameWorld.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"

using namespace core;
using namespace ui;

namespace {

using engine::SceneObject;
using State = Popup::State;

// Binary-exact frame step; every popup animates over 1 s, so 4 frames end a tween.
constexpr float Frame = 0.25f;

// A popup that remembers what its openings were given.
class RecordingPopup : public Popup {
public:
    // Counts accepted openings only; a refused Show does not reach OnShowing.
    int showings = 0;
    std::optional<std::string> lastInput;

protected:
    void OnShowing(const std::vector<std::any>* inData) override
    {
        ++showings;
        // Cleared first, so an opening without usable input does not keep the text of the previous
        // one.
        lastInput.reset();
        if (inData != nullptr && !inData->empty()) {
            // The pointer form of any_cast gives null for another type instead of throwing. The
            // element must hold a std::string; a plain character pointer would not match.
            if (const auto* text = std::any_cast<std::string>(&inData->front())) {
                lastInput = *text;
            }
        }
    }
};

// Every close callback call, in order.
struct Closing {
    // The label handed to Recorder, which need not be a popup id: one test uses it to tell several
    // Show calls for the same popup apart.
    std::string popup;
    bool cancelled = false;
    // Separates a close without output from one that passes an empty list, which outTexts alone
    // cannot show.
    bool hadOutData = false;
    std::vector<std::string> outTexts;
};

struct PopupWorld : testsupport::GameWorld {
    PopupManager* manager = nullptr;
    std::vector<Closing> closings;

    // Popups "a" and "b" fade, "zoom" zooms its "panel" with a curve that is t; "a" and
    // "zoom" let the back key close them, "b" does not.
    PopupWorld()
    {
        auto managerObject = SceneObject::Create("PopupManager");
        manager = managerObject->AddComponent<PopupManager>();
        for (const char* id : {"a", "b", "zoom"}) {
            SceneObject* object = Canvas().CreateChild(id);
            object->AddComponent<engine::Image>();
            auto* popup = object->AddComponent<RecordingPopup>();
            popup->animDuration = 1.0f;
            popup->canAndroidBackClosePopup = std::string(id) != "b";
            if (std::string(id) == "zoom") {
                SceneObject* panel = object->CreateChild("panel");
                panel->AddComponent<engine::Image>();
                popup->animType = Popup::AnimType::Zoom;
                popup->animContainer = panel;
                // With the identity curve the scale equals the elapsed fraction of the second, so
                // expected scales can be read off the frame count.
                popup->animCurve = [](float t) { return t; };
            }
            manager->popupInfos.push_back({id, popup});
        }
        // Added after popupInfos is filled, because the manager sets up the listed popups on
        // creation.
        Scene().Add(std::move(managerObject), &Managers());
    }

    // The cast holds because every popup registered in these tests is a RecordingPopup. The id
    // must be a known one, as the pointer is dereferenced unchecked.
    RecordingPopup& P(const std::string& id) { return *static_cast<RecordingPopup*>(manager->GetPopupById(id)); }
    SceneObject& Panel() { return *Canvas().Find("zoom/panel"); }

    PopupClosed Recorder(const std::string& id)
    {
        // Holds a pointer to this world and its own copy of the label, so it must not be called
        // after the world has gone. Texts are copied out during the call, and an element of
        // another type is noted as "?".
        return [this, id](bool cancelled, const std::vector<std::any>* outData) {
            Closing closing{id, cancelled, outData != nullptr, {}};
            if (outData != nullptr) {
                for (const std::any& element : *outData) {
                    const auto* text = std::any_cast<std::string>(&element);
                    closing.outTexts.push_back(text != nullptr ? *text : "?");
                }
            }
            closings.push_back(closing);
        };
    }

    std::vector<std::string> Stack() const
    {
        std::vector<std::string> ids;
        for (Popup* popup : manager->ActivePopups()) {
            // Object names equal popup ids, because the constructor uses one string for both. The
            // list runs from the bottom of the stack to the top.
            ids.push_back(popup->Name());
        }
        return ids;
    }
};

TEST(Popup, ManagerCreationHidesEveryPopup)
{
    PopupWorld world;
    for (const char* id : {"a", "b", "zoom"}) {
        const RecordingPopup& popup = world.P(id);
        EXPECT_EQ(popup.CurrentState(), State::Hidden) << id;
        EXPECT_FALSE(popup.Owner().ActiveSelf()) << id;
        // The world itself adds no CanvasGroup, so finding one shows that the popup's setup has
        // provided it.
        EXPECT_EQ(popup.Owner().GetComponent<engine::CanvasGroup>()->Alpha(), 0.0f) << id;
    }
    EXPECT_TRUE(world.Stack().empty());
}

TEST(Popup, FadeShowsOverTheDurationWithInputAndEndsShown)
{
    PopupWorld world;
    const std::vector<std::any> input{std::any(std::string("hello"))};
    world.manager->Show("a", &input, world.Recorder("a"));
    RecordingPopup& popup = world.P("a");
    EXPECT_EQ(popup.CurrentState(), State::Showing);
    EXPECT_TRUE(popup.Owner().ActiveSelf());
    EXPECT_EQ(popup.lastInput, "hello");
    EXPECT_EQ(world.Stack(), std::vector<std::string>{"a"});
    EXPECT_EQ(popup.CG().Alpha(), 0.0f);  // the start value at once, no flash

    world.Step(Frame);
    // One frame of 0.25 s out of a duration of 1 s.
    EXPECT_FLOAT_EQ(popup.CG().Alpha(), 0.25f);  // linear
    // The fourth frame completes the second, and the state changes in that same frame.
    world.Steps(3, Frame);
    EXPECT_EQ(popup.CurrentState(), State::Shown);
    EXPECT_FLOAT_EQ(popup.CG().Alpha(), 1.0f);
    // Opening, even when finished, does not call the callback; closing does.
    EXPECT_TRUE(world.closings.empty());
}

TEST(Popup, ShowIsRefusedUnlessHiddenAndTheSecondCallbackNeverRuns)
{
    PopupWorld world;
    world.manager->Show("a", nullptr, world.Recorder("first"));
    world.Step(Frame);
    world.manager->Show("a", nullptr, world.Recorder("second"));  // Showing
    // One frame has already passed, so these four take the popup safely past its end.
    world.Steps(4, Frame);
    world.manager->Show("a", nullptr, world.Recorder("third"));  // Shown
    EXPECT_EQ(world.P("a").showings, 1);
    EXPECT_EQ(world.Stack(), std::vector<std::string>{"a"});

    world.P("a").Hide(false);
    // Refused once more: a popup that is fading out cannot be reopened until it is hidden.
    world.manager->Show("a", nullptr, world.Recorder("fourth"));  // Hidding
    EXPECT_EQ(world.P("a").showings, 1);
    ASSERT_EQ(world.closings.size(), 1u);
    // The callback of the accepted opening stays in place; those of the refused calls are dropped.
    EXPECT_EQ(world.closings[0].popup, "first");
}

TEST(Popup, UnknownIdIsLoggedAndChangesNothing)
{
    PopupWorld world;
    CapturingLogSink log;
    bool called = false;
    world.manager->Show("missing", nullptr, [&](bool, const std::vector<std::any>*) { called = true; });
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[PopupController] Popup with id missing does not exist")) << log.Text();
    EXPECT_TRUE(world.Stack().empty());
    // A failed Show drops the callback and does not report the failure as a close.
    EXPECT_FALSE(called);
}

TEST(Popup, FadeOutEndsHiddenAndInactiveAndTheSamePopupOpensAgain)
{
    PopupWorld world;
    world.manager->Show("a");
    world.Steps(4, Frame);
    world.P("a").Hide(false);
    EXPECT_EQ(world.P("a").CurrentState(), State::Hidding);
    // Off the stack as soon as Hide is called, while the object stays active until the fade has
    // ended.
    EXPECT_TRUE(world.Stack().empty());
    world.Step(Frame);
    // Checks only that the fade has begun, without fixing the shape of its curve.
    EXPECT_LT(world.P("a").CG().Alpha(), 1.0f);
    EXPECT_TRUE(world.P("a").Owner().ActiveSelf());
    world.Steps(3, Frame);
    EXPECT_EQ(world.P("a").CurrentState(), State::Hidden);
    EXPECT_FALSE(world.P("a").Owner().ActiveSelf());

    world.manager->Show("a");
    EXPECT_EQ(world.P("a").CurrentState(), State::Showing);
    EXPECT_EQ(world.P("a").showings, 2);
}

TEST(Popup, HideTwiceCallsTheCallbackOnce)
{
    PopupWorld world;
    world.manager->Show("a", nullptr, world.Recorder("a"));
    world.Steps(4, Frame);
    world.P("a").Hide(false);
    // Ignored because the popup is already closing; the cancelled flag of the first call is the
    // one that was delivered.
    world.P("a").Hide(true);
    world.Steps(4, Frame);
    world.P("a").Hide(true);  // Hidden
    ASSERT_EQ(world.closings.size(), 1u);
    EXPECT_FALSE(world.closings[0].cancelled);
    EXPECT_FALSE(world.closings[0].hadOutData);
}

TEST(Popup, HideWithActionDeliversTheActionAsTheOnlyOutput)
{
    PopupWorld world;
    world.manager->Show("a", nullptr, world.Recorder("a"));
    // Called with no frame in between, so the popup is still opening: closing is accepted in that
    // state too.
    world.P("a").HideWithAction("next");
    ASSERT_EQ(world.closings.size(), 1u);
    EXPECT_FALSE(world.closings[0].cancelled);
    EXPECT_TRUE(world.closings[0].hadOutData);
    EXPECT_EQ(world.closings[0].outTexts, std::vector<std::string>{"next"});
}

TEST(Popup, BackKeyClosesOnlyPopupsThatAllowItAndIsSwallowedEitherWay)
{
    PopupWorld world;
    EXPECT_FALSE(world.manager->CloseActivePopup());  // nothing open: the screens get the key

    world.manager->Show("a", nullptr, world.Recorder("a"));
    world.manager->Show("b", nullptr, world.Recorder("b"));
    world.Steps(4, Frame);
    // True means that the key was consumed, not that a popup was closed.
    EXPECT_TRUE(world.manager->CloseActivePopup());  // "b" refuses the back key
    EXPECT_EQ(world.P("b").CurrentState(), State::Shown);
    EXPECT_EQ(world.Stack(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(world.closings.empty());

    world.P("b").Hide(false);
    // "b" left the stack when its closing began, so "a" is on top although "b" is still visible.
    EXPECT_TRUE(world.manager->CloseActivePopup());  // now "a", while "b" still fades out
    ASSERT_EQ(world.closings.size(), 2u);
    EXPECT_EQ(world.closings[1].popup, "a");
    // The back key counts as a cancel and passes no output, unlike Hide(false) or an action.
    EXPECT_TRUE(world.closings[1].cancelled);
    EXPECT_FALSE(world.closings[1].hadOutData);
    EXPECT_TRUE(world.Stack().empty());
    EXPECT_FALSE(world.manager->CloseActivePopup());  // the next key goes to the screens
}

TEST(Popup, HidingAZoomHalfwayKeepsTheScaleAndFadesFromFullAlpha)
{
    PopupWorld world;
    world.manager->Show("zoom", nullptr, world.Recorder("zoom"));
    EXPECT_EQ(world.Panel().Transform().LocalScale(), engine::Vec2(0.0f, 0.0f));
    world.Steps(2, Frame);
    // Two frames are half of the duration, and the identity curve turns 0.5 into a scale of 0.5.
    const engine::Vec2 halfway = world.Panel().Transform().LocalScale();
    EXPECT_FLOAT_EQ(halfway.x, 0.5f);
    EXPECT_FLOAT_EQ(halfway.y, 0.5f);
    EXPECT_LT(world.P("zoom").CG().Alpha(), 1.0f);

    world.P("zoom").Hide(true);
    // Alpha jumps up from its partly faded value, so closing looks the same however far the
    // opening had come.
    EXPECT_EQ(world.P("zoom").CG().Alpha(), 1.0f);  // the fade-out starts at 1
    world.Step(Frame);
    EXPECT_EQ(world.Panel().Transform().LocalScale(), halfway);
    EXPECT_LT(world.P("zoom").CG().Alpha(), 1.0f);
    // The opening would have ended two frames into this fade-out. Had its tweens gone on, the
    // scale would have reached 1 and the state Shown.
    world.Steps(3, Frame);
    EXPECT_EQ(world.Panel().Transform().LocalScale(), halfway);
    EXPECT_EQ(world.P("zoom").CG().Alpha(), 0.0f);
    EXPECT_EQ(world.P("zoom").CurrentState(), State::Hidden);  // the old show tweens never finish it
    EXPECT_EQ(world.closings.size(), 1u);
}

TEST(Popup, ZoomEndsShownWhenTheScaleReachesItsEnd)
{
    PopupWorld world;
    // The curve passes 1 at about t = 0.83. The four frames sample it at 0.3, 0.6, 0.9 and finally
    // 1.
    world.P("zoom").animCurve = [](float t) { return t < 1.0f ? 1.2f * t : 1.0f; };  // overshoots
    world.manager->Show("zoom");
    world.Steps(3, Frame);
    EXPECT_FLOAT_EQ(world.Panel().Transform().LocalScale().y, 0.9f);
    // A scale close to 1 does not end the opening; reaching the end of the duration does.
    EXPECT_EQ(world.P("zoom").CurrentState(), State::Showing);
    world.Step(Frame);
    EXPECT_EQ(world.Panel().Transform().LocalScale(), engine::Vec2(1.0f, 1.0f));
    EXPECT_EQ(world.P("zoom").CurrentState(), State::Shown);
}

TEST(Popup, CallbackThatOpensAnotherPopupLeavesOnlyTheNewOneOnTheStack)
{
    PopupWorld world;
    world.manager->Show("a", nullptr, [&](bool, const std::vector<std::any>*) {
        world.manager->Show("b", nullptr, world.Recorder("b"));
        // The callback runs inside Hide, before "a" is taken off the stack, so "b" lands on top of
        // it.
        EXPECT_EQ(world.Stack(), (std::vector<std::string>{"a", "b"}));  // above the closing one
    });
    world.Steps(4, Frame);
    world.P("a").Hide(false);
    // "a" has to be removed from beneath "b". Taking off the top entry would drop the popup that
    // has just been opened.
    EXPECT_EQ(world.Stack(), std::vector<std::string>{"b"});
    world.Steps(4, Frame);
    EXPECT_EQ(world.P("a").CurrentState(), State::Hidden);
    EXPECT_EQ(world.P("b").CurrentState(), State::Shown);
}

TEST(Popup, ZoomWithoutContainerFadesInAndSaysSo)
{
    PopupWorld world;
    // Cleared after the manager's setup, so the absence is noticed when the popup is shown.
    world.P("zoom").animContainer = nullptr;
    CapturingLogSink log;
    world.manager->Show("zoom");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "has no animContainer")) << log.Text();
    world.Steps(4, Frame);
    // The error does not stop the opening: the popup falls back to the fade and still ends shown.
    EXPECT_EQ(world.P("zoom").CurrentState(), State::Shown);
}

TEST(Popup, PopupAddedAfterCreationIsInitializedAtOnce)
{
    PopupWorld world;
    SceneObject* object = world.Canvas().CreateChild("late");
    auto* popup = object->AddComponent<RecordingPopup>();
    // Late popups go through the same setup as listed ones, so the object is inactive right after
    // this call and can be shown without waiting for a frame.
    world.manager->AddPopup("late", *popup);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(popup->CurrentState(), State::Hidden);
    world.manager->Show("late");
    EXPECT_EQ(popup->CurrentState(), State::Showing);
}

}  // namespace
