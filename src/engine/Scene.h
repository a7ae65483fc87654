#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Event.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/PointerEventData.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Time.h"

namespace engine {

class Backend;
class LayoutGroup;
class RoutineRunner;
class PointerRouter;

// The loaded scene: the object tree, the frame step, time, input, files and the backend it
// draws to. One scene runs at a time per process (Scene::Current is the newest alive), but
// tests may make and drop many in turn; everything a destroyed scene held reads as none
// through Ref afterwards.
//
// A frame (Tick(dt)):
//   1. pause / resume events of the frame take effect (OnApplicationPause);
//   2. time advances by dt (by 0 while paused);
//   3. Start for components that are active-and-enabled and not started (tree order);
//   4. the other queued events: pointer routing (see PointerHandlers.h), keys into Input,
//      quit requests;
//   5. Update of every active-and-enabled, started component (tree order, snapshot taken
//      before the first call: components added during the walk first update next frame);
//   6. routines advance;
//   7. deferred destruction (OnDisable, OnDestroy children first; then the objects go);
//   8. layout brought up to date.
// Draw() then draws when something visible changed (or does nothing).
// While the application is paused (SetPaused, or a Pause event) steps 3, 5 and 6 are
// skipped, as on a phone whose app is in the background.
class Scene {
public:
    explicit Scene(Backend& backend);
    // Tears the tree down (OnDestroy for every awoken component, children first). Does not
    // send OnApplicationQuit; the quit path is Shutdown().
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The newest scene still alive, or nullptr.
    static Scene* Current();

    Backend& GetBackend() const { return backend; }
    Time& GetTime() { return time; }
    const Time& GetTime() const { return time; }
    Input& GetInput() { return input; }
    const Input& GetInput() const { return input; }
    Files& GetFiles() { return files; }

    // --- tree
    // A new empty object, top-level when parent is nullptr. Awake runs for what it gets.
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    // Attaches a detached tree (top-level when parent is nullptr) and runs Awake on it.
    SceneObject* Add(std::unique_ptr<SceneObject> tree, SceneObject* parent = nullptr);
    // Builds the template and Adds the result; nullptr when the template builds nothing.
    SceneObject* Instantiate(const Template& source, SceneObject* parent = nullptr);
    std::size_t TopLevelCount() const;
    SceneObject* TopLevel(std::size_t index) const;
    // A path of names from the top level: "Canvas/screens/main".
    SceneObject* Find(std::string_view path) const;

    // First component of type T on an object active in hierarchy, in tree order, that is
    // not waiting to be destroyed ("find the first active component of a type").
    template <typename T>
    T* FindFirstActive() const;
    // Every component of type T, in tree order.
    template <typename T>
    std::vector<T*> FindAll(bool includeInactive = true) const;

    // --- frame
    void PushEvent(const Event& event);
    void Tick(float deltaSeconds);
    // Draws the tree when anything visible changed since the last draw; returns whether it
    // drew. DrawNow draws regardless (screenshots, exposed windows).
    bool Draw();
    void DrawNow();
    bool NeedsRedraw() const { return redrawNeeded; }
    void MarkRedraw()
    {
        redrawNeeded = true;
        ++visualVersion;
    }
    // Whether the frame loop should keep ticking instead of sleeping until input: redraw
    // pending, routines running, or a frame requested during the last Tick.
    bool WantsFrames() const;
    // Ask for another Tick soon (a component waiting on time: a delayed sound, a worker).
    void RequestFrame() { frameRequested = true; }
    Color ClearColor() const { return clearColor; }
    void SetClearColor(Color value);

    // Brings grid layouts up to date now (rect queries do it by themselves).
    void UpdateLayout();
    void MarkLayoutChanged() { layoutDirty = true; }

    // --- window
    Vec2 WindowSize() const;
    Rect SafeArea() const;

