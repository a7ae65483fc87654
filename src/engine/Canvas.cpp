#include "engine/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace engine {

void Canvas::MarkSceneChanged()
{
    // Every object's rect under the canvas follows its size and scale.
    if (Scene* scene = GetScene()) {
        scene->MarkLayoutChanged();
        scene->MarkRedraw();
    }
}

void Canvas::SetReferenceSize(Vec2 size)
{
    if (size.x <= 0.0f || size.y <= 0.0f || size == referenceSize) {
        return;
    }
    referenceSize = size;
    MarkSceneChanged();
}

void Canvas::SetFit(Fit value)
{
    if (value == fit) {
        return;
    }
    fit = value;
    MarkSceneChanged();
}

void Canvas::SetHeightSlack(float units)
{
    heightSlack = std::max(0.0f, units);
    MarkSceneChanged();
}

void Canvas::SetTurnsInLandscape(bool value)
{
    if (value == turnsInLandscape) {
        return;
    }
    turnsInLandscape = value;
    MarkSceneChanged();
}

Vec2 Canvas::Size() const
{
    const Canvas* root = Root();
    const Scene* scene = GetScene();
    if (root == nullptr || scene == nullptr) {
        return referenceSize;
    }
    const Vec2 ref = ShapeReference();
    const float s = ScaleFactor();
    if (root->fit == Fit::Letterbox || s <= 0.0f) {
        return ref;
    }
    // Within half a unit of the reference is the reference: a window of its shape whose
    // scale does not divide evenly keeps the exact reference rect.
    const auto grown = [](float windowLength, float scale, float reference) {
        const float length = windowLength / scale;
        return std::abs(length - reference) < 0.5f ? reference : length;
    };
    const Vec2 window = scene->WindowSize();
    return {grown(window.x, s, ref.x), grown(window.y, s, ref.y)};
}

Canvas* Canvas::Root() const
{
    return RootOf(Owner());
}

float Canvas::ScaleFactor() const
{
    const Canvas* root = Root();
    const Scene* scene = GetScene();
    if (root == nullptr || scene == nullptr) {
        return 1.0f;
    }
    const Vec2 window = scene->WindowSize();
    if (root->fit == Fit::Expand) {
        // The reference fits inside the safe area's insets, which the pages keep clear; the
        // canvas still covers the window around them.
        const Vec2 safe = SafeSize(*scene);
        const Vec2 ref = ShapeReference();
        // The slack is what the insets may take: a window without them keeps the full height.
        const float slack = IsLandscape() ? 0.0f : root->heightSlack;
        const float byHeight = std::min(window.y / ref.y, safe.y / std::max(1.0f, ref.y - slack));
        return std::min(safe.x / ref.x, byHeight);
    }
    const Vec2 ref = root->referenceSize;
    return std::min(window.x / ref.x, window.y / ref.y);
}

bool Canvas::IsLandscape() const
{
    const Canvas* root = Root();
    const Scene* scene = GetScene();
    if (root == nullptr || scene == nullptr || root->fit != Fit::Expand || !root->turnsInLandscape) {
        return false;
    }
    const Vec2 safe = SafeSize(*scene);
    return safe.x > safe.y;
}

Vec2 Canvas::ShapeReference() const
{
    const Canvas* root = Root();
    const Vec2 ref = root != nullptr ? root->referenceSize : referenceSize;
    if (!IsLandscape()) {
        return ref;
    }
    return {std::max(ref.x, ref.y), std::min(ref.x, ref.y)};
}

Vec2 Canvas::SafeSize(const Scene& scene)
{
    // An empty safe area means none was reported: the whole window is safe.
    const Vec2 window = scene.WindowSize();
    const Rect safe = scene.SafeArea();
    const float width = safe.width > 0.0f ? std::min(safe.width, window.x) : window.x;
    const float height = safe.height > 0.0f ? std::min(safe.height, window.y) : window.y;
    return {width, height};
}

Rect Canvas::Viewport() const
{
    const Canvas* root = Root();
    const Scene* scene = GetScene();
    if (root == nullptr || scene == nullptr) {
        return {0.0f, 0.0f, referenceSize.x, referenceSize.y};
    }
    const Vec2 window = scene->WindowSize();
    const float s = ScaleFactor();
    const Vec2 size = root->Size() * s;
    return {(window.x - size.x) * 0.5f, (window.y - size.y) * 0.5f, size.x, size.y};
}

Vec2 Canvas::CanvasToWindow(Vec2 canvasPoint) const
{
    const Rect view = Viewport();
    const float s = ScaleFactor();
    // Canvas y grows upwards and window y downwards, so y is measured back from the viewport's
    // bottom edge, YMax.
    return {view.x + canvasPoint.x * s, view.YMax() - canvasPoint.y * s};
}

Vec2 Canvas::WindowToCanvas(Vec2 windowPixel) const
{
    const Rect view = Viewport();
    const float s = ScaleFactor();
    // A window with a zero side gives scale 0, which must not reach the division.
    if (s <= 0.0f) {
        return {};
    }
    return {(windowPixel.x - view.x) / s, (view.YMax() - windowPixel.y) / s};
}

bool Canvas::IsRoot() const
{
    return Root() == this;
}

Canvas* Canvas::RootOf(const SceneObject& object)
{
    const SceneObject* top = &object;
    while (top->Parent() != nullptr) {
        top = top->Parent();
    }
    // Only the topmost object counts: if its canvas is missing or disabled the result is null,
    // even when a canvas sits lower down.
    Canvas* canvas = top->GetComponent<Canvas>();
    return canvas && canvas->Enabled() ? canvas : nullptr;
}

Canvas* Canvas::NearestOf(const SceneObject& object)
{
    return object.GetComponentInParent<Canvas>();
}

}  // namespace engine
