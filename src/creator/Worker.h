#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace creator {

// The base of a long job that runs on a thread of its own.
//
// Threads: the owner (the thread that made the worker) and the job's thread. While the job
// runs, only the stop request, the finished flag and the progress value cross threads, the
// first two under stopLock, the third under progressLock (never both at once). The job's own
// fields are written by the job and read by the owner only after Stopped() has been seen
// true: setting and reading the flag under the same lock orders every write of the job before
// that read.
//
// A worker is started once. Its destructor requests a stop and waits for the thread; a job
// class whose job touches its own members must do the same in its destructor (StopAndJoin),
// before those members go.
class Worker {
public:
    Worker() = default;
    virtual ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    bool Stopping() const;
    bool Stopped() const;
    float Progress() const;

    // Starts a new thread whose body is Run and returns at once. A second call is a caller
    // error: logged, nothing happens.
    void StartWorker();
    // Any thread, any number of times: asks the job to end at its next test.
    void Stop();
    // The job's body: Begin, then DoWork while no stop is requested, then SetStopped, also when
    // Begin or DoWork raised an error (which is logged and kept in ThreadError). Runs on the
    // calling thread when called directly.
    void Run();
    // For a build without threads: runs the job on the calling thread a piece at a time. The
    // first call does Begin; every call then does DoWork while no stop is requested and
    // more() says there is time left (asked after each DoWork, so a call does at least one).
    // True once the job has ended (SetStopped done, errors handled as Run does). Not to be
    // mixed with StartWorker.
    bool RunPiece(const std::function<bool()>& more);
    // Waits until a started thread has ended; returns at once when none runs.
    void Join();
    void StopAndJoin();

    // An error that escaped Begin or DoWork, "" when none; read after Stopped.
    const std::string& ThreadError() const { return threadError; }

    // Raised once, on the job's thread, after the job has finished. Set it before StartWorker.
    std::function<void()> OnStopped;

protected:
    virtual void DoWork() = 0;
    virtual void Begin() = 0;
    virtual void SetStopped();
    void SetProgress(float value);
    // The stop request without taking stopLock, for a job's innermost loops (the creator's
    // solver asks at every level of its search): a copy that Stop sets with the locked flag.
    bool PeekStopping() const { return stopRequested.load(std::memory_order_acquire); }

private:
    mutable std::mutex stopLock;
    mutable std::mutex progressLock;
    bool stopping = false;
    bool stopped = false;
    std::atomic<bool> stopRequested{false};
    float progress = 0.0f;
    std::string threadError;
    bool started = false;  // owner's thread only
    bool begun = false;    // RunPiece only
    void EndRun();
    std::thread thread;
};

}  // namespace creator
