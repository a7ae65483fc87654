#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class RectTransform;
class Scene;
class SceneObject;

// Base of everything attached to a scene object. The engine calls the hooks below; a
// component never calls them itself (EnsureStarted is the one sanctioned exception).
//
// Lifecycle, for one component:
//   Awake       once, when the component is in a scene: at AddComponent on an object that is
//               already in one, else when its tree is attached (Scene::Add / Instantiate /
//               AddChild under a scene object), parents before children, components in order.
//               Runs whether or not the object is active ("when the component is created").
//   OnEnable    after Awake and whenever the component becomes active-and-enabled (object
//               active in hierarchy and Enabled()); OnDisable when it stops being so.
//   Start       once, before the first Update, in the first frame in which it is
//               active-and-enabled (start of Scene::Tick, tree order); or earlier through
//               EnsureStarted.
//   Update      every Scene::Tick while active-and-enabled, in tree order.
//   OnApplicationPause(true/false)   when the application is paused / resumed (all awake
//               components, active or not).
//   OnApplicationQuit   once, on the orderly quit path (Scene::Shutdown), before destruction.
//   OnDestroy   once, when destroyed: at the end of the frame after Destroy(), or when the
//               scene is torn down; children before parents. Only for awoken components.
//
// Callbacks may change the tree freely (create, reparent, activate, destroy): the scene walks
// snapshots and destruction is deferred, so no object disappears during a frame.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    // The object this component sits on. Valid from AddComponent on, for the component's life.
    SceneObject& Owner() const { return *owner; }
    const std::string& Name() const;
    // The owner's rectangle (every scene object has one).
    RectTransform& Transform() const;
    // The scene the owner is in, or nullptr while its tree is not attached to one.
    Scene* GetScene() const;

    // Unity-style shortcut for Owner().GetComponent<T>().
    template <typename T>
    T* GetComponent() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Owner active in hierarchy, component enabled, and not waiting to be destroyed.
    bool IsActiveAndEnabled() const;
    bool IsAwake() const { return awoken; }
    bool IsStarted() const { return started; }
    bool IsDestroyPending() const { return destroyPending; }

    // Runs Start now when it has not run yet and the component is awake (active or not).
    // For a parent that must have a child set up before it writes into it.
    void EnsureStarted();

    // Starts a routine owned by this component (see Routine). Logs a warning and returns an
    // empty handle when the component is not in a scene or its object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    // Stops the routine and empties the handle; nothing when it is empty or finished.
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();
    bool IsRoutineRunning(const RoutineHandle& handle) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float deltaSeconds) { (void)deltaSeconds; }
    virtual void OnDisable() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Scene;

    SceneObject* owner = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool destroyPending = false;
    // Whether OnEnable has run without a matching OnDisable.
    bool enabledNotified = false;
    bool destroyNotified = false;
};

}  // namespace engine