    // --- application
    void SetPaused(bool paused);
    bool IsPaused() const { return paused; }
    // The game asks to end (exit code 0 for the back key on the home screen). The frame
    // loop then runs Shutdown.
    void RequestQuit(int exitCode = 0);
    bool QuitRequested() const { return quitRequested; }
    int ExitCode() const { return exitCode; }
    // The orderly quit: OnApplicationQuit to every awoken component in tree order, then
    // the whole tree destroyed. Runs once; the scene is empty afterwards. Called from a
    // component during a frame, it runs at the end of that frame.
    void Shutdown();

    // --- destruction (see engine::Destroy)
    void QueueDestroy(SceneObject& object);
    void QueueDestroy(Component& component);
    // Runs deferred destruction now (end of Tick does it).
    void FlushDestroyed();

    // --- for the engine's own parts
    RoutineRunner& Routines() { return *routines; }
    const RoutineRunner& Routines() const { return *routines; }
    bool IsDrawing() const { return drawing; }
    std::uint64_t DrawCount() const { return drawCount; }
    // Topmost raycast-target object under a window pixel, honouring CanvasGroups that do
    // not block raycasts; nullptr when nothing.
    SceneObject* Raycast(Vec2 windowPixel);

private:
    friend class SceneObject;
    friend class Component;

    void OnTreeChanged()
    {
        structureVersion++;
        layoutDirty = true;
        MarkRedraw();
    }
    void AttachTree(SceneObject& top);
    void AwakeTree(SceneObject& top);
    void AwakeComponent(Component& component);
    void NotifyActivity(SceneObject& top);
    void NotifyActivity(Component& component);
    void RunStarts();
    void RunUpdates(float dt);
    void HandleEvent(const Event& event);
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void CallOnDestroy(SceneObject& object);
    void CallOnDestroy(Component& component);
    void DestroyEverything();
    const std::vector<Component*>& ComponentsInOrder();
    void DrawTree();

    Backend& backend;
    Time time;
    Input input;
    Files files;
    std::unique_ptr<SceneObject> root;
    std::unique_ptr<RoutineRunner> routines;
    std::unique_ptr<PointerRouter> pointer;
    std::vector<Event> pendingEvents;
    std::vector<Ref<SceneObject>> destroyObjects;
    std::vector<Ref<Component>> destroyComponents;
    std::vector<Component*> orderedComponents;
    std::uint64_t structureVersion = 1;
    std::uint64_t orderedVersion = 0;
    std::uint64_t drawCount = 0;
    // Counts visible changes; a Tick that changed something asks for one more frame, which
    // keeps tweens running without each having to ask.
    std::uint64_t visualVersion = 0;
    bool lastTickChanged = false;
    bool insideTick = false;
    std::vector<Component*> walkSnapshot;
    std::vector<LayoutGroup*> orderedLayoutGroups;
    Color clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    Scene* previousCurrent = nullptr;
    bool redrawNeeded = true;
    bool layoutDirty = true;
    bool layingOut = false;
    bool drawing = false;
    bool frameRequested = false;
    bool paused = false;
    bool quitRequested = false;
    bool shutDown = false;
    bool shutdownAfterTick = false;
    int exitCode = 0;
};

// Destroys at the end of the frame: the object with its subtree, or one component.
// Null-safe; destroying twice is harmless. An object not in a scene cannot be destroyed this
// way (its owner drops it): logged.
void Destroy(SceneObject* object);
void Destroy(Component* component);

// ---- templates

template <typename T>
T* Scene::FindFirstActive() const
{
    std::vector<SceneObject*> objects;
    root->CollectSubtree(objects, false);
    for (SceneObject* object : objects) {
        if (object == root.get() || object->IsDestroyPending()) {
            continue;
        }
        for (const auto& component : object->components) {
            if (component->IsDestroyPending()) {
                continue;
            }
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> Scene::FindAll(bool includeInactive) const
{
    return root->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
