/*
 * Runs step-by-step routines on a component and checks when their actions fire, counted in frames.
 * Starting a routine runs its actions up to the first wait at once; after that it advances when
 * the scene is stepped. A routine belongs to the component that started it, and ends early when
 * that component or its object stops being active or goes away. The tests give the routines
 * references to local variables and watch those for progress.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "core/CapturingLogSink.h"

using namespace core;
using namespace engine;

using enginetest::World;

namespace {

// Adds nothing of its own; the tests just need a concrete component to start routines on.
class Host : public Component {};

struct RoutineWorld : World {
    RoutineWorld()
    {
        object = scene.CreateObject("host");
        host = object->AddComponent<Host>();
    }
    // Frames of 1/60 s until `done` or the limit; returns the frames run.
    int FramesUntil(const bool& done, int limit = 1000)
    {
        int frames = 0;
        // The flag is a reference, so an action that runs inside Step can end the loop. The limit
        // keeps a routine that does not finish from hanging the test; the count returned is then
        // the limit.
        while (!done && frames < limit) {
            Step(1.0f / 60.0f);
            ++frames;
        }
        return frames;
    }
    SceneObject* object = nullptr;
    Host* host = nullptr;
};

}  // namespace

TEST(Routine, RunsLeadingActionsAtOnceAndWaitsGameSeconds)
{
    RoutineWorld world;
    std::vector<std::string> steps;
    bool done = false;
    world.host->StartRoutine(Routine()
                                 .Then([&] { steps.push_back("first"); })
                                 .Wait(0.5f)
                                 .Then([&] { steps.push_back("after 0.5"); })
                                 .Wait(0.25f)
                                 .Then([&] { done = true; }));
    // No frame has been stepped yet, so "first" can only have come from StartRoutine itself.
    EXPECT_EQ(steps, (std::vector<std::string>{"first"}));
    EXPECT_EQ(world.FramesUntil(done), 45) << "30 frames, then 15 more, at 60 fps";
    EXPECT_EQ(steps.back(), "after 0.5");
}

TEST(Routine, WaitsOfZeroAndWaitFrameResumeInTheNextFrame)
{
    RoutineWorld world;
    int count = 0;
    // A wait of zero still gives up the current frame, so the first count does not happen inside
    // StartRoutine. Each of the two waits costs one step.
    world.host->StartRoutine(Routine().Wait(0).Then([&] { ++count; }).WaitFrame().Then([&] { ++count; }));
    EXPECT_EQ(count, 0);
    world.Step();
    EXPECT_EQ(count, 1);
    world.Step();
    EXPECT_EQ(count, 2);
}

TEST(Routine, WaitUntilChecksOncePerFrame)
{
    RoutineWorld world;
    bool open = false;
    bool passed = false;
    world.host->StartRoutine(Routine().WaitUntil([&] { return open; }).Then([&] { passed = true; }));
    world.Step();
    EXPECT_FALSE(passed);
    // Setting the flag does not resume anything by itself; the condition is looked at again in the
    // next step.
    open = true;
    world.Step();
    EXPECT_TRUE(passed);
}

TEST(Routine, StopsOnRequestOnDeactivationAndOnDestruction)
{
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing and get the world
        // and the handle as arguments.
        void (*end)(RoutineWorld&, RoutineHandle&);
    };
    const Case cases[] = {
        {"stopped", [](RoutineWorld& w, RoutineHandle& h) { w.host->StopRoutine(h); }},
        {"stop all", [](RoutineWorld& w, RoutineHandle&) { w.host->StopAllRoutines(); }},
        {"object deactivated", [](RoutineWorld& w, RoutineHandle&) { w.object->SetActive(false); }},
        {"parent deactivated",
         [](RoutineWorld& w, RoutineHandle&) {
             SceneObject* parent = w.scene.CreateObject("parent");
             w.object->SetParent(parent);
             parent->SetActive(false);
         }},
        {"component destroyed", [](RoutineWorld& w, RoutineHandle&) { Destroy(w.host); }},
    };
    for (const Case& c : cases) {
        RoutineWorld world;
        bool fired = false;
        RoutineHandle handle = world.host->StartRoutine(Routine().Wait(0.1f).Then([&] { fired = true; }));
        ASSERT_TRUE(world.host->IsRoutineRunning(handle)) << c.name;
        // One frame goes by first, so the routine is ended in the middle of its wait and not
        // before it began.
        world.Step();
        c.end(world, handle);
        // Switching the object back on must not revive the routine. In the parent case this
        // changes nothing, since the object's own flag was not cleared and the parent stays off.
        world.object->SetActive(true);
        for (int i = 0; i < 20; ++i) {
            world.Step();
        }
        EXPECT_FALSE(fired) << c.name;
    }
}

TEST(Routine, AnActionMayStartTheNextRoutine)
{
    RoutineWorld world;
    int rounds = 0;
    bool done = false;
    // Needs a named std::function because the lambda passes itself on. It captures itself by
    // reference, so it has to outlive the routines that call it.
    std::function<void()> again = [&] {
        if (++rounds == 3) {
            done = true;
            return;
        }
        // Starts a routine while the scene is still running the previous one. Each 0.1 s wait
        // takes 6 frames at 60 fps, and the third call sets the flag instead of starting another.
        world.host->StartRoutine(Routine().Wait(0.1f).Then(again));
    };
    world.host->StartRoutine(Routine().Wait(0.1f).Then(again));
    EXPECT_EQ(world.FramesUntil(done), 18) << "three waits of 6 frames each";
}

TEST(Routine, RefusesToStartOnAnInactiveObject)
{
    CapturingLogSink log;
    RoutineWorld world;
    world.object->SetActive(false);
    bool ran = false;
    // The routine begins with an action, which would run at once if the start were accepted, so
    // the flag shows that it was refused entirely.
    const RoutineHandle handle = world.host->StartRoutine(Routine().Then([&] { ran = true; }));
    EXPECT_FALSE(handle.IsSet());
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "inactive"));
}

TEST(Routine, KeepsTheFrameLoopAwakeWhileRunning)
{
    RoutineWorld world;
    // Lets the new scene settle, so that the idle check below holds and the later change can only
    // come from the routine.
    world.Step();
    world.Step();
    EXPECT_FALSE(world.scene.WantsFrames()) << "idle";
    world.host->StartRoutine(Routine().Wait(1.0f));
    EXPECT_TRUE(world.scene.WantsFrames());
}
