/*
 * Sends taps, presses and drags into a small scene and checks which object receives which pointer
 * call, and in what order. Probe components append a line to a shared journal when they are
 * called, and the tests compare that journal, or its first entry, with what routing should
 * produce. Events pushed by hand wait in the scene until a frame is stepped, so the journal is
 * read after the step. The x of 540 that recurs is the middle of a screen 1080 wide.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/PointerHandlers.h"
#include "engine/Text.h"

using namespace engine;

using enginetest::World;

namespace {

using Journal = std::vector<std::string>;

// Records every pointer call it gets as "object:Kind@x".
class PointerProbe : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    explicit PointerProbe(Journal& journal) : journal(journal) {}
    void OnPointerDown(const PointerEventData& d) override { Note("Down", d); }
    void OnPointerUp(const PointerEventData& d) override { Note("Up", d); }
    void OnPointerClick(const PointerEventData& d) override { Note("Click", d); }
    void OnBeginDrag(const PointerEventData& d) override { Note("BeginDrag", d); }
    void OnDrag(const PointerEventData& d) override { Note("Drag", d); }
    void OnEndDrag(const PointerEventData& d) override { Note("EndDrag", d); }

private:
    // The x is cut to a whole number so the entries compare as plain strings; y is left out, so a
    // test that moves the pointer has to move it sideways for the change to show.
    void Note(const char* kind, const PointerEventData& d)
    {
        journal.push_back(Owner().Name() + ":" + kind + "@" + std::to_string(static_cast<int>(d.position.x)));
    }
    // Held by reference so that several probes write into one list, which is what makes the order
    // of calls across objects visible. The list must still exist whenever an event is delivered.
    Journal& journal;
};

// Takes drags only, like the handle of a switch.
class DragOnly : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    explicit DragOnly(Journal& journal) : journal(journal) {}
    void OnBeginDrag(const PointerEventData&) override { journal.push_back(Owner().Name() + ":BeginDrag"); }
    void OnDrag(const PointerEventData&) override { journal.push_back(Owner().Name() + ":Drag"); }
    void OnEndDrag(const PointerEventData&) override { journal.push_back(Owner().Name() + ":EndDrag"); }

private:
    Journal& journal;
};

// A screen of two overlapping 400×400 panels: "back" below, "front" on top, both centred.
struct Stack : World {
    // Creation order matters: "front" is the later sibling and so lies over "back", which it
    // covers completely. Both carry a probe, so a tap that passes through the front panel shows up
    // as "back:" instead of vanishing.
    Stack()
    {
        canvas = Canvas();
        back = Box(canvas, "back", {400, 400});
        back->AddComponent<PointerProbe>(journal);
        front = Box(canvas, "front", {400, 400});
        front->AddComponent<PointerProbe>(journal);
        centre = front->Transform().WindowRect().Center();
        Step();
    }
    Journal journal;
    SceneObject* canvas = nullptr;
    SceneObject* back = nullptr;
    SceneObject* front = nullptr;
    Vec2 centre{};
};

}  // namespace

TEST(PointerRouting, TheTopmostTargetTakesTheTap)
{
    Stack s;
    s.TapAt(s.centre);
    EXPECT_EQ(s.journal, (Journal{"front:Down@540", "front:Up@540", "front:Click@540"}));
}

// Interactable and blocking are separate questions. Blocking decides whether the hit test sees the
// panel at all; interactable decides whether a panel that was hit reacts. With blocking on and
// interactable off the tap stops at the front panel and the journal stays empty, while with both
// off it goes on to the back panel.
TEST(PointerRouting, GroupsDecideWhatBlocksAndWhatReacts)
{
    struct Case {
        const char* name;
        bool interactable;
        bool blocksRaycasts;
        Journal expected;
    };
    const Case cases[] = {
        {"plain group", true, true, {"front:Down@540", "front:Up@540", "front:Click@540"}},
        {"not blocking: taps fall through", true, false, {"back:Down@540", "back:Up@540", "back:Click@540"}},
        {"not interactable: swallowed", false, true, {}},
        {"hidden number button: neither", false, false, {"back:Down@540", "back:Up@540", "back:Click@540"}},
    };
    for (const Case& c : cases) {
        // A new scene for each case, so neither the journal nor the group's flags carry over.
        Stack s;
        auto* group = s.front->AddComponent<CanvasGroup>();
        group->SetInteractable(c.interactable);
        group->SetBlocksRaycasts(c.blocksRaycasts);
        s.TapAt(s.centre);
        EXPECT_EQ(s.journal, c.expected) << c.name;
    }
}

TEST(PointerRouting, AGroupAboveAppliesToTheWholeSubtreeAndInactiveObjectsAreNotHit)
{
    Stack s;
    SceneObject* popup = s.canvas->CreateChild("popup");
    popup->Transform().SetFill();
    // Created after "front", this panel lies on top and would take the tap itself if the group on
    // its parent did not let it through.
    World::Box(popup, "panel", {400, 400})->AddComponent<PointerProbe>(s.journal);
    popup->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    s.TapAt(s.centre);
    EXPECT_EQ(s.journal.front(), "front:Down@540");

    s.journal.clear();
    // The popup still lets taps through, so with the front panel inactive the next candidate down
    // is "back".
    s.front->SetActive(false);
    s.TapAt(s.centre);
    EXPECT_EQ(s.journal.front(), "back:Down@540");
}

TEST(PointerRouting, ATapOnALabelPressesTheButtonAbove)
{
    World world;
    SceneObject* canvas = world.Canvas();
    SceneObject* buttonObject = World::Box(canvas, "button", {300, 120});
    auto* button = buttonObject->AddComponent<Button>();
    SceneObject* label = buttonObject->CreateChild("label");
    label->Transform().SetFill();
    label->AddComponent<Text>()->SetText("OK");
    int clicks = 0;
    button->AddListener([&] { ++clicks; });
    world.Step();

    // Confirms that the label really is what gets hit. Without this the test could pass with the
    // tap landing on the button directly, and the walk up to the parent would go untested.
    ASSERT_EQ(world.scene.Raycast(buttonObject->Transform().WindowRect().Center()), label);
    world.Tap(label);
    EXPECT_EQ(clicks, 1);

    // The two ways of disabling are tried one at a time: first the button's own flag with no group
    // present, then the group with the button's flag on again. The count has to stay at 1 through
    // both taps.
    button->SetInteractable(false);
    world.Tap(label);
    buttonObject->AddComponent<CanvasGroup>()->SetInteractable(false);
    button->SetInteractable(true);
    world.Tap(label);
    EXPECT_EQ(clicks, 1) << "neither its own flag nor a group above lets it click";
}

TEST(PointerRouting, ReleasingElsewhereDoesNotClick)
{
    Stack s;
    s.scene.PushEvent(Event::PointerDown(s.centre));
    // No move event is sent. The jump from the centre to x 10 is itself far enough to start a
    // drag, so BeginDrag and Drag are reported at the release position before Up. The front panel
    // spans x 340 to 740, so the release lands outside it and no Click follows.
    s.scene.PushEvent(Event::PointerUp({10, 10}));
    s.Step();
    EXPECT_EQ(s.journal,
              (Journal{"front:Down@540", "front:BeginDrag@10", "front:Drag@10", "front:Up@10", "front:EndDrag@10"}));
}

// Press and drag look for their handlers separately, each starting at the object that was hit.
// When they end up on different objects the press is cut short; when they end up on the same one,
// it survives the drag.
TEST(PointerRouting, DragsGoToTheDragHandlerAndEndTheButtonPress)
{
    World world;
    Journal journal;
    SceneObject* canvas = world.Canvas();
    SceneObject* track = World::Box(canvas, "track", {600, 100});
    track->AddComponent<PointerProbe>(journal);
    SceneObject* handle = World::Box(track, "handle", {100, 100});
    handle->AddComponent<DragOnly>(journal);
    const Vec2 centre = handle->Transform().WindowRect().Center();
    world.Step();

    // Pressing the handle: the track takes down/up/click, the handle the drag.
    world.scene.PushEvent(Event::PointerDown(centre));
    world.scene.PushEvent(Event::PointerMove(centre + Vec2{5, 0}));  // below the threshold
    // At 40 pixels the drag starts on the handle, and the track gets its Up at 580 straight after
    // BeginDrag, before the first Drag. The real release then brings only EndDrag.
    world.scene.PushEvent(Event::PointerMove(centre + Vec2{40, 0}));
    world.scene.PushEvent(Event::PointerUp(centre + Vec2{40, 0}));
    world.Step();
    EXPECT_EQ(journal, (Journal{"track:Down@540", "handle:BeginDrag", "track:Up@580", "handle:Drag", "handle:EndDrag"}))
        << "the press ends when another object takes the drag; no click";

    // Pressing the track itself: one object handles everything, and still clicks.
    journal.clear();
    // The handle covers x 490 to 590 and the track 240 to 840, so 740 is on the track but clear of
    // the handle. The move to 760 stays on the track, which is why a Click still follows the Up.
    const Vec2 onTrack = centre + Vec2{200, 0};
    world.scene.PushEvent(Event::PointerDown(onTrack));
    world.scene.PushEvent(Event::PointerMove(onTrack + Vec2{20, 0}));
    world.scene.PushEvent(Event::PointerUp(onTrack + Vec2{20, 0}));
    world.Step();
    EXPECT_EQ(journal, (Journal{"track:Down@740", "track:BeginDrag@760", "track:Drag@760", "track:Up@760",
                                "track:Click@760", "track:EndDrag@760"}));
}

TEST(PointerRouting, AHitWithoutHandlersSwallowsTheTap)
{
    Stack s;
    World::Box(s.canvas, "decoration", {400, 400});  // an image on top, no handler
    s.TapAt(s.centre);
    EXPECT_TRUE(s.journal.empty());

    // Once the image is no raycast target the hit test passes over it and the panel below gets the
    // tap.
    s.scene.Find("Canvas/decoration")->GetComponent<Image>()->SetRaycastTarget(false);
    s.TapAt(s.centre);
    EXPECT_EQ(s.journal.front(), "front:Down@540");
}
