/*
 * Keeps the scene tree consistent while objects are added, moved, reordered, switched on or off
 * and given components. Moves go through Detach and InsertChild, which hand over ownership, fix
 * the parent pointer and refresh the cached activity; the scene is told only afterwards, so it
 * sees a finished tree. A scene's top-level objects are really children of its hidden root, which
 * Parent() conceals while the internal code uses the raw parent field. A detached tree has no
 * scene, and its changes notify nobody.
 */
#include "engine/SceneObject.h"

#include <algorithm>

#include "core/Log.h"
#include "engine/Placement.h"
#include "engine/Scene.h"

using namespace core;

namespace engine {

SceneObject::SceneObject(std::string name) : name(std::move(name)), rect(*this) {}

SceneObject::~SceneObject()
{
    // Children go before components, so a component never outlives the subtree it may
    // point into; components in reverse order of addition.
    children.clear();
    // Popped one by one because std::vector does not promise the order in which it destroys its
    // elements.
    while (!components.empty()) {
        components.pop_back();
    }
}

// Under an inactive parent, switching an object on changes activeSelf but leaves activeInHierarchy
// false. The cached flags of the whole subtree are refreshed before the scene is notified, so code
// reacting to the notice reads current values.
void SceneObject::SetActive(bool value)
{
    if (activeSelf == value) {
        return;
    }
    activeSelf = value;
    RefreshActiveInHierarchy();
    MarkChanged(true);
    if (scene != nullptr) {
        scene->NotifyActivity(*this);
    }
}

SceneObject* SceneObject::Parent() const
{
    if (parent != nullptr && scene != nullptr && parent == scene->root.get()) {
        return nullptr;
    }
    return parent;
}

// Ownership passes in with the call, so a refused child is destroyed on return along with its
// subtree. A child that has no scene yet is accepted; one that has a scene must share this
// object's.
SceneObject* SceneObject::AddChild(std::unique_ptr<SceneObject> child)
{
    if (!child) {
        Log::Error("[SceneObject] AddChild on \"{0}\": no child given", name);
        return nullptr;
    }
    if (child->scene != nullptr && child->scene != scene) {
        Log::Error("[SceneObject] AddChild: \"{0}\" belongs to another scene", child->name);
        return nullptr;
    }
    SceneObject* raw = child.get();
    InsertChild(std::move(child), children.size());
    // The scene attaches the subtree only once it is linked in, so parent pointers and activity
    // flags are already right.
    if (scene != nullptr) {
        scene->AttachTree(*raw);
    }
    return raw;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPlacement)
{
    if (parent == nullptr) {
        Log::Error("[SceneObject] SetParent: \"{0}\" is a detached root; attach it with AddChild or Scene::Add", name);
        return;
    }
    SceneObject* target = newParent;
    if (target == nullptr) {
        if (scene == nullptr) {
            Log::Error("[SceneObject] SetParent(nullptr): \"{0}\" is not in a scene, so it cannot become top-level",
                       name);
            return;
        }
        target = scene->root.get();
    }
    // A cycle would cut the branch off from the root and leave its objects owning each other. The
    // hidden root passes this check as a target, since nothing is above it.
    if (target == this || IsAncestorOf(*target)) {
        Log::Error("[SceneObject] SetParent: \"{0}\" cannot go under itself or its own child \"{1}\"", name,
                   target->name);
        return;
    }
    if (scene != nullptr && target->scene != scene) {
        Log::Error("[SceneObject] SetParent: \"{0}\" cannot move to \"{1}\", which is in another scene or detached",
                   name, target->name);
        return;
    }
    // Already under this parent: the object keeps its place among its siblings and is not moved to
    // the end.
    if (target == parent) {
        return;
    }
    // Both values must be taken before the move: the old pivot position is lost once the parent
    // changes.
    const bool joinsScene = scene == nullptr && target->scene != nullptr;
    const Vec2 pivotBefore = keepWorldPlacement ? ComputePlacement(*this).localToWindow.Apply({}) : Vec2{};

    // This local pointer is the sole owner of the object between leaving the old parent and
    // joining the new one.
    std::unique_ptr<SceneObject> self = Detach();
    target->InsertChild(std::move(self), target->children.size());

    if (keepWorldPlacement) {
        const Vec2 pivotNow = ComputePlacement(*this).localToWindow.Apply({});
        const SceneObject* placedParent = Parent();
        const Placement parentPlacement = placedParent ? ComputePlacement(*placedParent) : Placement{};
        Affine2 inverse;
        if (placedParent != nullptr && parentPlacement.localToWindow.Inverse(inverse)) {
            // The pivot's shift is in window pixels, while anchoredPosition is in the parent's
            // units, so the inverse converts it as a direction, without translation. Under a
            // parent drawn at twice the size, a 10 pixel shift becomes 5 units. A parent whose
            // matrix has no inverse, such as one scaled to zero, leaves the position as it is.
            rect.SetAnchoredPosition(rect.AnchoredPosition() + inverse.ApplyVector(pivotBefore - pivotNow));
        }
    }
    if (joinsScene) {
        target->scene->AttachTree(*this);
        return;
    }
    if (scene != nullptr) {
        scene->OnTreeChanged();
        scene->NotifyActivity(*this);
    }
}

// Linear search of the raw parent's children, so top-level objects get their index under the
// hidden root. A detached root gives 0, the same as a first child.
std::size_t SceneObject::SiblingIndex() const
{
    if (parent == nullptr) {
        return 0;
    }
    const auto& siblings = parent->children;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return i;
        }
    }
    return 0;
}

