/*
 * Runs jobs on real threads and checks how they start, stop, fail and hand back results.
 * CountingWorker counts its Begin and DoWork calls in atomics, so a test can watch the job while
 * it runs; the last two tests drive SudokuCreatorWorker through the same base interface. Options
 * and callbacks are set before StartWorker, because the worker thread reads them without a lock.
 * Final results are read after WaitStopped has returned true; the last test does so without a join
 * and so relies on the stopped flag alone to publish them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "core/CapturingLogSink.h"
#include "creator/SudokuCreatorWorker.h"
#include "creator/Worker.h"

using namespace core;
using namespace creator;

namespace {

using namespace std::chrono_literals;

// Waits (bounded, so that a hang fails instead of blocking the suite) until the worker says it
// has finished.
bool WaitStopped(const Worker& worker)
{
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!worker.Stopped()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// A job that does nothing but count its calls, with two switches that make it end itself or throw.
class CountingWorker final : public Worker {
public:
    // The join belongs in this destructor: by the time the base destructor runs, the counters and
    // overrides are gone, and a live thread would still be using them.
    ~CountingWorker() override { StopAndJoin(); }

    std::atomic<int> begins{0};
    std::atomic<int> works{0};
    int stopAfter = -1;  // DoWork calls before the job stops itself; -1: never
    // A plain field like stopAfter, so set it before StartWorker and leave it alone while the job
    // runs.
    bool throwInWork = false;

    void Report(float value) { SetProgress(value); }

protected:
    void Begin() override { ++begins; }
    void DoWork() override
    {
        // The incremented value is used, so the first call sees 1 and stopAfter = 1 ends the job
        // within its first DoWork.
        const int done = ++works;
        // Stored before the throw and the stop below, so the progress matches the call count
        // however the job ends.
        SetProgress(static_cast<float>(done));
        if (throwInWork) {
            throw std::runtime_error("job failed");
        }
        if (done == stopAfter) {
            Stop();
        }
        std::this_thread::yield();
    }
};

TEST(Worker, StopBeforeStartRunsBeginOnlyAndStillFinishes)
{
    CountingWorker worker;
    std::atomic<int> stoppedCalls{0};
    worker.OnStopped = [&] { ++stoppedCalls; };
    // The request has to survive the later start: Begin still runs once, but the loop is left
    // before its first DoWork.
    worker.Stop();
    worker.StartWorker();
    ASSERT_TRUE(WaitStopped(worker));
    // After the join the callback is surely over, whether it ran before or after the stopped flag
    // was set.
    worker.Join();
    EXPECT_EQ(worker.begins, 1);
    EXPECT_EQ(worker.works, 0);
    EXPECT_EQ(stoppedCalls, 1);
}

TEST(Worker, StopFromAnotherThreadEndsTheLoopAndRaisesOnStoppedOnce)
{
    CountingWorker worker;
    std::atomic<int> stoppedCalls{0};
    std::atomic<bool> calledOnWorkerThread{false};
    const std::thread::id owner = std::this_thread::get_id();
    worker.OnStopped = [&] {
        calledOnWorkerThread = std::this_thread::get_id() != owner;
        ++stoppedCalls;
    };
    worker.StartWorker();
    // Waiting for 50 calls makes sure that the stop hits a loop in full swing, not one about to
    // begin.
    while (worker.works < 50) {
        EXPECT_FALSE(worker.Stopped());
        (void)worker.Progress();
        std::this_thread::yield();
    }
    EXPECT_FALSE(worker.Stopping());
    worker.Stop();
    // A repeated stop must be harmless and must not raise OnStopped a second time.
    worker.Stop();
    EXPECT_TRUE(worker.Stopping());
    ASSERT_TRUE(WaitStopped(worker));
    worker.Join();
    EXPECT_EQ(stoppedCalls, 1);
    EXPECT_TRUE(calledOnWorkerThread);
    // Each DoWork stores its own count as progress, so once the thread has ended the last stored
    // value equals the number of calls.
    EXPECT_EQ(worker.Progress(), static_cast<float>(worker.works.load()));
}

TEST(Worker, AnErrorInTheJobStillFinishesTheWorker)
{
    // Declared before the worker and so destroyed after it, which keeps the sink alive for
    // anything the thread logs.
    CapturingLogSink log;
    CountingWorker worker;
    worker.throwInWork = true;
    std::atomic<int> stoppedCalls{0};
    worker.OnStopped = [&] { ++stoppedCalls; };
    worker.StartWorker();
    ASSERT_TRUE(WaitStopped(worker));
    worker.Join();
    EXPECT_EQ(stoppedCalls, 1);
    // An exception that left the thread function would end the whole process, so the base class
    // has to catch it, keep its text and still raise OnStopped.
    EXPECT_EQ(worker.ThreadError(), "job failed");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "job failed"));
}

TEST(Worker, AJobThatStopsItselfRunsOnceAndCannotBeStartedTwice)
{
    CapturingLogSink log;
    CountingWorker worker;
    worker.stopAfter = 1;
    worker.StartWorker();
    // The one-call job may or may not be over by now; the second start has to be refused in both
    // cases.
    worker.StartWorker();
    ASSERT_TRUE(WaitStopped(worker));
    worker.Join();
    EXPECT_EQ(worker.begins, 1);
    EXPECT_EQ(worker.works, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Worker] StartWorker() : The worker has already been started"));
}

// One false flag per strategy, so that a run neither rejects nor requires a strategy.
std::vector<bool> NoStrategies()
{
    return std::vector<bool>(StrategyCount, false);
}

TEST(SudokuCreatorWorkerThreads, StopEndsARunThatCanNeverAcceptWithoutError)
{
    struct StopCase {
        const char* name;
        int boxRows;
        int boxCols;
        int clues;
        bool force;
        float timeout;
    };
    // An exact count no 9 x 9 puzzle reaches; a 16 x 16 minimal puzzle (a long uniqueness
    // search); and a time limit no fill meets.
    for (const StopCase& test : {StopCase{"clue count out of reach", 3, 3, 8, true, 0.0f},
                                 StopCase{"long uniqueness search", 4, 4, 0, false, 0.0f},
                                 StopCase{"fill out of time", 3, 3, 0, false, 1e-9f}}) {
        SudokuCreatorWorker worker;
        worker.SetBoxRows(test.boxRows);
        worker.SetBoxCols(test.boxCols);
        worker.SetDesiredNumClues(test.clues);
        worker.SetForceNumClues(test.force);
        worker.SetRestartTimeout(test.timeout);
        worker.SetRejectedStrategies(NoStrategies());
        worker.SetRequiredStrategies(NoStrategies());
        worker.SetSeed(1);
        std::atomic<bool> stopped{false};
        worker.OnStopped = [&] { stopped = true; };
        worker.StartWorker();
        // A second attempt can only start once the first has been given up, so its failure is
        // already counted. The 4 x 4 box case waits for one attempt only, as its first search may
        // go on for long.
        while (worker.AttemptsStarted() < 2 && !(test.boxRows == 4 && worker.AttemptsStarted() >= 1)) {
            std::this_thread::sleep_for(1ms);
        }
        // Gives the run time to get deep into its work, so the stop has to interrupt a search and
        // not just the gap between attempts.
        std::this_thread::sleep_for(20ms);
        worker.Stop();
        ASSERT_TRUE(WaitStopped(worker)) << test.name;
        worker.Join();
        EXPECT_TRUE(stopped) << test.name;
        EXPECT_FALSE(worker.Error().has_value()) << test.name;
        EXPECT_FALSE(worker.Accepted()) << test.name;
        // At least one attempt has ended by now, and in this case and the next one the matching
        // counter must show why.
        if (test.force) {
            EXPECT_GE(worker.Stats().clueTargetMissed, 1) << test.name;
        }
        if (test.timeout > 0.0f) {
            EXPECT_GE(worker.Stats().fullGridGiveUps, 1) << test.name;
        }
    }
}

TEST(SudokuCreatorWorkerThreads, ResultsReadAfterStoppedMatchARunOnTheCallingThread)
{
    const auto configure = [](SudokuCreatorWorker& worker) {
        worker.SetBoxRows(3);
        worker.SetBoxCols(3);
        worker.SetDesiredNumClues(0);
        worker.SetRejectedStrategies(NoStrategies());
        worker.SetRequiredStrategies(NoStrategies());
        // Both workers get the same seed, which is what makes their boards comparable.
        worker.SetSeed(9);
    };
    SudokuCreatorWorker threaded;
    configure(threaded);
    threaded.StartWorker();
    ASSERT_TRUE(WaitStopped(threaded));
    SudokuCreatorWorker direct;
    configure(direct);
    // Does the whole job on the calling thread, as the reference for the threaded result.
    direct.Run();
    ASSERT_TRUE(threaded.Accepted());
    EXPECT_EQ(threaded.GetWorkingBoard()->UnSolvedState(), direct.GetWorkingBoard()->UnSolvedState());
}

}  // namespace
