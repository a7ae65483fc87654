/*
 * Steps UI animations frame by frame and compares the animated property with values worked out by
 * hand. TweenWorld supplies a box with an image, and the tests obtain animations either from the
 * factory functions, whose components remove themselves at the end, or by adding the component
 * directly, in which case it stays. An animation does nothing until Play, and then each world step
 * advances it and writes its value. The cases cover easing, looping, delays, stopping, reuse of a
 * component and missing targets.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/CapturingLogSink.h"
#include "core/Easing.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "services/UIAnimation.h"
#include "support/GameWorld.h"

using namespace core;
using namespace services;

namespace {

using Type = UIAnimation::Type;
using Style = UIAnimation::Style;
using LoopType = UIAnimation::LoopType;
using engine::Color;
using engine::SceneObject;

// Binary-exact frame step, so expected values are exact.
constexpr float Frame = 0.25f;

struct TweenWorld : testsupport::GameWorld {
    SceneObject* box = nullptr;
    engine::Image* image = nullptr;

    TweenWorld()
    {
        box = Canvas().CreateChild("box");
        // Gives the box a known size, so the width and height animations have something to change.
        box->Transform().SetFixed({0.5f, 0.5f}, {200.0f, 100.0f});
        image = box->AddComponent<engine::Image>();
    }
    // Read from the transform on each call, so it shows what the last step wrote.
    float X() const { return box->Transform().AnchoredPosition().x; }
    std::size_t AnimationCount() const { return box->GetComponents<UIAnimation>().size(); }
};

TEST(Easing, Formulas)
{
    struct Case {
        float t, easeIn, easeOut;
    };
    // Easing in is the cube of t, and easing out is its mirror, 1 - (1 - t)^3. For t = 0.25 that
    // is 0.015625 and 1 - 0.75^3 = 0.578125.
    const Case cases[] = {
        {0.0f, 0.0f, 0.0f}, {0.5f, 0.125f, 0.875f}, {0.25f, 0.015625f, 0.578125f}, {1.0f, 1.0f, 1.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Utilities::EaseIn(c.t), c.easeIn) << c.t;
        EXPECT_FLOAT_EQ(Utilities::EaseOut(c.t), c.easeOut) << c.t;
    }
}

TEST(UIAnimation, LerpFractionByStyleClampsTimeAtTheDuration)
{
    TweenWorld world;
    // Never played: GetLerpT depends only on the duration, the style and the time passed to it, so
    // it can be called directly.
    UIAnimation* animation = UIAnimation::PositionX(*world.box, 100.0f, 2.0f);
    struct Case {
        Style style;
        float time, expected;
    };
    // The duration is 2 s, so time 0.5 is a fraction of 0.25 and time 3 is held at 1. Easing
    // applies after that: time 1 is 0.5, and eased in it is 0.125.
    const Case cases[] = {
        {Style::Linear, 0.5f, 0.25f},  {Style::Linear, 3.0f, 1.0f},
        {Style::EaseIn, 1.0f, 0.125f}, {Style::EaseOut, 1.0f, 0.875f},
        {Style::EaseIn, 5.0f, 1.0f},   {Style::Custom, 1.0f, 0.5f},  // unset curve: linear
    };
    for (const Case& c : cases) {
        animation->style = c.style;
        EXPECT_FLOAT_EQ(animation->GetLerpT(c.time), c.expected) << static_cast<int>(c.style) << " at " << c.time;
    }
    // With no duration the fraction must be 1 even at time 0, where a plain division would be 0 /
    // 0.
    animation->duration = 0.0f;
    EXPECT_FLOAT_EQ(animation->GetLerpT(0.0f), 1.0f);
}

TEST(UIAnimation, OneShotRunsToTheEndThenReportsOnceAndRemovesItself)
{
    TweenWorld world;
    int finished = 0;
    SceneObject* reported = nullptr;
    // With two values before the duration, the first is the start and the second the end.
    UIAnimation* animation = UIAnimation::PositionX(*world.box, 0.0f, 100.0f, 1.0f);
    animation->OnAnimationFinished = [&](SceneObject& object) {
        ++finished;
        reported = &object;
    };
    animation->Play();
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        world.Step(Frame);
        seen.push_back(world.X());
    }
    // The first step already advances by a full frame, so the sequence begins at 25 and the end
    // value arrives in the fourth frame, at exactly 1 s.
    EXPECT_EQ(seen, (std::vector<float>{25.0f, 50.0f, 75.0f, 100.0f}));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(reported, world.box);
    EXPECT_EQ(world.AnimationCount(), 0u) << "factory animations remove themselves";
    // Further frames show that the callback does not fire again after the end.
    world.Steps(2, Frame);
    EXPECT_EQ(finished, 1);
}

TEST(UIAnimation, ZeroDurationAppliesTheEndValueOnTheFirstFrame)
{
    TweenWorld world;
    UIAnimation* animation = UIAnimation::ScaleY(*world.box, 3.0f, 0.0f);
    // Playing alone does not make the change here; the end value is checked after the first frame.
    animation->Play();
    world.Step(Frame);
    EXPECT_EQ(world.box->Transform().LocalScale(), (engine::Vec2{1.0f, 3.0f})) << "x kept";
    EXPECT_EQ(world.AnimationCount(), 0u);
}

TEST(UIAnimation, EveryNumericTypeWritesItsProperty)
{
    TweenWorld world;
    auto* group = world.box->AddComponent<engine::CanvasGroup>();
    // Neither coordinate is zero, so the check below can show that animating y leaves x at 1.
    world.box->Transform().SetAnchoredPosition({1.0f, 2.0f});
    // The animations run on one box in the same frame, and each must write only its own part:
    // scaling x to 2 leaves y at 1, and moving y leaves x alone.
    UIAnimation::PositionY(*world.box, 40.0f, 0.0f)->Play();
    UIAnimation::ScaleX(*world.box, 2.0f, 0.0f)->Play();
    UIAnimation::RotationZ(*world.box, 30.0f, 0.0f)->Play();
    UIAnimation::Width(*world.box, 300.0f, 0.0f)->Play();
    UIAnimation::Height(*world.box, 50.0f, 0.0f)->Play();
    UIAnimation::Alpha(*group, 0.25f, 0.0f)->Play();
    world.Step(Frame);
    const engine::RectTransform& rect = world.box->Transform();
    EXPECT_EQ(rect.AnchoredPosition(), (engine::Vec2{1.0f, 40.0f}));
    EXPECT_EQ(rect.LocalScale(), (engine::Vec2{2.0f, 1.0f}));
    EXPECT_FLOAT_EQ(rect.LocalRotation(), 30.0f);
    EXPECT_EQ(rect.SizeDelta(), (engine::Vec2{300.0f, 50.0f}));
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);
}

TEST(UIAnimation, RepeatStartsOverAndNeverFinishes)
{
    TweenWorld world;
    int finished = 0;
    UIAnimation* animation = UIAnimation::PositionX(*world.box, 0.0f, 100.0f, 1.0f);
    animation->loopType = LoopType::Repeat;
    animation->OnAnimationFinished = [&](SceneObject&) { ++finished; };
    animation->Play();
    world.Steps(4, Frame);
    EXPECT_FLOAT_EQ(world.X(), 100.0f);
    // Time 1.25 wraps to 0.25, giving 25. The end value 100 was still shown for one frame before
    // the restart.
    world.Step(Frame);
    EXPECT_FLOAT_EQ(world.X(), 25.0f);
    // Two more full rounds, so a finish reported at the end of any round would be counted.
    world.Steps(8, Frame);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(world.AnimationCount(), 1u);
    EXPECT_TRUE(animation->IsPlaying());
}

TEST(UIAnimation, ReverseRunsBackAndForthWithTheSameEasing)
{
    TweenWorld world;
    UIAnimation* animation = UIAnimation::PositionX(*world.box, 0.0f, 1.0f, 1.0f);
    animation->style = Style::EaseIn;
    animation->loopType = LoopType::Reverse;
    animation->Play();
    // The way back swaps the end points and eases in again, so its first frame is 1 - 0.25^3.
    // Running the first half backwards in time would give 0.75^3 = 0.421875 there instead.
    const float expected[] = {0.015625f,        0.125f, 0.421875f,        1.0f,  // 0 -> 1 eased in
                              1.0f - 0.015625f, 0.875f, 1.0f - 0.421875f, 0.0f,  // 1 -> 0 eased in
                              0.015625f};
    for (float value : expected) {
        world.Step(Frame);
        EXPECT_FLOAT_EQ(world.X(), value);
    }
}

TEST(UIAnimation, CustomCurveOvershootsNumbersButNotColours)
{
    TweenWorld world;
    // Rises to 1.2 at t = 0.5 and then falls back to 1.2 - 0.4 * 0.5 = 1 at the end.
    const auto overshoot = [](float t) { return t <= 0.5f ? 2.4f * t : 1.2f - 0.4f * (t - 0.5f); };
    UIAnimation* move = UIAnimation::PositionX(*world.box, 0.0f, 100.0f, 1.0f);
    move->style = Style::Custom;
    move->animationCurve = overshoot;
    move->Play();
    UIAnimation* tint = UIAnimation::Color(*world.image, Color(0, 0, 0, 1), Color(1, 1, 1, 1), 1.0f);
    tint->style = Style::Custom;
    tint->animationCurve = overshoot;
    tint->Play();
    world.Steps(2, Frame);
    // Half-way the curve gives 1.2, which moves the box past its target to 120. The same 1.2 on
    // the colour is held at 1.
    EXPECT_FLOAT_EQ(world.X(), 120.0f);
    EXPECT_EQ(world.image->GetColor(), Color(1, 1, 1, 1)) << "colour blend is clamped";
}

TEST(UIAnimation, StartDelayWaitsGameTimeAndStopDoesNotCancelIt)
{
    TweenWorld world;
    UIAnimation* animation = UIAnimation::PositionX(*world.box, 20.0f, 100.0f, 1.0f);
    animation->startDelay = 0.5f;
    // Makes Play write the start value at once instead of leaving the box where it is until the
    // delay is over.
    animation->startOnFirstFrame = true;
    animation->Play();
    EXPECT_FLOAT_EQ(world.X(), 20.0f) << "first-frame rule applies the start value at once";
    // Called while the start is still pending, so there is no running animation to halt and the
    // delayed start goes ahead.
    animation->Stop();
    // These two frames use up the 0.5 s delay, so the box is still at its start value. The next
    // frame is the first to move it: 20 + 0.25 * 80 = 40.
    world.Steps(2, Frame);
    EXPECT_FLOAT_EQ(world.X(), 20.0f);
    EXPECT_TRUE(animation->IsPlaying()) << "the delayed start happened despite Stop";
    world.Step(Frame);
    EXPECT_FLOAT_EQ(world.X(), 40.0f);
}

TEST(UIAnimation, StopHaltsARunningAnimation)
{
    TweenWorld world;
    UIAnimation* animation = UIAnimation::PositionX(*world.box, 0.0f, 100.0f, 1.0f);
    animation->Play();
    world.Step(Frame);
    animation->Stop();
    // Without the stop, these three frames would have carried the box from 25 to 100.
    world.Steps(3, Frame);
    EXPECT_FLOAT_EQ(world.X(), 25.0f);
}

TEST(UIAnimation, SecondFactoryCallOnTheSamePropertyReusesTheComponentAndTheNewTargetWins)
{
    TweenWorld world;
    UIAnimation* first = UIAnimation::PositionX(*world.box, 100.0f, 1.0f);
    first->style = Style::EaseOut;
    first->Play();
    world.Step(Frame);
    // Called while the first animation is still running and on the same property, so it retargets
    // that component rather than adding a second one that would write the same x.
    UIAnimation* second = UIAnimation::PositionX(*world.box, -100.0f, 1.0f);
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->style, Style::EaseOut) << "settings carry over";
    second->Play();
    world.Steps(4, Frame);
    // After a full second the fraction is 1 in any style, so the carried-over easing does not
    // affect this value.
    EXPECT_FLOAT_EQ(world.X(), -100.0f);
    EXPECT_EQ(world.AnimationCount(), 0u);

    // Other properties get their own component.
    UIAnimation::PositionX(*world.box, 1.0f, 1.0f);
    UIAnimation::PositionY(*world.box, 1.0f, 1.0f);
    EXPECT_EQ(world.AnimationCount(), 2u);
}

TEST(UIAnimation, MissingTargetsLogAndDoNotPlay)
{
    TweenWorld world;
    CapturingLogSink log;
    // Has no image, text or canvas group, so colour and alpha animations find nothing to write to.
    SceneObject* bare = world.Canvas().CreateChild("bare");
    // Added directly rather than through a factory, because the colour and alpha factories take
    // the target itself and could not leave it out.
    auto* tint = bare->AddComponent<UIAnimation>();
    tint->type = Type::Color;
    tint->Play();
    EXPECT_FALSE(tint->IsPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[UIAnimation] Cannot play Color animation on bare")) << log.Text();

    auto* fade = bare->AddComponent<UIAnimation>();
    fade->type = Type::Alpha;
    fade->Play();
    EXPECT_FALSE(fade->IsPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[UIAnimation] Cannot play Alpha animation on bare")) << log.Text();

    auto* spin = bare->AddComponent<UIAnimation>();
    spin->type = Type::RotationZ;
    spin->Play();
    EXPECT_TRUE(spin->IsPlaying()) << "rotation needs nothing";
}

TEST(UIAnimation, ColourFromTheCurrentColour)
{
    TweenWorld world;
    world.image->SetColor(Color(0, 0, 0, 1));
    // Without a start value the blend begins at the current colour, here black. Two frames are
    // half of the second, which gives half of each target channel.
    UIAnimation::Color(*world.image, Color(1, 0.5f, 0, 1), 1.0f)->Play();
    world.Steps(2, Frame);
    EXPECT_EQ(world.image->GetColor(), Color(0.5f, 0.25f, 0, 1));
}

TEST(UIAnimation, SwapTextFadesOutSwapsAndFadesInKeepingTheLabelsColour)
{
    TweenWorld world;
    SceneObject* object = world.Canvas().CreateChild("label");
    auto* label = object->AddComponent<engine::Text>();
    label->SetText("old");
    label->SetColor(Color(0.2f, 0.4f, 0.6f, 1));
    // The 0.5 s are split evenly: one frame to fade the old text out and the same time again to
    // fade the new one in.
    UIAnimation::SwapText(*label, "new", 0.5f);

    world.Step(Frame);
    EXPECT_EQ(label->GetText(), "new") << "swapped when the fade-out ends, at half the duration";
    EXPECT_FLOAT_EQ(label->GetColor().a, 0.0f);
    // Half of the 0.25 s fade-in, so the alpha is the eased-out value for 0.5, which is 0.875.
    world.Step(0.125f);
    EXPECT_FLOAT_EQ(label->GetColor().a, 0.875f) << "eased out";
    world.Step(0.125f);
    EXPECT_EQ(label->GetColor(), Color(0.2f, 0.4f, 0.6f, 1));
    // One more frame leaves time for the fade components to be removed before they are counted.
    world.Step(Frame);
    EXPECT_EQ(object->GetComponents<UIAnimation>().size(), 0u);
}

TEST(UIAnimation, SceneAnimationsByIdAndPlayOnStart)
{
    TweenWorld world;
    // Adds the component directly and sets its fields by hand, the way a scene would, so these
    // animations do not remove themselves.
    auto add = [&](const std::string& id, Type type, float to) {
        auto* animation = world.box->AddComponent<UIAnimation>();
        animation->id = id;
        animation->type = type;
        animation->toValue = to;
        animation->duration = 1.0f;
        return animation;
    };
    UIAnimation* showX = add("show", Type::PositionX, 100.0f);
    UIAnimation* showY = add("show", Type::PositionY, 50.0f);
    UIAnimation* hide = add("hide", Type::ScaleX, 0.0f);
    // Set before the first step, which is when the animation begins without a call to Play.
    hide->playOnStart = true;

    // The result follows the order in which the components were added.
    EXPECT_EQ(UIAnimation::GetAnimationsById(*world.box, "show"), (std::vector<UIAnimation*>{showX, showY}));
    EXPECT_EQ(UIAnimation::GetAnimation(*world.box, Type::ScaleX), hide);
    EXPECT_EQ(UIAnimation::GetAnimation(*world.box, Type::Width), nullptr);
    EXPECT_TRUE(UIAnimation::GetAnimationsById(*world.box, "Show").empty()) << "ids are case-sensitive";

    UIAnimation::PlayAllById(*world.box, "show");
    world.Step(Frame);
    EXPECT_TRUE(hide->IsPlaying()) << "playOnStart";
    UIAnimation::StopAllById(*world.box, "show");
    // Enough frames for "hide" to run out its second, while x stays at the 25 it had when "show"
    // was stopped; unstopped it would have reached 100.
    world.Steps(4, Frame);
    EXPECT_FLOAT_EQ(world.X(), 25.0f);
    EXPECT_EQ(world.AnimationCount(), 3u) << "scene animations stay after finishing";

    UIAnimation::DestroyAllAnimations(*world.box);
    // The components are marked as destroyed at once, but the count is only taken after the next
    // step.
    EXPECT_TRUE(showX->IsDestroyed());
    world.Step(Frame);
    EXPECT_EQ(world.AnimationCount(), 0u);
}

}  // namespace
