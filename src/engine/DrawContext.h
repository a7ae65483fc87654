#pragma once

#include "engine/Affine2.h"
#include "engine/Rect.h"

namespace engine {

class Backend;

// What a graphic needs to draw itself: the backend, its object's local rect and placement in
// window pixels, and the alpha of the groups above it.
struct DrawContext {
    Backend& backend;
    Rect localRect;
    Affine2 localToWindow;
    float groupAlpha = 1.0f;

    // The local rect in pixels (unrotated) and the rotation of the placement, degrees.
    Rect PixelRect() const;
    float Rotation() const;
    // Pixels per local unit (the geometric mean of the two axis scales).
    float PixelsPerUnit() const;
};

}  // namespace engine
