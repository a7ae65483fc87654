#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"

namespace engine {

class Scene;

// A node of the scene tree: a name, an own active flag, a rectangle, ordered components and
// ordered children. A parent owns its children and an object owns its components (through
// std::unique_ptr); every other pointer is non-owning.
//
// Objects are made detached (SceneObject::Create, or by a Template) and become part of a
// scene when attached to it (Scene::Add, Scene::Instantiate, AddChild/SetParent under an
// object in a scene); attaching runs Awake on the new components. Objects are removed only
// by Destroy() (end of frame); nothing else deletes an object that is in a scene.
//
// Refused changes (logged, nothing happens): parenting an object under itself or its own
// descendant, moving an object between two scenes, attaching a detached tree by SetParent
// (use AddChild, which takes ownership).
class SceneObject : public Object {
public:
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    static std::unique_ptr<SceneObject> Create(std::string name)
    {
        return std::make_unique<SceneObject>(std::move(name));
    }

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    // --- activity
    bool ActiveSelf() const { return activeSelf; }
    // Active itself and every ancestor active. Cached; cheap.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    // --- tree
    // The parent, or nullptr for a top-level object (and for a detached root).
    SceneObject* Parent() const;
    std::size_t ChildCount() const { return children.size(); }
    SceneObject* Child(std::size_t index) const { return index < children.size() ? children[index].get() : nullptr; }
    // Takes ownership; appends as the last child. Returns the child.
    SceneObject* AddChild(std::unique_ptr<SceneObject> child);
    // A new empty child, last in order.
    SceneObject* CreateChild(std::string childName) { return AddChild(Create(std::move(childName))); }
    // Moves this object (which must already have a parent or be in a scene) under newParent,
    // last in order; nullptr makes it top-level in its scene. keepWorldPlacement keeps where
    // its pivot is on screen by adjusting anchoredPosition (scale and rotation are kept as
    // local values); false keeps the local values as they are.
    void SetParent(SceneObject* newParent, bool keepWorldPlacement = false);
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsAncestorOf(const SceneObject& other) const;

    // First child with the name; a path "a/b/c" walks down one name per level.
    SceneObject* Find(std::string_view path) const;
    // Names from the top-level object down, joined by "/".
    std::string Path() const;

    // --- components
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    // First component (in order) of type T, including T's subclasses and interfaces.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // This object first, then the subtree depth-first in order. Inactive objects are
    // skipped unless includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then each ancestor up to the top.
    template <typename T>
    T* GetComponentInParent() const;
    std::size_t ComponentCount() const { return components.size(); }
    Component* ComponentAt(std::size_t index) const
    {
        return index < components.size() ? components[index].get() : nullptr;
    }

    // --- rectangle
    RectTransform& Transform() { return rect; }
    const RectTransform& Transform() const { return rect; }

    // --- scene
    Scene* GetScene() const { return scene; }
    bool IsDestroyPending() const { return destroyPending; }

private:
    friend class Scene;
    friend class Component;
    friend class RectTransform;

    Component* AttachComponent(std::unique_ptr<Component> component);
    void CollectSubtree(std::vector<SceneObject*>& out, bool includeInactive) const;
    std::unique_ptr<SceneObject> Detach();
    void InsertChild(std::unique_ptr<SceneObject> child, std::size_t index);
    void RefreshActiveInHierarchy();
    void MarkChanged(bool layoutToo) const;

    std::string name;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroyPending = false;
    SceneObject* parent = nullptr;
    Scene* scene = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    RectTransform rect;
};

// ---- templates

template <typename T, typename... Args>
T* SceneObject::AddComponent(Args&&... args)
{
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AttachComponent(std::move(component));
    return raw;
}

template <typename T>
T* SceneObject::GetComponent() const
{
    for (const auto& component : components) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            return match;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponents() const
{
    std::vector<T*> found;
    for (const auto& component : components) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            found.push_back(match);
        }
    }
    return found;
}

template <typename T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const
{
    if (!includeInactive && !activeInHierarchy) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (const auto& child : children) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<SceneObject*> objects;
    CollectSubtree(objects, includeInactive);
    std::vector<T*> found;
    for (SceneObject* object : objects) {
        for (T* match : object->GetComponents<T>()) {
            found.push_back(match);
        }
    }
    return found;
}

template <typename T>
T* SceneObject::GetComponentInParent() const
{
    for (const SceneObject* object = this; object != nullptr; object = object->Parent()) {
        if (T* found = object->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const
{
    return owner->GetComponent<T>();
}

}  // namespace engine
