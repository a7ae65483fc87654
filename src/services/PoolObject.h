#pragma once

#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace services {

class ObjectPool;

// The marker an ObjectPool puts on every object it makes: whether the object is free and
// which pool made it.
class PoolObject : public engine::Component {
public:
    // True while the object is free (hidden, parked, available).
    bool IsInPool() const { return isInPool; }
    // The pool that made the object; nullptr once that pool is gone.
    ObjectPool* Pool() const { return pool; }
    // The object's group control in GroupControl pools; nullptr in SceneObject pools.
    engine::CanvasGroup* GroupControl() const { return groupControl.Get(); }

private:
    friend class ObjectPool;

    bool isInPool = false;
    ObjectPool* pool = nullptr;
    engine::Ref<engine::CanvasGroup> groupControl;
};

}  // namespace services
