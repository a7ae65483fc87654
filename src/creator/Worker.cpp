/*
 * Runs a job, Begin once and then DoWork repeatedly, until a stop is requested or an error is
 * thrown. StartWorker drives it on its own thread through Run; RunPiece drives it in slices on the
 * caller's thread. Both finish in EndRun, which logs an error, marks the worker stopped and calls
 * OnStopped.
 */
#include "creator/Worker.h"

#include <exception>

#include "core/Log.h"

namespace creator {

using namespace core;

// The derived part is already destroyed here, so a derived class whose DoWork uses its own members
// must join in its own destructor.
Worker::~Worker()
{
    StopAndJoin();
}

bool Worker::Stopping() const
{
    const std::lock_guard<std::mutex> lock(stopLock);
    return stopping;
}

bool Worker::Stopped() const
{
    const std::lock_guard<std::mutex> lock(stopLock);
    return stopped;
}

float Worker::Progress() const
{
    const std::lock_guard<std::mutex> lock(progressLock);
    return progress;
}

void Worker::SetProgress(float value)
{
    const std::lock_guard<std::mutex> lock(progressLock);
    progress = value;
}

void Worker::StartWorker()
{
    // Assigning over a joinable std::thread would end the process. RunPiece sets started too, so
    // StartWorker is refused after it.
    if (started) {
        Log::Error("[Worker] StartWorker() : The worker has already been started");
        return;
    }
    started = true;
    thread = std::thread([this] { Run(); });
}

void Worker::Stop()
{
    const std::lock_guard<std::mutex> lock(stopLock);
    stopping = true;
    stopRequested.store(true, std::memory_order_release);
}

void Worker::Run()
{
    // An error must not leave the thread body: in C++ that ends the process. The worker still
    // finishes, so whoever waits for it is called back.
    try {
        Begin();
        while (!Stopping()) {
            DoWork();
        }
    } catch (const std::exception& error) {
        threadError = error.what();
    } catch (...) {
        threadError = "unknown error";
    }
    EndRun();
}

bool Worker::RunPiece(const std::function<bool()>& more)
{
    if (Stopped()) {
        return true;
    }
    started = true;
    try {
        if (!begun) {
            begun = true;
            Begin();
        }
        // Unless a stop is pending, each call does at least one DoWork, even when more is empty or
        // returns false.
        do {
            if (Stopping()) {
                break;
            }
            DoWork();
        } while (!Stopping() && more && more());
    } catch (const std::exception& error) {
        threadError = error.what();
    } catch (...) {
        threadError = "unknown error";
    }
    if (!Stopping() && threadError.empty()) {
        return false;
    }
    EndRun();
    return true;
}

void Worker::EndRun()
{
    if (!threadError.empty()) {
        Log::Error("[Worker] Run() : The job ended with an error: {0}", threadError);
    }
    SetStopped();
}

void Worker::SetStopped()
{
    {
        // The lock is released before the callback, so OnStopped can call Stopped or Stop without
        // deadlock and finds stopped already true.
        const std::lock_guard<std::mutex> lock(stopLock);
        stopped = true;
    }
    if (!OnStopped) {
        return;
    }
    try {
        OnStopped();
    } catch (const std::exception& error) {
        Log::Error("[Worker] SetStopped() : OnStopped raised an error: {0}", error.what());
    } catch (...) {
        Log::Error("[Worker] SetStopped() : OnStopped raised an error");
    }
}

void Worker::Join()
{
    // A thread cannot join itself, so a call made from OnStopped on the worker thread returns at
    // once.
    if (thread.joinable() && thread.get_id() != std::this_thread::get_id()) {
        thread.join();
    }
}

void Worker::StopAndJoin()
{
    Stop();
    Join();
}

}  // namespace creator
