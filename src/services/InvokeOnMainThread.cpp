/*
 * Callbacks travel from any thread to the main thread here. Action finds the live component,
 * QueueAction appends the callback and its argument to two parallel queues and wakes the backend,
 * and Update runs them in order. CreateInstance has to come first, on the main thread, because
 * actions sent without an instance are logged and dropped. A single lock guards the instance
 * pointer and both queues.
 */
#include "services/InvokeOnMainThread.h"

#include <exception>
#include <utility>

#include "core/Log.h"
#include "engine/Backend.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace services {

using namespace core;

// The lock must be recursive: Action holds it while QueueAction takes it again, CreateInstance
// does the same with Init, and a callback run by Update may itself call Action. A plain mutex
// would deadlock there.
std::recursive_mutex& InvokeOnMainThread::LockObj()
{
    static std::recursive_mutex lock;
    return lock;
}

// The instance as other threads see it: read and written only under LockObj, cleared when
// the component is destroyed.
InvokeOnMainThread*& InvokeOnMainThread::LiveInstance()
{
    static InvokeOnMainThread* instance = nullptr;
    return instance;
}

// A repeated call keeps the existing instance and its queued actions.
void InvokeOnMainThread::CreateInstance()
{
    const std::lock_guard<std::recursive_mutex> lock(LockObj());
    if (LiveInstance() != nullptr) {
        return;
    }
    engine::Scene* scene = engine::Scene::Current();
    if (scene == nullptr) {
        Log::Error("[InvokeOnMainThread] CreateInstance : There is no scene to create the instance in");
        return;
    }
    // The engine has one scene for the life of the process, so the object survives every
    // "scene change" by staying top-level in it.
    auto* instance = scene->CreateObject("InvokeOnMainThread")->AddComponent<InvokeOnMainThread>();
    instance->backend = &scene->GetBackend();
    instance->Init();
    LiveInstance() = instance;
}

bool InvokeOnMainThread::HasInstance()
{
    const std::lock_guard<std::recursive_mutex> lock(LockObj());
    return LiveInstance() != nullptr;
}

void InvokeOnMainThread::Action(Callback action, std::any arg)
{
    const std::lock_guard<std::recursive_mutex> lock(LockObj());
    InvokeOnMainThread* instance = LiveInstance();
    if (instance == nullptr) {
        Log::Error(
            "[InvokeOnMainThread] Action : There is no instance; call CreateInstance on the main thread first. "
            "The action is dropped");
        return;
    }
    instance->QueueAction(std::move(action), std::move(arg));
}

void InvokeOnMainThread::Init()
{
    const std::lock_guard<std::recursive_mutex> lock(LockObj());
    actions.clear();
    args.clear();
}

void InvokeOnMainThread::QueueAction(Callback action, std::any arg)
{
    const std::lock_guard<std::recursive_mutex> lock(LockObj());
    actions.push_back(std::move(action));
    args.push_back(std::move(arg));
    // The frame loop may be asleep, and without a wake the action would wait until something else
    // caused a frame.
    if (backend != nullptr) {
        backend->Wake();
    }
}

void InvokeOnMainThread::Update(float deltaSeconds)
{
    (void)deltaSeconds;
    const std::lock_guard<std::recursive_mutex> lock(LockObj());
    // Actions queued by a running callback are run in this same pass. The lock is held throughout,
    // so other threads calling Action wait until the pass ends, and callbacks should be short.
    while (!actions.empty()) {
        // Copies: a running callback may queue more, which grows the queues.
        const Callback action = actions.front();
        const std::any arg = args.front();
        try {
            if (action) {
                action(arg);
            }
        } catch (const std::exception& error) {
            Log::Error("[InvokeOnMainThread] A queued action raised an error and is dropped: {0}", error.what());
        } catch (...) {
            Log::Error("[InvokeOnMainThread] A queued action raised an error and is dropped");
        }
        // Both queues are popped together, after a failed callback too, so each action stays
        // paired with its own argument and a failing one is not run again.
        actions.pop_front();
        args.pop_front();
    }
}

void InvokeOnMainThread::OnDestroy()
{
    const std::lock_guard<std::recursive_mutex> lock(LockObj());
    // Only the registered instance clears the pointer, after which CreateInstance can make a new
    // one.
    if (LiveInstance() == this) {
        LiveInstance() = nullptr;
    }
}

}  // namespace services
