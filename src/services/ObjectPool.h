#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "services/PoolObject.h"

namespace services {

// Reusable scene objects, all built from one template: take one with GetObject, give it
// back with ReturnObjectToPool. Free objects stay in the scene, hidden, parked under
// `parent`; once the pool has grown to the most objects in use at one time, taking and
// giving back only switch visibility and parent.
//
//   engine::SceneObject* parking = ObjectPool::CreatePoolContainer(board, "note_pool");
//   ObjectPool notes(noteTemplate, 81, *parking, PoolBehaviour::SceneObject);
//   engine::Text* note = notes.GetObject<engine::Text>(*cell);   // under the cell, shown
//   ...
//   notes.ReturnAllObjectsToPool();
//
// A plain object, owned by whoever constructs it. The objects belong to the scene; the pool
// never destroys them. Main thread only.
enum class PoolBehaviour : std::int32_t {
    // A free object is deactivated; a taken one activated.
    SceneObject = 0,
    // A free object stays active, its group control at alpha 0, not interactable, not
    // blocking input; a taken one gets alpha 1, interactable, blocking.
    GroupControl = 1,
};

class ObjectPool {
public:
    // Makes `initialSize` free objects at once (none when it is 0 or less).
    ObjectPool(engine::Template objectTemplate, int initialSize, engine::SceneObject& parent,
               PoolBehaviour poolBehaviour = PoolBehaviour::SceneObject);
    // The objects stay in the scene; their markers forget this pool.
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // A new inactive, empty object named `name` under containerParent: a parking place for
    // free objects.
    static engine::SceneObject* CreatePoolContainer(engine::SceneObject& containerParent, std::string name);

    // The free object made first, or a new one (`instantiated` tells which), shown. Without
    // a parent it stays where it was parked; with one it moves under it keeping its local
    // placement. nullptr only when the template builds nothing or the parking place is gone.
    engine::SceneObject* GetObject(bool& instantiated);
    engine::SceneObject* GetObject();
    engine::SceneObject* GetObject(engine::SceneObject& newParent, bool& instantiated);
    engine::SceneObject* GetObject(engine::SceneObject& newParent);

    // The same, then the object's component T (nullptr when it has none; the object is
    // taken all the same).
    template <typename T>
    T* GetObject(bool& instantiated)
    {
        return ComponentOf<T>(GetObject(instantiated));
    }
    template <typename T>
    T* GetObject()
    {
        return ComponentOf<T>(GetObject());
    }
    template <typename T>
    T* GetObject(engine::SceneObject& newParent, bool& instantiated)
    {
        return ComponentOf<T>(GetObject(newParent, instantiated));
    }
    template <typename T>
    T* GetObject(engine::SceneObject& newParent)
    {
        return ComponentOf<T>(GetObject(newParent));
    }

    // Parks and hides the marker's object by this pool's rule (also when it is free already).
    void ReturnObjectToPool(PoolObject& poolObject);
    // Hands the object back to the pool that made it; a warning when no pool did.
    static void ReturnObjectToPool(engine::SceneObject& object);
    // Every object this pool made, in creation order, free ones included.
    void ReturnAllObjectsToPool();
    // Removes every marker (the objects stay where they are) and forgets them.
    void DestroyAllObjects();

    // Every live object made by this pool, free or taken, in creation order.
    std::vector<PoolObject*> PoolObjects() const;
    engine::SceneObject* Parent() const { return parent.Get(); }
    PoolBehaviour Behaviour() const { return poolBehaviour; }

private:
    template <typename T>
    static T* ComponentOf(engine::SceneObject* object)
    {
        return object ? object->GetComponent<T>() : nullptr;
    }

    PoolObject* CreateObject();
    void Show(PoolObject& poolObject) const;
    void Hide(PoolObject& poolObject) const;

    engine::Template objectTemplate;
    std::vector<engine::Ref<PoolObject>> poolObjects;
    engine::Ref<engine::SceneObject> parent;
    PoolBehaviour poolBehaviour;
};

}  // namespace services