void SceneObject::SetSiblingIndex(std::size_t index)
{
    if (parent == nullptr) {
        return;
    }
    auto& siblings = parent->children;
    const std::size_t from = SiblingIndex();
    // The object itself is in the list, so size() - 1 cannot wrap below zero. Too large an index
    // means last.
    const std::size_t to = std::min(index, siblings.size() - 1);
    if (from == to) {
        return;
    }
    std::unique_ptr<SceneObject> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    // The target is the final index, counted after removal. Moving A to 2 in A B C D first leaves
    // B C D, then gives B C A D.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(to), std::move(self));
    if (scene != nullptr) {
        scene->OnTreeChanged();
    }
}

void SceneObject::SetAsLastSibling()
{
    if (parent != nullptr) {
        SetSiblingIndex(parent->children.size() - 1);
    }
}

// Follows the raw parent pointers, so the hidden root counts as an ancestor. An object is not its
// own ancestor.
bool SceneObject::IsAncestorOf(const SceneObject& other) const
{
    for (const SceneObject* p = other.parent; p != nullptr; p = p->parent) {
        if (p == this) {
            return true;
        }
    }
    return false;
}

// Takes the first child that matches at each level and never backs up: if two children are called
// "a", only the first is searched for "a/b". Inactive objects are found as well. An empty path
// gives nullptr, and a trailing slash is ignored.
SceneObject* SceneObject::Find(std::string_view path) const
{
    const SceneObject* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const SceneObject* next = nullptr;
        for (const auto& child : current->children) {
            if (child->name == part) {
                next = child.get();
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
    }
    return current == this ? nullptr : const_cast<SceneObject*>(current);
}

// Climbs with Parent(), which keeps the hidden root's name out. Siblings may share a name, so a
// path need not be unique.
std::string SceneObject::Path() const
{
    std::string path = name;
    for (const SceneObject* p = Parent(); p != nullptr; p = p->Parent()) {
        path = p->name + "/" + path;
    }
    return path;
}

// The component must not be null. Its owner is set and it is in the list before it is awakened, so
// during Awake it can already look up other components on this object.
Component* SceneObject::AttachComponent(std::unique_ptr<Component> component)
{
    Component* raw = component.get();
    raw->owner = this;
    components.push_back(std::move(component));
    MarkChanged(true);
    if (scene != nullptr) {
        scene->OnTreeChanged();
        scene->AwakeComponent(*raw);
    }
    return raw;
}

void SceneObject::CollectSubtree(std::vector<SceneObject*>& out, bool includeInactive) const
{
    // An inactive object makes its whole subtree inactive, so the branch can be cut here without
    // visiting the children.
    if (!includeInactive && !activeInHierarchy) {
        return;
    }
    out.push_back(const_cast<SceneObject*>(this));
    for (const auto& child : children) {
        child->CollectSubtree(out, includeInactive);
    }
}

// Needs a parent. The caller receives ownership and must keep it, or the object is destroyed; the
// scene pointer is left as it was.
std::unique_ptr<SceneObject> SceneObject::Detach()
{
    std::unique_ptr<SceneObject> self;
    auto& siblings = parent->children;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() == this) {
            self = std::move(*it);
            siblings.erase(it);
            break;
        }
    }
    // Must come before the parent pointer is cleared, as the old parent is reached through it.
    parent->MarkChanged(true);
    parent = nullptr;
    return self;
}

void SceneObject::InsertChild(std::unique_ptr<SceneObject> child, std::size_t index)
{
    child->parent = this;
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(std::min(index, children.size())), std::move(child));
    // The list is one longer now, so this clamp finds the slot just filled: index 5 with two
    // children inserts at 2 and reads back 2. The refresh needs the parent pointer set above.
    children[std::min(index, children.size() - 1)]->RefreshActiveInHierarchy();
    MarkChanged(true);
}

// Works from the top down, since each child reads the flag its parent has just stored.
void SceneObject::RefreshActiveInHierarchy()
{
    activeInHierarchy = activeSelf && (parent == nullptr || parent->activeInHierarchy);
    for (const auto& child : children) {
        child->RefreshActiveInHierarchy();
    }
}

void SceneObject::MarkChanged(bool layoutToo) const
{
    if (scene != nullptr) {
        scene->MarkRedraw();
        if (layoutToo) {
            scene->MarkLayoutChanged();
        }
    }
}

}  // namespace engine
