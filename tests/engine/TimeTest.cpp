/*
 * Checks the stopwatch, the scene's frame and wall-clock time, and the building of objects from
 * templates, using a clock that moves only when told to.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "core/CapturingLogSink.h"
#include "core/Stopwatch.h"
#include "engine/Template.h"

using namespace core;
using namespace engine;

using enginetest::World;

TEST(Time, StopwatchCountsOnlyWhileRunning)
{
    FakeClock clock;
    Stopwatch watch(clock);
    // Time before the first start does not count, and neither do the 10 seconds between Stop and
    // the second Start. The total is 1.5 + 0.25 = 1.75.
    clock.Advance(5);
    EXPECT_EQ(watch.ElapsedSeconds(), 0.0);
    watch.Start();
    clock.Advance(1.5);
    watch.Stop();
    clock.Advance(10);
    watch.Start();
    clock.Advance(0.25);
    EXPECT_DOUBLE_EQ(watch.ElapsedSeconds(), 1.75);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 1750);
    // Restart drops the 1.75 seconds and leaves the watch running, so no Start is needed.
    watch.Restart();
    clock.Advance(1);
    EXPECT_DOUBLE_EQ(watch.ElapsedSeconds(), 1.0);
}

TEST(Time, FrameTimeAndLocalTimeComeFromTheSceneAndItsClock)
{
    World world;
    const auto start = world.scene.GetTime().Now();
    world.Step(0.25f);
    world.Step(0.5f);
    // DeltaTime is the length of the last frame alone, while TimeSinceStart adds up both.
    EXPECT_FLOAT_EQ(world.scene.GetTime().DeltaTime(), 0.5f);
    EXPECT_DOUBLE_EQ(world.scene.GetTime().TimeSinceStart(), 0.75);
    EXPECT_EQ(world.scene.GetTime().FrameCount(), 2u);
    EXPECT_EQ(world.scene.GetTime().Now() - start, std::chrono::milliseconds(750));

    // 200 days after the epoch is 20 July 1970 at midnight UTC; a zone offset can shift the day
    // but not the year.
    world.backend.Clock().SetWallNow(std::chrono::system_clock::from_time_t(0) + std::chrono::hours(24 * 200));
    const LocalDateTime local = world.scene.GetTime().LocalNow();
    EXPECT_EQ(local.year, 1970);
    EXPECT_TRUE(local.month == 7 || local.month == 8) << "day 200 of 1970 in any time zone";
}

TEST(Templates, EveryCloneIsBuiltFreshAndWakesInTheScene)
{
    class Marker : public Component {
    public:
        bool awake = false;

    protected:
        void Awake() override { awake = true; }
    };
    int builds = 0;
    // The builder runs again for each instance, so objects made from one template share no
    // children or components.
    const Template cell("cell", [&] {
        ++builds;
        auto root = SceneObject::Create("cell");
        root->AddComponent<Marker>();
        root->CreateChild("label");
        return root;
    });
    World world;
    SceneObject* first = world.scene.Instantiate(cell);
    // The second argument is the parent, which puts this instance under the first one.
    SceneObject* second = world.scene.Instantiate(cell, first);
    EXPECT_EQ(builds, 2);
    EXPECT_NE(first, second);
    EXPECT_TRUE(second->GetComponent<Marker>()->awake);
    EXPECT_EQ(second->Parent(), first);
    EXPECT_NE(first->Find("label"), second->Find("label"));

    // Installed only now, so the two errors counted are those of the template without a builder
    // and of the builder that returns null.
    CapturingLogSink log;
    EXPECT_EQ(world.scene.Instantiate(Template()), nullptr);
    EXPECT_EQ(world.scene.Instantiate(Template("broken", [] { return std::unique_ptr<SceneObject>(); })), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}
