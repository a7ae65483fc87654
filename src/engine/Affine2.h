#pragma once

#include "engine/Rect.h"
#include "engine/Vec2.h"

namespace engine {

// A 2-D affine map p' = (a*x + c*y + tx, b*x + d*y + ty): the placement of an object's local
// rectangle in window pixels (translation, z rotation, scale, and the canvas's y flip).
struct Affine2 {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static Affine2 Identity() { return {}; }
    static Affine2 Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2 Scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Counter-clockwise in a y-up space (Unity's positive z rotation).
    static Affine2 Rotation(float degrees);

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // this after other: (this * other).Apply(p) == this->Apply(other.Apply(p)).
    Affine2 operator*(const Affine2& other) const;
    // False (and identity in `out`) when the map is singular, e.g. a zero scale.
    bool Inverse(Affine2& out) const;
    // Bounding box of a transformed rectangle.
    Rect ApplyBounds(const Rect& r) const;
    bool HasRotation() const { return b != 0.0f || c != 0.0f; }
};

}  // namespace engine
