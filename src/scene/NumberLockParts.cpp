/*
 * Gives a number button its long press, its accessible role and a hidden frame of four bars, which
 * the button then receives as its held mark.
 */
#include "scene/NumberLockParts.h"

#include "board/LongPress.h"
#include "board/NumberButton.h"
#include "engine/Accessible.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "scene/UiKit.h"

namespace scene {

using engine::SceneObject;
using engine::Vec2;

namespace {

constexpr float RingThickness = 8.0f;

// The anchors stretch a bar along one edge and the size is added to that span: {0, 8} on the top
// edge means full width and 8 units high. The pivot is the midpoint of the anchors, (0.5, 1) for
// the top, so the bar lies inside the button.
void AddRingSide(SceneObject& ring, const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 size)
{
    SceneObject* side = ring.CreateChild(name);
    side->Transform().SetAnchors(anchorMin, anchorMax);
    side->Transform().SetPivot({(anchorMin.x + anchorMax.x) / 2.0f, (anchorMin.y + anchorMax.y) / 2.0f});
    side->Transform().SetSizeDelta(size);
    side->Transform().SetAnchoredPosition({0.0f, 0.0f});
    UiKit::Paint(*side, "accent")->SetRaycastTarget(false);
}

}  // namespace

void AddNumberLockParts(SceneObject& numberButton)
{
    numberButton.AddComponent<board::LongPress>();
    // Named after its labels like any button; pressed while its number is locked.
    numberButton.AddComponent<engine::Accessible>(engine::AccessibleRole::Button);
    SceneObject* ring = numberButton.CreateChild("held");
    ring->Transform().SetFill();
    AddRingSide(*ring, "top", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, RingThickness});
    AddRingSide(*ring, "bottom", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, RingThickness});
    AddRingSide(*ring, "left", {0.0f, 0.0f}, {0.0f, 1.0f}, {RingThickness, 0.0f});
    AddRingSide(*ring, "right", {1.0f, 0.0f}, {1.0f, 1.0f}, {RingThickness, 0.0f});
    ring->SetActive(false);
    // The NumberButton has to be on the object before this call; without one the ring is built but
    // handed to nobody, and stays off.
    if (auto* button = numberButton.GetComponent<board::NumberButton>()) {
        button->SetHeldMark(ring);
    }
}

}  // namespace scene
