/*
 * Checks the shake, pulse and twist effects of UIElement by playing them on a stepped clock and
 * comparing the path the transform takes. Record steps the world one frame at a time and samples a
 * property after each step, and Turns reduces the samples to the points where the direction
 * changes. The expected lists therefore describe the swing itself and do not depend on how many
 * frames it takes.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/CanvasGroup.h"
#include "services/UIAnimation.h"
#include "services/UIElement.h"
#include "support/GameWorld.h"

using namespace services;

namespace {

using engine::SceneObject;

// One eighth is exact in binary, so the 0.25 s and 0.5 s durations below are exactly two and four
// frames, and the curves can be compared without a tolerance.
constexpr float Frame = 0.125f;

struct ElementWorld : testsupport::GameWorld {
    SceneObject* object = nullptr;
    UIElement* element = nullptr;

    ElementWorld()
    {
        object = Canvas().CreateChild("element");
        element = object->AddComponent<UIElement>();
    }
    // Runs until the given effect ends, recording the property each frame.
    template <typename Read, typename Running>
    std::vector<float> Record(Read read, Running running)
    {
        std::vector<float> seen;
        // The limit of 200 frames, 25 s of game time, ends the loop if an effect never stops.
        for (int i = 0; i < 200 && running(); ++i) {
            Step(Frame);
            seen.push_back(read());
        }
        Steps(4, Frame);  // the last tween after the routine
        seen.push_back(read());
        return seen;
    }
};

// Local extremes of a recorded curve, in order, then its final value when that is not the last
// extreme already.
std::vector<float> Turns(const std::vector<float>& values)
{
    std::vector<float> turns;
    for (std::size_t i = 1; i + 1 < values.size(); ++i) {
        // Strict on the left but not on the right, so a held extreme counts once: 50, 40, 40, 60
        // gives a dip at the first 40 and nothing at the second.
        const bool peak = values[i] > values[i - 1] && values[i] >= values[i + 1];
        const bool dip = values[i] < values[i - 1] && values[i] <= values[i + 1];
        if (peak || dip) {
            turns.push_back(values[i]);
        }
    }
    // Needs at least one value; Record always supplies one because it samples again after its
    // loop.
    if (turns.empty() || turns.back() != values.back()) {
        turns.push_back(values.back());
    }
    return turns;
}

TEST(UIElement, GroupControlIsFoundOrAddedOnceAndCached)
{
    ElementWorld world;
    auto* own = world.object->AddComponent<engine::CanvasGroup>();
    EXPECT_EQ(&world.element->CG(), own);

    SceneObject* other = world.Canvas().CreateChild("other");
    auto* element = other->AddComponent<UIElement>();
    // This object starts without a group, so the first CG() has to add one and the second must
    // return the same one.
    engine::CanvasGroup& added = element->CG();
    EXPECT_EQ(&element->CG(), &added);
    EXPECT_EQ(other->GetComponents<engine::CanvasGroup>().size(), 1u);
    EXPECT_EQ(&world.element->RectT(), &world.object->Transform());
}

TEST(UIElement, ShakeAlternatesLeftAndRightThenReturns)
{
    ElementWorld world;
    world.object->Transform().SetAnchoredPosition({50.0f, 0.0f});
    world.element->Shake(50.0f, 3, 10.0f, 0.25f);
    const std::vector<float> xs = world.Record([&] { return world.object->Transform().AnchoredPosition().x; },
                                               [&] { return world.element->IsShaking(); });
    // Three shakes give three extremes at 50 ± 10, then the rest position.
    EXPECT_EQ(Turns(xs), (std::vector<float>{40.0f, 60.0f, 40.0f, 50.0f}));
    EXPECT_FALSE(world.element->IsShaking());
    EXPECT_EQ(world.object->GetComponents<UIAnimation>().size(), 0u);
}

TEST(UIElement, PulseScalesUpAndBackEachTime)
{
    ElementWorld world;
    world.element->Pulse({1.0f, 2.0f}, 2, 1.5f, 0.5f);
    std::vector<float> ys;
    const std::vector<float> xs = world.Record(
        [&] {
            // Sampled inside the x reader so that both axes come from the same frames.
            ys.push_back(world.object->Transform().LocalScale().y);
            return world.object->Transform().LocalScale().x;
        },
        [&] { return world.element->IsPulsing(); });
    EXPECT_EQ(Turns(xs), (std::vector<float>{1.5f, 1.0f, 1.5f, 1.0f}));
    EXPECT_EQ(Turns(ys), (std::vector<float>{3.0f, 2.0f, 3.0f, 2.0f}));
}

TEST(UIElement, TwistSwingsBetweenTheForcesAndEndsUpright)
{
    ElementWorld world;
    world.element->Twist(3, 15.0f, 0.25f);
    const std::vector<float> angles = world.Record([&] { return world.object->Transform().LocalRotation(); },
                                                   [&] { return world.element->IsTwisting(); });
    // A count of 3 gives four extremes here, followed by the return to 0.
    EXPECT_EQ(Turns(angles), (std::vector<float>{-15.0f, 15.0f, -15.0f, 15.0f, 0.0f}));
}

TEST(UIElement, StartingAnEffectAgainReplacesTheRunningOne)
{
    ElementWorld world;
    world.element->Shake(0.0f, 8, 10.0f, 0.25f);
    // 0.375 s in, the eight-shake run is still under way when the single shake takes over.
    world.Steps(3, Frame);
    world.element->Shake(0.0f, 1, 10.0f, 0.25f);
    world.Steps(12, Frame);
    EXPECT_FALSE(world.element->IsShaking());
    EXPECT_FLOAT_EQ(world.object->Transform().AnchoredPosition().x, 0.0f);
}

}  // namespace
