/*
 * Works out which buttons in a scene a tap can land on, and supplies the rectangle tests used
 * beside that. EnabledButtons walks the object tree for candidates, ReachableAtCentre puts one
 * candidate to the scene's raycast, and ReachableButtons chains the two for the whole canvas. The
 * pointers returned belong to the scene, so they must not outlive its objects.
 */
#include "ReachableTargets.h"

#include <algorithm>

#include "GameSession.h"
#include "engine/Button.h"
#include "engine/SceneObject.h"

namespace scenetest {

namespace {

void Collect(const engine::SceneObject& object, std::vector<const engine::SceneObject*>& out)
{
    // Ends the walk for the whole subtree: a button under a hidden page is left out even if it is
    // active itself.
    if (!object.ActiveSelf())
        return;
    if (const auto* button = object.GetComponent<engine::Button>(); button != nullptr && button->Enabled())
        out.push_back(&object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Collect(*object.Child(i), out);
}

}  // namespace

std::vector<const engine::SceneObject*> EnabledButtons(const engine::SceneObject& root)
{
    std::vector<const engine::SceneObject*> buttons;
    Collect(root, buttons);
    return buttons;
}

bool ReachableAtCentre(GameSession& game, const engine::SceneObject& object)
{
    const engine::Rect rect = object.Transform().WindowRect();
    const engine::Vec2 window = game.Scene().WindowSize();
    const engine::Rect screen{0.0f, 0.0f, window.x, window.y};
    // An empty rect can still have its centre in the window, so size is tested separately.
    if (rect.width <= 0.0f || rect.height <= 0.0f || !screen.Contains(rect.Center()))
        return false;
    const engine::SceneObject* hit = game.Scene().Raycast(rect.Center());
    return hit != nullptr && (hit == &object || object.IsAncestorOf(*hit));
}

std::vector<const engine::SceneObject*> ReachableButtons(GameSession& game)
{
    std::vector<const engine::SceneObject*> reachable;
    for (const engine::SceneObject* object : EnabledButtons(game.At("Canvas"))) {
        if (ReachableAtCentre(game, *object))
            reachable.push_back(object);
    }
    return reachable;
}

float OverlapArea(const engine::Rect& a, const engine::Rect& b)
{
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    // Both sides must pass: two negative gaps would otherwise multiply to a positive area. Rects
    // 0.3 px into each other count as touching and give 0.
    return w > OverlapTolerance && h > OverlapTolerance ? w * h : 0.0f;
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer)
{
    return inner.x >= outer.x - OverlapTolerance && inner.y >= outer.y - OverlapTolerance &&
           inner.x + inner.width <= outer.x + outer.width + OverlapTolerance &&
           inner.y + inner.height <= outer.y + outer.height + OverlapTolerance;
}

}  // namespace scenetest
