#pragma once

#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Vec2.h"

namespace engine {

class Scene;
class SceneObject;

// The root of a user interface: its object's rectangle is the reference resolution (default
// 1080×1920, portrait) in canvas units, scaled uniformly to fit the window and centred, with
// bars (the scene's clear colour) on the two sides that do not fit. Put it on a top-level
// object; a Canvas below another canvas is placed like any rectangle and only answers
// ScaleFactor for the root above it. The object's own rect values are ignored on a root.
// Drawing under a root canvas is clipped to its viewport.
//
// With Fit::Expand a root canvas covers the whole window instead: it keeps the reference's
// scale and grows past the reference along the axis where the window has more room (a taller
// phone gets a taller canvas, a landscape window a wider one). A window of the reference's
// own shape gets exactly the reference rect either way. Its scale fits the reference into the
// safe area, so pages that keep clear of the insets still have the reference's room. When the
// safe area is wider than tall, the reference turns on its side (1920×1080 for the default):
// a landscape phone gets controls as large as a portrait one, and the templates choose their
// landscape arrangements from IsLandscape().
class Canvas : public Component {
public:
    static constexpr Vec2 DefaultReferenceSize{1080.0f, 1920.0f};

    enum class Fit { Letterbox, Expand };

    Vec2 ReferenceSize() const { return referenceSize; }
    void SetReferenceSize(Vec2 size);
    Fit GetFit() const { return fit; }
    void SetFit(Fit value);
    bool TurnsInLandscape() const { return turnsInLandscape; }
    void SetTurnsInLandscape(bool value);
    // Under Fit::Expand, how many units of the reference's height the pages can do without
    // (their gaps give way): a safe area up to this much shorter than the reference's shape
    // keeps the scale its width allows, so a notch does not shrink every control.
    // Portrait only: a landscape reference has no height to spare.
    float HeightSlack() const { return heightSlack; }
    void SetHeightSlack(float units);
    // The root's rect size in canvas units: the reference, grown to the window's shape under
    // Fit::Expand, never shorter than the reference less its height slack.
    Vec2 Size() const;

    // Window pixels per canvas unit: min(window w / ref w, window h / ref h); under
    // Fit::Expand the safe area stands for the window and the reference is ShapeReference().
    float ScaleFactor() const;
    // Under Fit::Expand with TurnsInLandscape(), whether the root's safe area is wider than
    // tall. Always false otherwise: the canvas keeps its reference's shape.
    bool IsLandscape() const;
    // The reference the root is fitted to: ReferenceSize(), turned on its side when landscape.
    Vec2 ShapeReference() const;
    // Where the reference rect lands in the window, pixels.
    Rect Viewport() const;
    // Canvas units (origin bottom-left of the reference rect, y up) <-> window pixels.
    Vec2 CanvasToWindow(Vec2 canvasPoint) const;
    Vec2 WindowToCanvas(Vec2 windowPixel) const;

    bool IsRoot() const;
    // The root canvas above (or at) the object: the one whose mapping applies.
    static Canvas* RootOf(const SceneObject& object);
    // The nearest canvas on the object or its ancestors (what "the nearest canvas" means).
    static Canvas* NearestOf(const SceneObject& object);

private:
    void MarkSceneChanged();
    Canvas* Root() const;
    static Vec2 SafeSize(const Scene& scene);
    Vec2 referenceSize = DefaultReferenceSize;
    Fit fit = Fit::Letterbox;
    bool turnsInLandscape = false;
    float heightSlack = 0.0f;
};

}  // namespace engine
