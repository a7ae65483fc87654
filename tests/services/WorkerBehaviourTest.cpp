/*
 * Drives background jobs and queued actions through a headless scene and checks when, on which
 * thread and how often their callbacks run. One small job spins on its own thread until the test
 * opens its gate; the other counts to a goal and is run in pieces between frames. The threaded
 * tests keep one order: start the job, release it, join its thread, then step the world, because
 * the callback comes from a frame and not from the job's thread. The action tests queue through a
 * static entry point and step the world to see the queue run.
 */
#include <any>
#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/CapturingLogSink.h"
#include "creator/Worker.h"
#include "services/InvokeOnMainThread.h"
#include "services/WorkerBehaviour.h"
#include "support/GameWorld.h"

using namespace core;
using namespace creator;
using namespace services;

namespace {

using testsupport::GameWorld;

// A job that works until the test releases it, then leaves a result and stops itself.
class GatedWorker : public Worker {
public:
    explicit GatedWorker(bool fail = false) : fail(fail) {}
    ~GatedWorker() override
    {
        // The gate opens before the join because DoWork looks at nothing else while it waits:
        // joining an unreleased job, say after a failed ASSERT, would hang. Joining in this
        // destructor also ends the thread while the members it uses still exist.
        Release();
        StopAndJoin();
    }

