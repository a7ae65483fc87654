#pragma once

#include "engine/Affine2.h"
#include "engine/Rect.h"
#include "engine/Vec2.h"

namespace engine {

class SceneObject;

// Where an object's rectangle is: its local rect (relative to its pivot, own units) and the
// map from local units to window pixels. Shared by rect queries, drawing and raycasts; the
// walks pass a parent's placement down instead of recomputing it per object.
struct Placement {
    Rect localRect;
    Affine2 localToWindow;
};

// A top-level object: a root canvas maps the reference rect into the window (letterboxed);
// anything else sits in a window-sized space, one unit per pixel, y up.
Placement TopLevelPlacement(const SceneObject& object, Vec2 windowSize);
// A child placed by its anchors inside its parent's placement.
Placement ChildPlacement(const SceneObject& child, const Placement& parent);
// Walks up from the object (O(depth)); no layout update.
Placement ComputePlacement(const SceneObject& object);

}  // namespace engine
