#pragma once

#include <vector>

#include "engine/Alignment.h"
#include "engine/Component.h"
#include "engine/Vec2.h"

namespace engine {

// Inner margins of a container, canvas units.
struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Base of containers that place their active children. The scene runs Layout() on every
// active, enabled layout group (parents first) before it routes input, draws, or answers a
// rect query, whenever something changed since the last pass. The rect values the pass
// gives a child (each subclass says which) are overwritten by every pass.
class LayoutGroup : public Component {
public:
    const Padding& GetPadding() const { return padding; }
    void SetPadding(Padding value);
    Alignment ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(Alignment value);

    virtual void Layout() = 0;

protected:
    void Changed() const;
    // The children a pass places: active ones not about to be destroyed, in order.
    std::vector<SceneObject*> ChildrenToLayOut() const;
    // The container's size less its padding: the room the children share.
    Vec2 InnerSize() const;

private:
    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;
};

}  // namespace engine
