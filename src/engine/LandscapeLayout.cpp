/*
 * Swaps a set of objects between two stored placements when the root canvas changes orientation.
 * Add() registers an object and Layout() compares the canvas with inLandscape, calling Turn() only
 * on a difference. Between turns the rects are left alone, so changes made by other code while
 * portrait are picked up at the next turn to landscape.
 */
#include "engine/LandscapeLayout.h"

#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"

namespace engine {

LandscapeLayout::Placement LandscapeLayout::Placement::Fixed(Vec2 anchor, Vec2 size, Vec2 position, float scale)
{
    Placement placement;
    placement.anchorMin = anchor;
    placement.anchorMax = anchor;
    // The pivot equals the anchor, so position {} puts the rect flush with that corner, edge or
    // centre, and scaling keeps that point in place.
    placement.pivot = anchor;
    placement.anchoredPosition = position;
    placement.sizeDelta = size;
    placement.localScale = {scale, scale};
    return placement;
}

LandscapeLayout::Placement LandscapeLayout::Placement::Fill(float left, float bottom, float right, float top)
{
    // With anchors (0,0)-(1,1) the offsets give sizeDelta and the pivot's position.
    Placement placement;
    placement.anchorMin = {0.0f, 0.0f};
    placement.anchorMax = {1.0f, 1.0f};
    // Relies on the default centre pivot. Insets of left 40 and right 20 in a parent 1000 wide
    // give sizeDelta.x -60 and position 10: a rect 940 wide running from 40 to 980.
    placement.sizeDelta = {-(left + right), -(bottom + top)};
    placement.anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
    return placement;
}

LandscapeLayout::Placement LandscapeLayout::Placement::Of(const RectTransform& rect)
{
    Placement placement;
    placement.anchorMin = rect.AnchorMin();
    placement.anchorMax = rect.AnchorMax();
    placement.pivot = rect.Pivot();
    placement.anchoredPosition = rect.AnchoredPosition();
    placement.sizeDelta = rect.SizeDelta();
    placement.localScale = rect.LocalScale();
    return placement;
}

void LandscapeLayout::Placement::ApplyTo(RectTransform& rect) const
{
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(sizeDelta);
    rect.SetAnchoredPosition(anchoredPosition);
    rect.SetLocalScale(localScale);
}

void LandscapeLayout::Add(SceneObject& object, const Placement& landscape)
{
    for (Entry& entry : entries) {
        if (entry.object.Get() == &object) {
            // The stored portrait placement is kept, since the object may be in its landscape rect
            // now.
            entry.landscape = landscape;
            if (inLandscape)
                landscape.ApplyTo(object.Transform());
            return;
        }
    }
    // The current rect is saved as portrait before the landscape one is applied; in the other
    // order the portrait values would be lost.
    entries.push_back({&object, Placement::Of(object.Transform()), landscape});
    if (inLandscape)
        landscape.ApplyTo(object.Transform());
}

void LandscapeLayout::Layout()
{
    const Canvas* canvas = Canvas::RootOf(Owner());
    // Without a root canvas the page counts as portrait.
    const bool landscape = canvas != nullptr && canvas->IsLandscape();
    if (landscape != inLandscape)
        Turn(landscape);
}

void LandscapeLayout::Turn(bool landscape)
{
    inLandscape = landscape;
    for (Entry& entry : entries) {
        SceneObject* object = entry.object.Get();
        if (object == nullptr)
            continue;
        if (landscape) {
            // Must be read before the next line overwrites the rect, as this is what the turn back
            // restores.
            entry.portrait = Placement::Of(object->Transform());
            entry.landscape.ApplyTo(object->Transform());
        } else {
            entry.portrait.ApplyTo(object->Transform());
        }
    }
}

}  // namespace engine
