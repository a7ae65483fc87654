#pragma once

#include <any>
#include <deque>
#include <functional>
#include <mutex>

#include "engine/Component.h"

namespace engine {
class Backend;
}

namespace services {

// A queue of callbacks that any thread may fill and that the main thread empties once per
// frame, in the order queued. CreateInstance must have run on the main thread first.
//
//   InvokeOnMainThread::CreateInstance();                       // main thread, once
//   InvokeOnMainThread::Action([](std::any arg) { ... }, 42);   // any thread
//
// The main thread holds the queue's lock while it runs the callbacks, so a thread that
// queues meanwhile waits; a callback may queue another (the lock is re-entrant), which then
// runs in the same frame. Queuing wakes an idle frame loop.
class InvokeOnMainThread : public engine::Component {
public:
    using Callback = std::function<void(std::any arg)>;

    // Main thread: makes the one instance (a top-level "InvokeOnMainThread" object in the
    // current scene) when there is none or it was destroyed.
    static void CreateInstance();
    // Any thread. Without an instance the action is dropped with an error.
    static void Action(Callback action, std::any arg);
    static bool HasInstance();

    void Init();
    void QueueAction(Callback action, std::any arg);

protected:
    void Update(float deltaSeconds) override;
    void OnDestroy() override;

private:
    static std::recursive_mutex& LockObj();
    static InvokeOnMainThread*& LiveInstance();

    std::deque<Callback> actions;
    std::deque<std::any> args;
    engine::Backend* backend = nullptr;
};

}  // namespace services
