#pragma once

#include "engine/Affine2.h"
#include "engine/Rect.h"
#include "engine/Vec2.h"

namespace engine {

class SceneObject;

// The rectangle every scene object has, placed like Unity's RectTransform (y up):
//
//   parent rect P ─ anchorMin/anchorMax (fractions of P) mark the anchor box A;
//   size   = A.size + sizeDelta;
//   pivot  (fraction of the own rect) sits at  lerp(A.min, A.max, pivot) + anchoredPosition;
//   offsetMin = own bottom-left − A.min;   offsetMax = own top-right − A.max.
//
// So anchors (0,0)-(1,1) with zero offsets fill the parent, and anchors (0.5,0.5) with
// sizeDelta (w,h) make a centred w×h box. The local rect (LocalRect) is relative to the
// pivot. Local scale and z rotation apply about the pivot, to the object and its subtree.
//
// Units are canvas units (the reference 1080×1920 canvas) under a Canvas; a top-level object
// without a canvas is placed in a window-sized space of 1 unit per pixel. Window pixels have
// their origin top-left with y down; conversions below cross between the two.
//
// Setters mark the scene for redraw and relayout. Rect queries bring pending layout
// (grids) up to date first, so they are correct right after a pool take.
class RectTransform {
public:
    explicit RectTransform(SceneObject& owner) : owner(owner) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    Vec2 SizeDelta() const { return sizeDelta; }
    Vec2 LocalScale() const { return localScale; }
    // Degrees about the view axis, counter-clockwise on screen.
    float LocalRotation() const { return localRotation; }
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;

    void SetAnchorMin(Vec2 value);
    void SetAnchorMax(Vec2 value);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);
    void SetAnchoredPosition(Vec2 value);
    void SetSizeDelta(Vec2 value);
    void SetLocalScale(Vec2 value);
    void SetLocalRotation(float degrees);
    // Move one edge pair, keeping the other (Unity's offsetMin / offsetMax setters).
    void SetOffsetMin(Vec2 value);
    void SetOffsetMax(Vec2 value);

    // Presets. Fill: anchors (0,0)-(1,1), the given insets from the parent's edges.
    void SetFill(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // A fixed-size box anchored at one point of the parent (fractions), pivot at the same
    // fraction of itself, then moved by `position`: SetFixed({0.5f,1}, {600,120}, {0,-40})
    // is a 600×120 bar centred 40 units below the parent's top edge.
    void SetFixed(Vec2 anchor, Vec2 size, Vec2 position = {});

    // Own rectangle relative to the pivot, in own units: (-pivot*size, size).
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }

    // Placement of the local rect in window pixels (includes every ancestor's scale and
    // rotation and the canvas mapping).
    Affine2 LocalToWindow() const;
    // Bounding box in window pixels (top-left origin, y down).
    Rect WindowRect() const;
    // Bounding box in the units of the root canvas (origin its bottom-left, y up); for an
    // object without a canvas, window pixels with y up.
    Rect CanvasRect() const;

    // Window pixel -> local coordinates (relative to the pivot, y up). False when the
    // placement cannot be inverted (a zero scale somewhere); `local` is then (0, 0).
    bool WindowToLocal(Vec2 windowPixel, Vec2& local) const;
    Vec2 LocalToWindowPoint(Vec2 local) const;
    bool ContainsWindowPoint(Vec2 windowPixel) const;

private:
    friend class SceneObject;
    void Changed();

    SceneObject& owner;
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100.0f, 100.0f};
    Vec2 localScale{1.0f, 1.0f};
    float localRotation = 0.0f;
};

}  // namespace engine
