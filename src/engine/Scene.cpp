/*
 * Steps, draws and tears down a tree of objects held under one hidden root. Tick feeds in events,
 * runs component callbacks in tree order and then frees what was queued for destruction; drawing
 * and hit testing walk that same tree in the same order. Callbacks may change the tree, so the
 * walks that call them work on copies, with Ref where a component can vanish midway. Structural
 * changes go through OnTreeChanged, whose version number makes ComponentsInOrder rebuild its
 * cached list and which also marks layout and picture as stale.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "core/Log.h"
#include "engine/Backend.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/DrawContext.h"
#include "engine/Graphic.h"
#include "engine/LayoutGroup.h"
#include "engine/Placement.h"
#include "engine/PointerRouter.h"
#include "engine/RoutineRunner.h"

using namespace core;

namespace engine {
namespace {

// Kept in order of construction, so the newest scene is at the back. The function-local static is
// built on first use, which makes it independent of the order in which other globals are
// initialised.
std::vector<Scene*>& AliveScenes()
{
    static std::vector<Scene*> scenes;
    return scenes;
}

// OnDestroy callbacks may destroy more; beyond this many rounds something destroys in a loop.
constexpr int MaxDestroyRounds = 16;

// Several enabled groups on one object multiply: 0.5 and 0.5 give 0.25. Without a group the result
// is 1, which leaves the parent's alpha unchanged.
float OwnGroupAlpha(const SceneObject& object)
{
    float alpha = 1.0f;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        if (const auto* group = dynamic_cast<const CanvasGroup*>(object.ComponentAt(i)); group && group->Enabled()) {
            alpha *= group->Alpha();
        }
    }
    return alpha;
}

// A single enabled group that lets rays through is enough for false, and Raycast then skips the
// object together with its children.
bool OwnGroupsBlock(const SceneObject& object)
{
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        if (const auto* group = dynamic_cast<const CanvasGroup*>(object.ComponentAt(i));
            group && group->Enabled() && !group->BlocksRaycasts()) {
            return false;
        }
    }
    return true;
}

}  // namespace

Scene::Scene(Backend& backend)
    : backend(backend),
      time(backend.GetClock()),
      files(backend.PersistentDataPath()),
      root(std::make_unique<SceneObject>("")),
      routines(std::make_unique<RoutineRunner>()),
      pointer(std::make_unique<PointerRouter>(*this))
{
    // The root never passes through AttachTree, so its scene is set by hand; Add compares this
    // pointer before it accepts a parent.
    root->scene = this;
    AliveScenes().push_back(this);
}

Scene::~Scene()
{
    if (!shutDown) {
        // Set before the teardown, so a Shutdown or Tick called from an OnDestroy callback returns
        // at once.
        shutDown = true;
        DestroyEverything();
    }
    auto& scenes = AliveScenes();
    // Removed by value, since scenes need not die in reverse order of creation. It happens after
    // the teardown, so OnDestroy callbacks can still find this scene through Current.
    scenes.erase(std::remove(scenes.begin(), scenes.end(), this), scenes.end());
}

Scene* Scene::Current()
{
    auto& scenes = AliveScenes();
    return scenes.empty() ? nullptr : scenes.back();
}

// ---- tree

SceneObject* Scene::CreateObject(std::string name, SceneObject* parent)
{
    return Add(SceneObject::Create(std::move(name)), parent);
}

SceneObject* Scene::Add(std::unique_ptr<SceneObject> tree, SceneObject* parent)
{
    if (!tree) {
        Log::Error("[Scene] Add: no object given");
        return nullptr;
    }
    SceneObject* target = parent ? parent : root.get();
    // Also rejects a parent that is itself detached. On failure the tree is freed along with the
    // parameter, so the caller does not get it back.
    if (target->scene != this) {
        Log::Error("[Scene] Add: the parent \"{0}\" of \"{1}\" is not in this scene", target->Name(), tree->Name());
        return nullptr;
    }
    return target->AddChild(std::move(tree));
}

SceneObject* Scene::Instantiate(const Template& source, SceneObject* parent)
{
    std::unique_ptr<SceneObject> tree = source.Build();
    // A template that builds nothing is passed over quietly here, while Add would log an error for
    // it.
    return tree ? Add(std::move(tree), parent) : nullptr;
}

std::size_t Scene::TopLevelCount() const
{
    return root->ChildCount();
}

SceneObject* Scene::TopLevel(std::size_t index) const
{
    return root->Child(index);
}

SceneObject* Scene::Find(std::string_view path) const
{
    return root->Find(path);
}

// The whole subtree gets its scene pointer before the first Awake runs, so a callback can already
// reach the scene from any object in the new tree. The version is raised first as well, so a
// component list requested from within Awake includes the newcomers.
void Scene::AttachTree(SceneObject& top)
{
    std::vector<SceneObject*> objects;
    top.CollectSubtree(objects, true);
    for (SceneObject* object : objects) {
        object->scene = this;
    }
    OnTreeChanged();
    AwakeTree(top);
}

void Scene::AwakeTree(SceneObject& top)
{
    // Snapshot first: Awake may add components (awoken at once by AttachComponent) or
    // children (awoken by their own attach).
    std::vector<SceneObject*> objects;
    top.CollectSubtree(objects, true);
    std::vector<Ref<Component>> pending;
    for (SceneObject* object : objects) {
        for (const auto& component : object->components) {
            pending.emplace_back(component.get());
        }
    }
    for (const Ref<Component>& ref : pending) {
        // An earlier Awake may have destroyed this component or moved it out of the scene; both
        // cases are skipped.
        if (Component* component = ref.Get(); component != nullptr && component->GetScene() == this) {
            AwakeComponent(*component);
        }
    }
}

// Runs Awake at most once per component and regardless of whether it is active. The flag is set
// before the call, so a nested attach or activity change does not wake it again. NotifyActivity
// follows because it ignores components that are not awoken, and a component that starts out
// active still needs its OnEnable.
void Scene::AwakeComponent(Component& component)
{
    if (component.awoken) {
        return;
    }
    component.awoken = true;
    component.Awake();
    NotifyActivity(component);
}

void Scene::NotifyActivity(SceneObject& top)
{
    std::vector<SceneObject*> objects;
    top.CollectSubtree(objects, true);
    // OnEnable and OnDisable may remove components further along, so the list is held through Ref
    // and checked again before use.
    std::vector<Ref<Component>> affected;
    for (SceneObject* object : objects) {
        for (const auto& component : object->components) {
            affected.emplace_back(component.get());
        }
    }
    for (const Ref<Component>& ref : affected) {
        if (Component* component = ref.Get()) {
            NotifyActivity(*component);
        }
    }
}

// Compares the wanted state with the last one reported and calls back only on a difference, so
// repeated calls do no harm and OnEnable and OnDisable alternate. The flag changes before the
// callback, which lets the callback toggle activity itself without being told the same thing
// twice. After OnDestroy has been announced nothing more is sent.
void Scene::NotifyActivity(Component& component)
{
    if (!component.awoken || component.destroyNotified) {
        return;
    }
    // Only an inactive object stops routines here; disabling just the component leaves them
    // running, in line with the runner's own check of the owner.
    if (!component.owner->ActiveInHierarchy()) {
        routines->StopAllOf(component);
    }
    const bool shouldBeEnabled = component.IsActiveAndEnabled();
    if (shouldBeEnabled && !component.enabledNotified) {
        component.enabledNotified = true;
        component.OnEnable();
    } else if (!shouldBeEnabled && component.enabledNotified) {
        component.enabledNotified = false;
        component.OnDisable();
    }
}

// Rebuilds both cached lists when the structure version has moved; the versions start at 1 and 0,
// so the first call builds them. The lists hold raw pointers, so adding or removing a component
// must go through OnTreeChanged. A callback can trigger a rebuild, so callers copy the result
// before running any.
const std::vector<Component*>& Scene::ComponentsInOrder()
{
    if (orderedVersion != structureVersion) {
        orderedComponents.clear();
        orderedLayoutGroups.clear();
        std::vector<SceneObject*> objects;
        root->CollectSubtree(objects, true);
        for (SceneObject* object : objects) {
            for (const auto& component : object->components) {
                orderedComponents.push_back(component.get());
                if (auto* layout = dynamic_cast<LayoutGroup*>(component.get())) {
                    orderedLayoutGroups.push_back(layout);
                }
            }
        }
        orderedVersion = structureVersion;
    }
    return orderedComponents;
}

// ---- frame

void Scene::PushEvent(const Event& event)
{
    pendingEvents.push_back(event);
}

void Scene::Tick(float deltaSeconds)
{
    if (shutDown) {
        return;
    }
    insideTick = true;
    const std::uint64_t versionAtStart = visualVersion;
    frameRequested = false;
    std::vector<Event> events;
    // Events pushed by callbacks during this frame land in the emptied queue and wait for the next
    // Tick.
    events.swap(pendingEvents);
    // Pause and resume apply to the whole frame they arrive in, before anything runs.
    for (const Event& event : events) {
        // Both kinds are applied in order of arrival: Pause followed by Resume in one frame sends
        // both notifications and then leaves the frame running normally.
        if (event.type == Event::Type::Pause || event.type == Event::Type::Resume) {
            SetPaused(event.type == Event::Type::Pause);
        }
    }
    // A paused application's game time stands still.
    time.BeginFrame(paused ? 0.0f : deltaSeconds);
    routines->BeginFrame();
    // Keys last for one frame. They are filled in again by HandleEvent below, so Update sees the
    // keys of its own frame, while Start runs too early to see them.
    input.keysPressed.clear();

    if (!paused) {
        RunStarts();
    }
    // Start may have added or moved objects; pointer events should meet the geometry that results.
    UpdateLayout();
    for (const Event& event : events) {
        HandleEvent(event);
    }
    // Tested again because a handler of one of the events may have called SetPaused.
    if (!paused) {
        RunUpdates(time.DeltaTime());
        routines->Advance(time.DeltaTime());
    }
    // Has to be cleared before the flush, which refuses to run while it is set.
    insideTick = false;
    FlushDestroyed();
    UpdateLayout();
    // Read after the flush and the layout, so changes made by OnDestroy callbacks count as well.
    lastTickChanged = visualVersion != versionAtStart;
    if (shutdownAfterTick) {
        Shutdown();
    }
}

void Scene::RunStarts()
{
    walkSnapshot = ComponentsInOrder();
    for (Component* component : walkSnapshot) {
        // A component that is inactive now stays unstarted and is looked at again in later frames.
        // The flag is set before Start so that it runs only once.
        if (!component->started && component->awoken && component->IsActiveAndEnabled()) {
            component->started = true;
            component->Start();
        }
    }
}

void Scene::RunUpdates(float dt)
{
    // Safe on raw pointers: nothing is deleted before FlushDestroyed at the end of Tick.
    walkSnapshot = ComponentsInOrder();
    for (Component* component : walkSnapshot) {
        // Checked at each component's turn, so one disabled by an earlier Update is skipped. One
        // that appeared after RunStarts is not started yet and waits for the next frame.
        if (component->started && component->IsActiveAndEnabled()) {
            component->Update(dt);
        }
    }
}

void Scene::HandleEvent(const Event& event)
{
    switch (event.type) {
    case Event::Type::PointerDown:
        // State is updated before routing, so handlers that read Input see the press that caused
        // them.
        input.pointerDown = true;
        input.pointerPosition = event.position;
        pointer->Down(event.position);
        break;
    case Event::Type::PointerMove:
        input.pointerPosition = event.position;
        pointer->Move(event.position);
        break;
    case Event::Type::PointerUp:
        input.pointerPosition = event.position;
        pointer->Up(event.position);
        // Cleared after routing: handlers of the release still see the pointer as down.
        input.pointerDown = false;
        break;
    case Event::Type::KeyDown:
        input.keysPressed.push_back(event.key);
        break;
    case Event::Type::Pause:
    case Event::Type::Resume:
        break;  // applied at the start of the frame
    case Event::Type::Quit:
        // Only records the wish; the rest of this frame still runs.
        RequestQuit(0);
        break;
    case Event::Type::WindowChanged:
        layoutDirty = true;
        MarkRedraw();
        break;
    }
}

// The lastTickChanged part grants one more frame after a visible change, even if that change has
// been drawn already. An animation that changes something in each Update thus keeps itself going,
// and the loop may sleep once a Tick passes without a change.
bool Scene::WantsFrames() const
{
    return redrawNeeded || lastTickChanged || frameRequested || !pendingEvents.empty() || routines->RunningCount() > 0;
}

void Scene::SetClearColor(Color value)
{
    // Setting the same colour every frame must not count as a change, or WantsFrames would never
    // let the loop rest.
    if (clearColor != value) {
        clearColor = value;
        MarkRedraw();
    }
}

void Scene::UpdateLayout()
{
    // The second test stops recursion: a Layout that asks for an up-to-date layout while it is
    // working gets the state reached so far.
    if (!layoutDirty || layingOut) {
        return;
    }
    layingOut = true;
    // Called for its side effect of refreshing orderedLayoutGroups. The copy below keeps the loop
    // valid if a Layout call causes that list to be rebuilt.
    ComponentsInOrder();
    const std::vector<LayoutGroup*> groups = orderedLayoutGroups;
    for (LayoutGroup* group : groups) {
        if (group->IsActiveAndEnabled()) {
            group->Layout();
        }
    }
    layingOut = false;
    // Cleared last, so marks that the groups set while arranging their children do not ask for
    // another pass.
    layoutDirty = false;
}

// ---- drawing

bool Scene::Draw()
{
    if (!redrawNeeded) {
        return false;
    }
    DrawNow();
    return true;
}

void Scene::DrawNow()
{
    // Comes first because layout can mark a redraw; this draw already covers that mark, and
    // redrawNeeded is cleared at the end.
    UpdateLayout();
    drawing = true;
    backend.BeginFrame(clearColor);
    DrawTree();
    backend.EndFrame();
    drawing = false;
    redrawNeeded = false;
    ++drawCount;
}

// Paints depth first: an object's graphics, then its children, so children cover parents and later
// siblings cover earlier ones. Alpha multiplies on the way down: a parent at 0.5 with an own group
// of 0.4 draws at 0.2.
void Scene::DrawTree()
{
    struct Walker {
        Backend& backend;
        Vec2 windowSize;

        void DrawObject(const SceneObject& object, const Placement* parent, float parentAlpha)
        {
            if (!object.ActiveSelf()) {
                return;
            }
            const float alpha = parentAlpha * OwnGroupAlpha(object);
            // Nothing below can become visible again, because alpha is only multiplied further
            // down; the whole branch is skipped.
            if (alpha <= 0.0f) {
                return;
            }
            const Placement placement =
                parent ? ChildPlacement(object, *parent) : TopLevelPlacement(object, windowSize);
            // A root canvas clips to its viewport: what slides off it (a swiping screen)
            // never shows over the letterbox bars.
            const Canvas* rootCanvas = parent == nullptr ? Canvas::RootOf(object) : nullptr;
            if (rootCanvas != nullptr) {
                backend.PushClip(rootCanvas->Viewport());
            }
            const DrawContext context{backend, placement.localRect, placement.localToWindow, alpha};
            for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
                if (const auto* graphic = dynamic_cast<const Graphic*>(object.ComponentAt(i));
                    graphic && graphic->Enabled()) {
                    graphic->Draw(context);
                }
            }
            for (std::size_t i = 0; i < object.ChildCount(); ++i) {
                DrawObject(*object.Child(i), &placement, alpha);
            }
            // Popped after the children so that the clip covers them too. There is no return
            // between push and pop, which keeps the two balanced.
            if (rootCanvas != nullptr) {
                backend.PopClip();
            }
        }
    };
    Walker walker{backend, WindowSize()};
    for (std::size_t i = 0; i < root->ChildCount(); ++i) {
        walker.DrawObject(*root->Child(i), nullptr, 1.0f);
    }
}

// Visits objects in drawing order and lets each hit replace the previous one, so the object
// painted last wins. There is no early exit, since a later child or sibling may still cover the
// current hit. Alpha plays no part: an object under a fully transparent group can still be hit.
SceneObject* Scene::Raycast(Vec2 windowPixel)
{
    UpdateLayout();
    struct Walker {
        Vec2 point;
        Vec2 windowSize;
        SceneObject* hit = nullptr;

        void Visit(SceneObject& object, const Placement* parent)
        {
            if (!object.ActiveSelf() || !OwnGroupsBlock(object)) {
                return;
            }
            const Placement placement =
                parent ? ChildPlacement(object, *parent) : TopLevelPlacement(object, windowSize);
            for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
                const auto* graphic = dynamic_cast<const Graphic*>(object.ComponentAt(i));
                if (graphic && graphic->Enabled() && graphic->RaycastTarget() && Contains(placement)) {
                    hit = &object;  // later in draw order wins
                    // One matching graphic settles it for this object; its children are still
                    // visited and may replace it.
                    break;
                }
            }
            for (std::size_t i = 0; i < object.ChildCount(); ++i) {
                Visit(*object.Child(i), &placement);
            }
        }
        // Takes the point back into the object's own space, so rotated and scaled rectangles are
        // tested exactly. With a scale of 2 and a shift of 100, window coordinate 140 becomes
        // local 20. A transform without an inverse, such as one with zero scale, cannot be hit.
        bool Contains(const Placement& placement) const
        {
            Affine2 inverse;
            return placement.localToWindow.Inverse(inverse) && placement.localRect.Contains(inverse.Apply(point));
        }
    };
    Walker walker{windowPixel, WindowSize()};
    for (std::size_t i = 0; i < root->ChildCount(); ++i) {
        walker.Visit(*root->Child(i), nullptr);
    }
    return walker.hit;
}

// ---- window

Vec2 Scene::WindowSize() const
{
    return backend.WindowSize();
}

Rect Scene::SafeArea() const
{
    return backend.SafeArea();
}

// ---- application

void Scene::SetPaused(bool value)
{
    if (paused == value) {
        return;
    }
    // Changed before the callbacks, so IsPaused already gives the new answer inside
    // OnApplicationPause.
    paused = value;
    std::vector<Ref<Component>> targets;
    for (Component* component : ComponentsInOrder()) {
        targets.emplace_back(component);
    }
    for (const Ref<Component>& ref : targets) {
        if (Component* component = ref.Get(); component && component->awoken && !component->destroyNotified) {
            component->OnApplicationPause(value);
        }
    }
}

void Scene::RequestQuit(int code)
{
    // The first request decides the exit code: after RequestQuit(3), a later RequestQuit(0) still
    // ends with 3.
    if (!quitRequested) {
        quitRequested = true;
        exitCode = code;
    }
}

void Scene::Shutdown()
{
    if (shutDown) {
        return;
    }
    if (insideTick) {
        // From a callback: the frame's walk still holds the components; finish it first.
        RequestQuit(exitCode);
        shutdownAfterTick = true;
        return;
    }
    // Set before the callbacks: a Shutdown called from OnApplicationQuit returns at once, and the
    // destructor does not tear down a second time.
    shutDown = true;
    std::vector<Ref<Component>> targets;
    for (Component* component : ComponentsInOrder()) {
        targets.emplace_back(component);
    }
    for (const Ref<Component>& ref : targets) {
        if (Component* component = ref.Get(); component && component->awoken && !component->destroyNotified) {
            component->OnApplicationQuit();
        }
    }
    DestroyEverything();
}

void Scene::DestroyEverything()
{
    for (int round = 0; round < MaxDestroyRounds && root->ChildCount() > 0; ++round) {
        while (root->ChildCount() > 0) {
            // Takes the last top-level object first, so the tree comes down in the opposite order
            // to the one it is drawn in.
            DestroyNow(*root->Child(root->ChildCount() - 1));
        }
    }
    if (root->ChildCount() > 0) {
        Log::Error("[Scene] teardown: OnDestroy callbacks keep creating objects; {0} left", root->ChildCount());
    }
    // Objects freed above may still have entries here from an earlier QueueDestroy; those have no
    // work left.
    destroyObjects.clear();
    destroyComponents.clear();
}

// ---- destruction

void Scene::QueueDestroy(SceneObject& object)
{
    if (object.destroyPending) {
        return;
    }
    std::vector<SceneObject*> objects;
    object.CollectSubtree(objects, true);
    for (SceneObject* each : objects) {
        each->destroyPending = true;
        for (const auto& component : each->components) {
            component->destroyPending = true;
        }
    }
    destroyObjects.emplace_back(&object);
    MarkRedraw();
}

void Scene::QueueDestroy(Component& component)
{
    if (component.destroyPending) {
        return;
    }
    component.destroyPending = true;
    destroyComponents.emplace_back(&component);
    MarkRedraw();
}

// Works in rounds: each takes both queues by swap, so whatever a callback destroys collects in the
// emptied queues for the next round. Components go before objects. An entry that died along with
// an ancestor earlier on reads as null through its Ref and is skipped.
void Scene::FlushDestroyed()
{
    if (insideTick) {
        Log::Error("[Scene] FlushDestroyed: not during a frame's callbacks; destruction runs at the end of the frame");
        return;
    }
    for (int round = 0; round < MaxDestroyRounds; ++round) {
        if (destroyObjects.empty() && destroyComponents.empty()) {
            return;
        }
        std::vector<Ref<Component>> components;
        components.swap(destroyComponents);
        for (const Ref<Component>& ref : components) {
            if (Component* component = ref.Get()) {
                DestroyNow(*component);
            }
        }
        std::vector<Ref<SceneObject>> objects;
        objects.swap(destroyObjects);
        for (const Ref<SceneObject>& ref : objects) {
            if (SceneObject* object = ref.Get()) {
                DestroyNow(*object);
            }
        }
    }
    Log::Error("[Scene] FlushDestroyed: OnDestroy callbacks keep destroying more; the rest waits for the next frame");
}

// A component that never had Awake gets no farewell either. The flag is set before the callbacks,
// so OnDestroy runs at most once even if a callback destroys the component again. OnDisable goes
// out first if the last report was OnEnable, which keeps the pair complete.
void Scene::CallOnDestroy(Component& component)
{
    if (!component.awoken || component.destroyNotified) {
        return;
    }
    component.destroyNotified = true;
    routines->StopAllOf(component);
    if (component.enabledNotified) {
        component.enabledNotified = false;
        component.OnDisable();
    }
    component.OnDestroy();
}

// Handles children before the object's own components, so a parent's OnDestroy runs after those of
// its subtree. Nothing is freed here; the Refs cover callbacks that free or detach something
// themselves.
void Scene::CallOnDestroy(SceneObject& object)
{
    std::vector<Ref<SceneObject>> children;
    for (const auto& child : object.children) {
        children.emplace_back(child.get());
    }
    for (const Ref<SceneObject>& ref : children) {
        if (SceneObject* child = ref.Get()) {
            CallOnDestroy(*child);
        }
    }
    std::vector<Ref<Component>> components;
    for (const auto& component : object.components) {
        components.emplace_back(component.get());
    }
    for (const Ref<Component>& ref : components) {
        if (Component* component = ref.Get()) {
            // Marked before the callback so that a Destroy call on it from there does nothing.
            component->destroyPending = true;
            CallOnDestroy(*component);
        }
    }
}

void Scene::DestroyNow(SceneObject& object)
{
    object.destroyPending = true;
    // Callbacks run while the object is still attached, so OnDestroy can reach its parent and
    // scene.
    CallOnDestroy(object);
    if (object.parent == nullptr) {
        return;  // already detached by a callback: its owner drops it
    }
    std::unique_ptr<SceneObject> doomed = object.Detach();
    // The cached component order is declared stale before the memory goes, so code run by the
    // destructors does not get a list with dead pointers.
    OnTreeChanged();
    doomed.reset();
}

void Scene::DestroyNow(Component& component)
{
    component.destroyPending = true;
    CallOnDestroy(component);
    SceneObject& owner = *component.owner;
    auto& list = owner.components;
    // The search starts after the callbacks because they may have added or removed components,
    // which would invalidate an earlier iterator.
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &component) {
            // Moved out first, so the destructor runs on leaving this block, when the list is
            // already consistent and the cache marked stale.
            std::unique_ptr<Component> doomed = std::move(*it);
            list.erase(it);
            OnTreeChanged();
            break;
        }
    }
}

void Destroy(SceneObject* object)
{
    if (object == nullptr) {
        return;
    }
    Scene* scene = object->GetScene();
    if (scene == nullptr) {
        Log::Error("[Scene] Destroy: \"{0}\" is not in a scene; drop the object's owner instead", object->Name());
        return;
    }
    // Outside Tick the object stays queued, marked but alive, until the next Tick or an explicit
    // FlushDestroyed.
    scene->QueueDestroy(*object);
}

void Destroy(Component* component)
{
    if (component == nullptr) {
        return;
    }
    Scene* scene = component->GetScene();
    if (scene == nullptr) {
        Log::Error("[Scene] Destroy: the component on \"{0}\" is not in a scene", component->Name());
        return;
    }
    scene->QueueDestroy(*component);
}

}  // namespace engine
