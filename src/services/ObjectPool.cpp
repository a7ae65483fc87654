/*
 * Hands out scene objects from a growing list of markers, one per object built, where the marker's
 * isInPool flag alone decides what is free, not visibility or parent. Taking scans for the first
 * free marker, builds another object if there is none, then shows it and clears the flag;
 * returning parks it, hides it and sets the flag again. Each marker also points back to its pool,
 * which lets the static return work from a bare scene object, so that link must be cut before the
 * pool goes away. List entries are weak references: a marker destroyed elsewhere reads as null and
 * every loop skips it.
 */
#include "services/ObjectPool.h"

#include <utility>

#include "core/Log.h"
#include "engine/Scene.h"

namespace services {

using namespace core;

ObjectPool::ObjectPool(engine::Template objectTemplate, int initialSize, engine::SceneObject& parent,
                       PoolBehaviour poolBehaviour)
    : objectTemplate(std::move(objectTemplate)), parent(&parent), poolBehaviour(poolBehaviour)
{
    // A failed build is not retried here, so the pool may start with fewer objects than asked;
    // GetObject tries again on demand.
    for (int i = 0; i < initialSize; ++i) {
        CreateObject();
    }
}

ObjectPool::~ObjectPool()
{
    // Taken objects can outlive the pool. Without this, the static ReturnObjectToPool would follow
    // a dangling pointer; with it, such an object only gets the warning.
    for (const engine::Ref<PoolObject>& entry : poolObjects) {
        if (PoolObject* poolObject = entry.Get()) {
            poolObject->pool = nullptr;
        }
    }
}

engine::SceneObject* ObjectPool::CreatePoolContainer(engine::SceneObject& containerParent, std::string name)
{
    engine::SceneObject* container = containerParent.CreateChild(std::move(name));
    container->SetActive(false);
    return container;
}

// The clone is set up while still detached (marker, group control, hidden) and only then
// attached under the parking place, so it joins the scene already free.
PoolObject* ObjectPool::CreateObject()
{
    engine::SceneObject* parking = parent.Get();
    if (parking == nullptr) {
        Log::Error("[ObjectPool] CreateObject: the pool's parent object is gone; nothing made");
        return nullptr;
    }
    std::unique_ptr<engine::SceneObject> clone = objectTemplate.Build();
    if (!clone) {
        return nullptr;
    }
    auto* poolObject = clone->AddComponent<PoolObject>();
    poolObject->pool = this;
    if (poolBehaviour == PoolBehaviour::GroupControl) {
        engine::CanvasGroup* group = clone->GetComponent<engine::CanvasGroup>();
        // A group already on the template is reused, but its own alpha is lost: Hide and Show
        // write 0 and 1 over it.
        poolObject->groupControl = group ? group : clone->AddComponent<engine::CanvasGroup>();
    }
    // Must follow the groupControl assignment, since in GroupControl mode Hide does nothing
    // without a group.
    Hide(*poolObject);
    poolObject->isInPool = true;
    parking->AddChild(std::move(clone));
    poolObjects.emplace_back(poolObject);
    return poolObject;
}

engine::SceneObject* ObjectPool::GetObject(bool& instantiated)
{
    instantiated = false;
    PoolObject* taken = nullptr;
    // With three objects of which the first is taken, this picks the second; a new one is built
    // only once all three are taken.
    for (const engine::Ref<PoolObject>& entry : poolObjects) {
        if (PoolObject* poolObject = entry.Get(); poolObject && poolObject->isInPool) {
            taken = poolObject;
            break;
        }
    }
    if (taken == nullptr) {
        taken = CreateObject();
        // Set before the null check, so a failed build reports true along with nullptr; callers
        // must test the pointer.
        instantiated = true;
        if (taken == nullptr) {
            return nullptr;
        }
    }
    Show(*taken);
    taken->isInPool = false;
    return &taken->Owner();
}

engine::SceneObject* ObjectPool::GetObject()
{
    bool instantiated = false;
    return GetObject(instantiated);
}

engine::SceneObject* ObjectPool::GetObject(engine::SceneObject& newParent, bool& instantiated)
{
    engine::SceneObject* object = GetObject(instantiated);
    if (object != nullptr) {
        object->SetParent(&newParent, false);
    }
    return object;
}

engine::SceneObject* ObjectPool::GetObject(engine::SceneObject& newParent)
{
    bool instantiated = false;
    return GetObject(newParent, instantiated);
}

void ObjectPool::ReturnObjectToPool(PoolObject& poolObject)
{
    // If the parking place is gone, the object stays under its current parent but is still hidden
    // and marked free, so it can be taken again.
    if (engine::SceneObject* parking = parent.Get()) {
        poolObject.Owner().SetParent(parking, false);
    }
    Hide(poolObject);
    poolObject.isInPool = true;
}

void ObjectPool::ReturnObjectToPool(engine::SceneObject& object)
{
    PoolObject* poolObject = object.GetComponent<PoolObject>();
    if (poolObject == nullptr || poolObject->pool == nullptr) {
        Log::Warning("[ObjectPool] ReturnToPool: the object \"{0}\" does not belong to any pool.", object.Name());
        return;
    }
    poolObject->pool->ReturnObjectToPool(*poolObject);
}

void ObjectPool::ReturnAllObjectsToPool()
{
    for (const engine::Ref<PoolObject>& entry : poolObjects) {
        if (PoolObject* poolObject = entry.Get()) {
            ReturnObjectToPool(*poolObject);
        }
    }
}

void ObjectPool::DestroyAllObjects()
{
    for (const engine::Ref<PoolObject>& entry : poolObjects) {
        if (PoolObject* poolObject = entry.Get()) {
            // Cut before the removal is requested, so a marker still reachable afterwards names no
            // pool. Destroy gets the marker, not its owner, which is why the object itself
            // remains.
            poolObject->pool = nullptr;
            engine::Destroy(poolObject);
        }
    }
    // With the list empty, the next GetObject builds a new object, even if old free ones still sit
    // under the parking place.
    poolObjects.clear();
}

std::vector<PoolObject*> ObjectPool::PoolObjects() const
{
    std::vector<PoolObject*> live;
    for (const engine::Ref<PoolObject>& entry : poolObjects) {
        if (PoolObject* poolObject = entry.Get()) {
            live.push_back(poolObject);
        }
    }
    return live;
}

void ObjectPool::Show(PoolObject& poolObject) const
{
    if (poolBehaviour == PoolBehaviour::GroupControl) {
        if (engine::CanvasGroup* group = poolObject.groupControl.Get()) {
            group->SetAlpha(1.0f);
            group->SetInteractable(true);
            group->SetBlocksRaycasts(true);
        }
    } else {
        poolObject.Owner().SetActive(true);
    }
}

void ObjectPool::Hide(PoolObject& poolObject) const
{
    if (poolBehaviour == PoolBehaviour::GroupControl) {
        if (engine::CanvasGroup* group = poolObject.groupControl.Get()) {
            group->SetAlpha(0.0f);
            group->SetInteractable(false);
            group->SetBlocksRaycasts(false);
        }
    } else {
        poolObject.Owner().SetActive(false);
    }
}

}  // namespace services
