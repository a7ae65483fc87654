/*
 * Turns anchors, pivot, offsets, scale and rotation into a rectangle plus a local-to-window map.
 * Nothing computed is cached: ComputePlacement recurses up to the top-level object, then composes
 * one ChildPlacement per level on the way back down. Queries bring the layout up to date first and
 * then read, while the free placement functions work on whatever values are there. Offsets are not
 * stored; they are derived from anchoredPosition, sizeDelta and pivot, so their setters rewrite
 * the first two.
 */
#include "engine/RectTransform.h"

#include "engine/Canvas.h"
#include "engine/Placement.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace engine {
namespace {

Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t)
{
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

// An object outside a scene has no window, so the default reference size stands in and its
// placement can still be computed.
Vec2 SceneWindowSize(const SceneObject& object)
{
    const Scene* scene = object.GetScene();
    return scene ? scene->WindowSize() : Vec2{Canvas::DefaultReferenceSize};
}

// A disabled canvas counts as none, so its object is then placed by its anchors in window space.
Canvas* RootCanvasOn(const SceneObject& topLevel)
{
    Canvas* canvas = topLevel.GetComponent<Canvas>();
    return canvas && canvas->Enabled() ? canvas : nullptr;
}

}  // namespace

Placement TopLevelPlacement(const SceneObject& object, Vec2 windowSize)
{
    if (const Canvas* canvas = RootCanvasOn(object)) {
        const Vec2 ref = canvas->Size();
        const Vec2 pivot = object.Transform().Pivot();
        const float s = canvas->ScaleFactor();
        const Rect view = canvas->Viewport();
        const Rect local{-ref.x * pivot.x, -ref.y * pivot.y, ref.x, ref.y};
        // Local (0, 0) is the pivot and y flips, hence 1 - pivot.y. With ref.y 1920, pivot.y 0.5
        // and s 0.5 the pivot lands 480 pixels below the viewport's top, and the top edge (local y
        // 960) maps to 480 - 480 = 0.
        const Affine2 map{s, 0.0f, 0.0f, -s, view.x + ref.x * pivot.x * s, view.y + ref.y * (1.0f - pivot.y) * s};
        return {local, map};
    }
    // A window-sized parent space: (0,0)-(W,H), y up, mapped with a flip onto the window.
    const Placement windowSpace{Rect{0.0f, 0.0f, windowSize.x, windowSize.y},
                                Affine2{1.0f, 0.0f, 0.0f, -1.0f, 0.0f, windowSize.y}};
    return ChildPlacement(object, windowSpace);
}

Placement ChildPlacement(const SceneObject& child, const Placement& parent)
{
    const RectTransform& rt = child.Transform();
    const Rect& p = parent.localRect;
    const Vec2 anchorBoxMin = p.Min() + Vec2::Scale(rt.AnchorMin(), p.Size());
    const Vec2 anchorBoxMax = p.Min() + Vec2::Scale(rt.AnchorMax(), p.Size());
    // For a parent 100 wide, anchors 0 to 1 and sizeDelta -20 give 100 - 20 = 80; with equal
    // anchors the box is empty and sizeDelta is the size itself.
    const Vec2 size = (anchorBoxMax - anchorBoxMin) + rt.SizeDelta();
    const Vec2 pivotInParent = Lerp(anchorBoxMin, anchorBoxMax, rt.Pivot()) + rt.AnchoredPosition();
    const Rect local{-rt.Pivot().x * size.x, -rt.Pivot().y * size.y, size.x, size.y};
    // Scale applies first, then rotation, then the move to the pivot's place; another order would
    // skew the rect or swing it about the parent's origin.
    Affine2 toParent = Affine2::Translation(pivotInParent);
    if (rt.LocalRotation() != 0.0f) {
        toParent = toParent * Affine2::Rotation(rt.LocalRotation());
    }
    if (rt.LocalScale() != Vec2{1.0f, 1.0f}) {
        toParent = toParent * Affine2::Scaling(rt.LocalScale());
    }
    return {local, parent.localToWindow * toParent};
}

Placement ComputePlacement(const SceneObject& object)
{
    const SceneObject* parent = object.Parent();
    if (parent == nullptr) {
        return TopLevelPlacement(object, SceneWindowSize(object));
    }
    return ChildPlacement(object, ComputePlacement(*parent));
}

// ---- RectTransform

Vec2 RectTransform::OffsetMin() const
{
    return anchoredPosition - Vec2::Scale(sizeDelta, pivot);
}

Vec2 RectTransform::OffsetMax() const
{
    return anchoredPosition + Vec2::Scale(sizeDelta, Vec2{1.0f, 1.0f} - pivot);
}

