/*
 * Tests a toggle switch by feeding pointer events into a simulated world and reading back handle
 * position, colours, caption alpha and raised changes. Build must come first in a test: it creates
 * the switch, runs one frame so it activates, and then empties the change record. After that,
 * tests call the switch directly, tap it, or use Drag to spread a gesture over several frames. The
 * handle's x is the common measure: +100 is on, -100 is off, and colours and captions follow the
 * position in between.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Image.h"
#include "engine/Text.h"
#include "support/GameWorld.h"
#include "ui/ToggleSlider.h"
#include "ui/ToggleSliderHandle.h"

using namespace ui;

namespace {

// The two colours share their blue value and differ in red and green, so those two channels are
// what tells on, off and a mix apart.
const engine::Color kOn = engine::Color::FromRgb(0x3366CC);
const engine::Color kOff = engine::Color::FromRgb(0xCCCCCC);

// Compares with a small tolerance because blended channels are floats and may miss the expected
// value by a rounding error. Alpha is checked as well.
void ExpectColor(engine::Color actual, engine::Color expected)
{
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

// A 300×100 switch in the middle of the canvas: slide area 200 wide (travel ±100), an
// 80×80 handle, captions; every OnValueChanged recorded from before its first activation.
class Toggle : public ::testing::Test {
protected:
    void Build(bool followsMouse, float animSpeed = 0.2f)
    {
        engine::SceneObject* root = world.Canvas().CreateChild("toggle");
        root->Transform().SetFixed({0.5f, 0.5f}, {300, 100});
        root->AddComponent<engine::Image>();
        toggle = root->AddComponent<ToggleSlider>();
        engine::SceneObject* area = root->CreateChild("area");
        area->Transform().SetFixed({0.5f, 0.5f}, {200, 100});
        engine::SceneObject* handle = area->CreateChild("handle");
        handle->Transform().SetFixed({0.5f, 0.5f}, {80, 80});
        handle->AddComponent<ToggleSliderHandle>();
        toggle->handle = handle;
        toggle->handleSlideArea = area;
        toggle->handleColorElement = handle->AddComponent<engine::Image>();
        toggle->handleOnColor = kOn;
        toggle->handleOffColor = kOff;
        toggle->onText = Caption(*root, "on");
        toggle->offText = Caption(*root, "off");
        toggle->handleFollowsMouse = followsMouse;
        toggle->handleAnimSpeed = animSpeed;
        // Attached before the first step, so changes raised during activation reach the record and
        // are then removed by the clear below. Tests therefore see just what they caused
        // themselves.
        toggle->OnValueChanged.push_back([this](bool on) { changes.push_back(on); });
        world.Step();
        changes.clear();
    }

    static engine::Text* Caption(engine::SceneObject& parent, const char* name)
    {
        engine::SceneObject* object = parent.CreateChild(name);
        auto* text = object->AddComponent<engine::Text>();
        // Keeps the captions from taking presses meant for the switch beneath them.
        text->SetRaycastTarget(false);
        text->SetColor(engine::Color::FromRgb(0x222222));
        return text;
    }

    // Measured from the centre of the slide area, the same scale that At() takes, so a pointer at
    // 40 and a handle at 40 coincide.
    float HandleX() const { return toggle->handle->Transform().AnchoredPosition().x; }
    // A window pixel at slide-area x (canvas scale 1, canvas centre 540, 960).
    static engine::Vec2 At(float x) { return {540.0f + x, 960.0f}; }
    // Each event gets its own frame, with a stop halfway: Drag(-20, 40, false) presses at -20,
    // moves to 10, then to 40. With release false the pointer stays down, so a test can look at
    // the switch in mid-drag and must send the PointerUp itself if it needs one.
    void Drag(float fromX, float toX, bool release)
    {
        world.Scene().PushEvent(engine::Event::PointerDown(At(fromX)));
        world.Step();
        world.Scene().PushEvent(engine::Event::PointerMove(At((fromX + toX) / 2)));
        world.Step();
        world.Scene().PushEvent(engine::Event::PointerMove(At(toX)));
        world.Step();
        if (release) {
            world.Scene().PushEvent(engine::Event::PointerUp(At(toX)));
            world.Step();
        }
    }

    testsupport::GameWorld world;
    ToggleSlider* toggle = nullptr;
    std::vector<bool> changes;
};

TEST_F(Toggle, FirstActivationAppliesTheDefaultAndSetToggleAlwaysRaises)
{
    toggle = nullptr;
    Build(false);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(HandleX(), 100.0f);
    ExpectColor(toggle->handleColorElement->GetColor(), kOn);
    EXPECT_EQ(toggle->onText->GetColor().a, 1.0f);
    EXPECT_EQ(toggle->offText->GetColor().a, 0.0f);

    // The switch is already on, yet the call still raises an event; listeners cannot take an event
    // as proof that the value differs.
    toggle->SetToggle(true, false);
    EXPECT_EQ(changes, std::vector<bool>{true});
}

TEST_F(Toggle, WithoutAnimationToggleJumpsAndRecoloursInTheSameCall)
{
    Build(false, 0.0f);
    // No frame runs between this call and the checks, so position, colour and caption must be
    // final when it returns.
    toggle->Toggle();
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(HandleX(), -100.0f);
    ExpectColor(toggle->handleColorElement->GetColor(), kOff);
    EXPECT_EQ(toggle->offText->GetColor().a, 1.0f);
    EXPECT_EQ(changes, std::vector<bool>{false});
}

TEST_F(Toggle, ATapSwitchesByTheSidePressed)
{
    Build(false);
    world.TapAt(At(60));  // on the "on" side of a switch that is on
    EXPECT_TRUE(changes.empty());
    world.TapAt(At(-60));
    EXPECT_EQ(changes, std::vector<bool>{false});
    EXPECT_TRUE(toggle->IsHandleAnimating());
    // Longer than the 0.2 given as the animation setting, so the handle has arrived and stopped.
    world.RunFor(0.3f);
    EXPECT_FALSE(toggle->IsHandleAnimating());
    EXPECT_EQ(HandleX(), -100.0f);
    ExpectColor(toggle->handleColorElement->GetColor(), kOff);
    world.TapAt(At(0));  // the exact centre counts as off
    EXPECT_EQ(changes, std::vector<bool>{false});
}

TEST_F(Toggle, AFollowingHandleDecidesOnRelease)
{
    Build(true);
    // The press at -20 misses the handle, which is 80 wide around +100 and so covers 60 to 140.
    // That makes this a drag of the switch, and the handle moves to the pointer.
    Drag(-20, 40, false);
    EXPECT_EQ(HandleX(), 40.0f);
    EXPECT_TRUE(changes.empty());
    world.Scene().PushEvent(engine::Event::PointerUp(At(40)));
    world.Step();
    // Released on the side it already is: stays at the release point, nothing raised.
    EXPECT_EQ(HandleX(), 40.0f);
    EXPECT_TRUE(changes.empty());

    // The handle now rests at 40 and covers 0 to 80, so -10 misses it again. The pointer ends at
    // -150, beyond the travel, and the release on the off side raises one change.
    Drag(-10, -150, true);
    EXPECT_EQ(changes, std::vector<bool>{false});
    // The slide starts at the release point (clamped to the end), not at the far end.
    world.RunFor(0.3f);
    EXPECT_EQ(HandleX(), -100.0f);
    EXPECT_FALSE(toggle->IsOn());
}

TEST_F(Toggle, ColoursAndCaptionsFollowTheHandleDuringADrag)
{
    Build(true);
    Drag(-30, 0, false);
    EXPECT_EQ(HandleX(), 0.0f);
    // At x = 0 the handle is halfway along its travel: (0 + 100) / 200 = 0.5. The same fraction
    // mixes the colours and sets the "on" caption's alpha, while the "off" caption gets 1 - 0.5.
    ExpectColor(toggle->handleColorElement->GetColor(), engine::Color::Lerp(kOff, kOn, 0.5f));
    EXPECT_NEAR(toggle->onText->GetColor().a, 0.5f, 1e-5f);
    EXPECT_NEAR(toggle->offText->GetColor().a, 0.5f, 1e-5f);
    EXPECT_EQ(toggle->onText->GetColor().r, engine::Color::FromRgb(0x222222).r);  // hue kept
}

TEST_F(Toggle, ADragStartingOnTheHandleIsNotADragOfTheSwitch)
{
    Build(true);
    // The handle sits at +100; a press there that moves belongs to the handle's drag.
    Drag(100, 20, true);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_FALSE(toggle->IsHandleMoving());
}

}  // namespace