    void Release() { released = true; }
    int result = 0;

protected:
    void Begin() override {}
    void DoWork() override
    {
        while (!released) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A failing job throws here, so its result stays 0 and it never reaches its own Stop.
        if (fail) {
            throw std::runtime_error("the job broke");
        }
        result = 42;
        Stop();
    }

private:
    // Atomic because the test's thread sets it while the job's thread polls it.
    std::atomic<bool> released{false};
    bool fail;
};

// After the join the thread's OnStopped has run and everything it wrote is visible here.
void WaitUntilFinished(Worker& worker)
{
    worker.Join();
    // A failed ASSERT returns only from this helper; the calling test is marked failed but goes
    // on.
    ASSERT_TRUE(worker.Stopped());
}

TEST(WorkerBehaviour, CallsBackOnceOnTheMainThreadThenRemovesItsObject)
{
    GameWorld world;
    auto job = std::make_shared<GatedWorker>();
    int calls = 0;
    int seenResult = 0;
    std::thread::id callbackThread;
    bool ownHandlerRan = false;
    job->OnStopped = [&ownHandlerRan] { ownHandlerRan = true; };
    WorkerBehaviour* behaviour = WorkerBehaviour::StartWorker(job, [&](Worker& done) {
        ++calls;
        callbackThread = std::this_thread::get_id();
        seenResult = static_cast<GatedWorker&>(done).result;
    });
    ASSERT_NE(behaviour, nullptr);
    EXPECT_EQ(behaviour->Owner().Name(), "worker");
    // A Ref turns false once its object is destroyed, so the test can ask about the object later
    // without touching freed memory.
    engine::Ref<engine::SceneObject> object = &behaviour->Owner();

    world.Steps(3);
    EXPECT_EQ(calls, 0) << "still working";
    // Read before the release, since the job's thread may wake the loop at any moment after it.
    const std::size_t wakesBefore = world.Backend().WakeCount();
    job->Release();
    WaitUntilFinished(*job);
    EXPECT_TRUE(ownHandlerRan) << "the job's own OnStopped still runs";
    EXPECT_GT(world.Backend().WakeCount(), wakesBefore) << "an idle frame loop is woken";

    world.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_EQ(seenResult, 42);
    EXPECT_FALSE(object) << "its object is gone at the end of that frame";
    world.Steps(3);
    EXPECT_EQ(calls, 1);
}

TEST(WorkerBehaviour, AFailedJobStillCallsBack)
{
    GameWorld world;
    CapturingLogSink log;
    auto job = std::make_shared<GatedWorker>(true);
    int calls = 0;
    WorkerBehaviour::StartWorker(job, [&](Worker&) { ++calls; });
    job->Release();
    WaitUntilFinished(*job);
    world.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(job->ThreadError(), "the job broke");
}

// A job that counts to a goal, one step a DoWork, as the creator makes one attempt a DoWork.
class CountingJob : public Worker {
public:
    explicit CountingJob(int goal, bool fail = false) : goal(goal), fail(fail) {}
    ~CountingJob() override { StopAndJoin(); }
    int begins = 0;
    int steps = 0;

protected:
    void Begin() override { ++begins; }
    void DoWork() override
    {
        // Tested before the increment: a failing job makes two steps and throws in its third
        // DoWork, with steps still at 2.
        if (fail && steps == 2) {
            throw std::runtime_error("the job broke");
        }
        if (++steps == goal) {
            Stop();
        }
    }

private:
    int goal;
    bool fail;
};

TEST(WorkerBehaviour, InPiecesTheJobRunsBetweenFramesOnTheMainThreadToItsEndOrError)
{
    for (const bool fail : {false, true}) {
        SCOPED_TRACE(fail);
        GameWorld world;
        CapturingLogSink log;
        auto job = std::make_shared<CountingJob>(100000, fail);
        int calls = 0;
        std::thread::id callbackThread;
        WorkerBehaviour* behaviour = WorkerBehaviour::StartWorker(
            job,
            [&](Worker&) {
                ++calls;
                callbackThread = std::this_thread::get_id();
            },
            true);
        ASSERT_NE(behaviour, nullptr);
        EXPECT_TRUE(behaviour->RunsInPieces());
        int frames = 0;
        // The cap turns a job that never calls back into a failed check on `calls` instead of an
        // endless loop.
        for (; frames < 100000 && calls == 0; ++frames) {
            world.Step();
        }
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(callbackThread, std::this_thread::get_id());
        EXPECT_EQ(job->begins, 1);
        EXPECT_TRUE(job->Stopped());
        EXPECT_EQ(job->steps, fail ? 2 : 100000);
        EXPECT_EQ(job->ThreadError(), fail ? "the job broke" : "");
        // A finished job's later pieces do nothing.
        EXPECT_TRUE(job->RunPiece([] { return true; }));
        EXPECT_EQ(job->begins, 1);
    }
}

TEST(WorkerBehaviour, KeepsTheWorkerAliveAfterTheCallerDropsIt)
{
    GameWorld world;
    auto job = std::make_shared<GatedWorker>();
    std::weak_ptr<GatedWorker> watch = job;
    // Taken before the move, which leaves `job` null. The reference stays valid only as long as
    // the behaviour holds the worker, so it is not used after the frame that delivers the
    // callback.
    GatedWorker& running = *job;
    int calls = 0;
    WorkerBehaviour::StartWorker(std::move(job), [&](Worker&) { ++calls; });
    running.Release();
    WaitUntilFinished(running);
    world.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(watch.expired()) << "released after the callback";
}

TEST(InvokeOnMainThread, RunsActionsFromOtherThreadsInQueueOrderNextFrame)
{
    GameWorld world;
    InvokeOnMainThread::CreateInstance();
    // The second call must find the first instance and add nothing.
    InvokeOnMainThread::CreateInstance();
    EXPECT_EQ(world.Scene().FindAll<InvokeOnMainThread>().size(), 1u);

    std::vector<std::string> ran;
    std::vector<std::thread::id> threads;
    // The vectors need no lock as long as actions run on the main thread alone, which is what the
    // test checks. any_cast wants the exact stored type, hence std::string("first") below and not
    // a bare literal.
    auto record = [&](std::any arg) {
        ran.push_back(std::any_cast<std::string>(arg));
        threads.push_back(std::this_thread::get_id());
    };
    const std::size_t wakesBefore = world.Backend().WakeCount();
    std::thread first([&] { InvokeOnMainThread::Action(record, std::string("first")); });
    // Joined before the second thread starts, so the queue order is certain.
    first.join();
    std::thread second([&] { InvokeOnMainThread::Action(record, std::string("second")); });
    second.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs off the main thread";
    EXPECT_GE(world.Backend().WakeCount(), wakesBefore + 2);

    world.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    for (std::thread::id id : threads) {
        EXPECT_EQ(id, std::this_thread::get_id());
    }
    world.Step();
    EXPECT_EQ(ran.size(), 2u) << "each runs once";
}

TEST(InvokeOnMainThread, AnActionQueuedByAnActionRunsInTheSameFrame)
{
    GameWorld world;
    InvokeOnMainThread::CreateInstance();
    std::vector<int> ran;
    InvokeOnMainThread::Action(
        [&](std::any) {
            ran.push_back(1);
            // Queued while the queue is being run; {1, 2} after a single Step shows that the
            // running pass picks it up.
            InvokeOnMainThread::Action([&](std::any arg) { ran.push_back(std::any_cast<int>(arg)); }, 2);
        },
        {});
    world.Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST(InvokeOnMainThread, WithoutAnInstanceTheActionIsDroppedWithAnError)
{
    CapturingLogSink log;
    {
        GameWorld world;
        InvokeOnMainThread::CreateInstance();
        ASSERT_TRUE(InvokeOnMainThread::HasInstance());
    }
    EXPECT_FALSE(InvokeOnMainThread::HasInstance()) << "gone with its scene";
    bool ran = false;
    InvokeOnMainThread::Action([&](std::any) { ran = true; }, {});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[InvokeOnMainThread] Action : There is no instance")) << log.Text();

    // A fresh world with its own instance shows that the action was dropped and not kept for
    // later.
    GameWorld next;
    InvokeOnMainThread::CreateInstance();
    next.Step();
    EXPECT_FALSE(ran);
}

TEST(InvokeOnMainThread, AnActionThatThrowsIsDroppedAndTheRestRun)
{
    GameWorld world;
    CapturingLogSink log;
    InvokeOnMainThread::CreateInstance();
    int calls = 0;
    InvokeOnMainThread::Action(
        [&](std::any arg) {
            // Counted before the cast throws std::bad_any_cast, so a retry in the second frame
            // would bring the total to 3.
            ++calls;
            (void)std::any_cast<int>(arg);
        },
        std::string("not an int"));
    InvokeOnMainThread::Action([&](std::any) { ++calls; }, {});
    world.Step();
    world.Step();
    EXPECT_EQ(calls, 2) << "the failing one is not retried every frame";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "raised an error and is dropped")) << log.Text();
}

}  // namespace