void RectTransform::SetAnchorMin(Vec2 value)
{
    // Writing an equal value marks nothing, so code that sets the same value every frame causes no
    // redraw or relayout; the other setters do likewise.
    if (anchorMin != value) {
        anchorMin = value;
        Changed();
    }
}

void RectTransform::SetAnchorMax(Vec2 value)
{
    if (anchorMax != value) {
        anchorMax = value;
        Changed();
    }
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    SetAnchorMin(min);
    SetAnchorMax(max);
}

// Position is not compensated: the rect shifts by the pivot change times -sizeDelta. With
// sizeDelta.x 100, going from 0.5 to 0 moves it 50 units right.
void RectTransform::SetPivot(Vec2 value)
{
    if (pivot != value) {
        pivot = value;
        Changed();
    }
}

void RectTransform::SetAnchoredPosition(Vec2 value)
{
    if (anchoredPosition != value) {
        anchoredPosition = value;
        Changed();
    }
}

void RectTransform::SetSizeDelta(Vec2 value)
{
    if (sizeDelta != value) {
        sizeDelta = value;
        Changed();
    }
}

void RectTransform::SetLocalScale(Vec2 value)
{
    if (localScale != value) {
        localScale = value;
        Changed();
    }
}

void RectTransform::SetLocalRotation(float degrees)
{
    if (localRotation != degrees) {
        localRotation = degrees;
        Changed();
    }
}

void RectTransform::SetOffsetMin(Vec2 value)
{
    // Taken before either setter runs, since both change OffsetMin. From the defaults, moving x
    // from -50 to -30 gives offset 20, sizeDelta 80 and position 10, so OffsetMax stays 10 + 40 =
    // 50.
    const Vec2 offset = value - OffsetMin();
    SetSizeDelta(sizeDelta - offset);
    SetAnchoredPosition(anchoredPosition + Vec2::Scale(offset, Vec2{1.0f, 1.0f} - pivot));
}

void RectTransform::SetOffsetMax(Vec2 value)
{
    const Vec2 offset = value - OffsetMax();
    SetSizeDelta(sizeDelta + offset);
    SetAnchoredPosition(anchoredPosition + Vec2::Scale(offset, pivot));
}

void RectTransform::SetFill(float left, float bottom, float right, float top)
{
    SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    SetOffsetMin({left, bottom});
    // Insets point inwards but offsetMax grows outwards, hence the negation.
    SetOffsetMax({-right, -top});
}

void RectTransform::SetFixed(Vec2 anchor, Vec2 size, Vec2 position)
{
    SetAnchors(anchor, anchor);
    SetPivot(anchor);
    SetSizeDelta(size);
    SetAnchoredPosition(position);
}

Rect RectTransform::LocalRect() const
{
    if (Scene* scene = owner.GetScene()) {
        scene->UpdateLayout();
    }
    return ComputePlacement(owner).localRect;
}

Affine2 RectTransform::LocalToWindow() const
{
    if (Scene* scene = owner.GetScene()) {
        scene->UpdateLayout();
    }
    return ComputePlacement(owner).localToWindow;
}

Rect RectTransform::WindowRect() const
{
    if (Scene* scene = owner.GetScene()) {
        scene->UpdateLayout();
    }
    const Placement placement = ComputePlacement(owner);
    return placement.localToWindow.ApplyBounds(placement.localRect);
}

Rect RectTransform::CanvasRect() const
{
    const Rect window = WindowRect();
    // Window y runs down, so the bottom-left corner is (XMin, YMax); after the flip, a holds the
    // smaller y and the height comes out positive.
    Vec2 a{window.XMin(), window.YMax()};
    Vec2 b{window.XMax(), window.YMin()};
    if (const Canvas* canvas = Canvas::RootOf(owner)) {
        a = canvas->WindowToCanvas(a);
        b = canvas->WindowToCanvas(b);
    } else {
        const float height = SceneWindowSize(owner).y;
        a.y = height - a.y;
        b.y = height - b.y;
    }
    return Rect::FromMinMax(a, b);
}

bool RectTransform::WindowToLocal(Vec2 windowPixel, Vec2& local) const
{
    Affine2 inverse;
    if (!LocalToWindow().Inverse(inverse)) {
        local = {};
        return false;
    }
    local = inverse.Apply(windowPixel);
    return true;
}

Vec2 RectTransform::LocalToWindowPoint(Vec2 local) const
{
    return LocalToWindow().Apply(local);
}

bool RectTransform::ContainsWindowPoint(Vec2 windowPixel) const
{
    Vec2 local;
    // Testing in local space keeps a rotated rect exact, where its window bounding box would also
    // accept the empty corners. A placement that cannot be inverted contains no point.
    return WindowToLocal(windowPixel, local) && LocalRect().Contains(local);
}

void RectTransform::Changed()
{
    owner.MarkChanged(true);
}

}  // namespace engine
