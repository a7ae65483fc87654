#pragma once

#include "engine/Vec2.h"

namespace engine {

class SceneObject;

// What pointer handlers receive. Positions in window pixels; convert with
// RectTransform::WindowToLocal.
struct PointerEventData {
    Vec2 position{};
    Vec2 pressPosition{};
    // Movement since the previous event of this press.
    Vec2 delta{};
    // The object hit when the press began, and the one under the pointer now (either may be
    // nullptr); they are the raycast hits, not the handler objects.
    SceneObject* pressHit = nullptr;
    SceneObject* currentHit = nullptr;
    bool dragging = false;
};

}  // namespace engine
