/*
 * Turns window positions into handler calls in three stages: a raycast finds the hit, a walk up
 * the parent chain finds the object that handles the event, and Send calls the matching components
 * on it. Down chooses the press and drag targets and keeps them as Refs; Move and Up work from
 * those stored targets, and Up clears them. Handlers run arbitrary game code that may destroy
 * objects, so the stored targets are read again from their Refs between sends.
 */
#include "engine/PointerRouter.h"

#include <vector>

#include "engine/CanvasGroup.h"
#include "engine/PointerHandlers.h"
#include "engine/Scene.h"

namespace engine {
namespace {

// Uses dynamic_cast because the handler interfaces are separate bases beside Component. A disabled
// or dying component does not count, so the search in FindHandler goes on to the parent.
template <typename Handler>
bool HasHandler(const SceneObject& object)
{
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.ComponentAt(i);
        if (component->Enabled() && !component->IsDestroyPending() && dynamic_cast<Handler*>(component) != nullptr) {
            return true;
        }
    }
    return false;
}

// The hit itself or its nearest ancestor with an enabled handler of the kind.
template <typename Handler>
SceneObject* FindHandler(SceneObject* hit)
{
    for (SceneObject* object = hit; object != nullptr; object = object->Parent()) {
        if (HasHandler<Handler>(*object)) {
            return object;
        }
    }
    return nullptr;
}

// Every enabled handler of the kind on the object, in component order. The list is taken
// first: a handler may add components.
template <typename Handler, typename Call>
void Send(SceneObject* object, Call call)
{
    if (object == nullptr) {
        return;
    }
    // Held as Refs because one handler may destroy a component that is later in the list.
    std::vector<Ref<Component>> targets;
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        Component* component = object->ComponentAt(i);
        // Enabled state is left to the loop below, so a component that an earlier handler disables
        // is skipped and one that it enables is still called.
        if (dynamic_cast<Handler*>(component) != nullptr) {
            targets.emplace_back(component);
        }
    }
    for (const Ref<Component>& target : targets) {
        Component* component = target.Get();
        if (component != nullptr && component->Enabled() && !component->IsDestroyPending()) {
            call(*dynamic_cast<Handler*>(component));
        }
    }
}

}  // namespace

// rawHit is filled in even when the result is nullptr, so event data can still name the object
// under the pointer while the handler searches find nothing.
SceneObject* PointerRouter::HitForHandlers(Vec2 position, SceneObject*& rawHit)
{
    rawHit = scene.Raycast(position);
    if (rawHit == nullptr || !CanvasGroup::IsInteractable(*rawHit)) {
        return nullptr;
    }
    return rawHit;
}

PointerEventData PointerRouter::MakeData(Vec2 position, SceneObject* currentHit) const
{
    PointerEventData data;
    data.position = position;
    data.pressPosition = pressPosition;
    data.delta = position - lastPosition;
    data.pressHit = pressHit.Get();
    data.currentHit = currentHit;
    data.dragging = dragging;
    return data;
}

void PointerRouter::Down(Vec2 position)
{
    SceneObject* rawHit = nullptr;
    SceneObject* hit = HitForHandlers(position, rawHit);
    pressed = true;
    dragging = false;
    eligibleForClick = true;
    pressPosition = position;
    // Set before MakeData, so the down event carries a zero delta.
    lastPosition = position;
    pressHit = rawHit;

    SceneObject* downTarget = FindHandler<IPointerDownHandler>(hit);
    // A child with only a down handler inside a click-handling parent becomes the press target. Up
    // then finds the parent as the nearest click handler, the two differ, and no click is sent.
    pressTarget = downTarget ? downTarget : FindHandler<IPointerClickHandler>(hit);
    dragTarget = FindHandler<IDragHandler>(hit);
    const PointerEventData data = MakeData(position, rawHit);
    Send<IPointerDownHandler>(downTarget, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void PointerRouter::Move(Vec2 position)
{
    if (!pressed) {
        lastPosition = position;
        return;
    }
    SceneObject* drag = dragTarget.Get();
    // Without a drag target the distance moved is not checked, so the press stays eligible for a
    // click however far the pointer travels.
    if (drag == nullptr) {
        lastPosition = position;
        return;
    }
    const SceneObject* currentHit = scene.Raycast(position);
    // Measured from the press, not from the last event, and the limit itself counts: an offset of
    // (6, 8) is exactly 10 long and starts the drag.
    if (!dragging && (position - pressPosition).Length() >= DragThresholdPixels) {
        dragging = true;
        PointerEventData begin = MakeData(position, const_cast<SceneObject*>(currentHit));
        Send<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(begin); });
        SceneObject* press = pressTarget.Get();
        if (press != nullptr && press != drag) {
            Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(begin); });
            pressTarget.Reset();
        }
        // When one object is both press and drag target, its press survives the drag and a click
        // may still follow on release.
        if (press != drag) {
            eligibleForClick = false;
        }
    }
    // The move that starts a drag also sends OnDrag, with the same delta as OnBeginDrag.
    if (dragging) {
        const PointerEventData data = MakeData(position, const_cast<SceneObject*>(currentHit));
        Send<IDragHandler>(dragTarget.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
    }
    lastPosition = position;
}

void PointerRouter::Up(Vec2 position)
{
    if (!pressed) {
        return;
    }
    // A release at a new position is first played as a move, which may start or continue a drag.
    // That also updates lastPosition, so the release events carry a zero delta.
    if (position != lastPosition) {
        Move(position);
    }
    SceneObject* rawHit = nullptr;
    SceneObject* hit = HitForHandlers(position, rawHit);
    const PointerEventData data = MakeData(position, rawHit);
    SceneObject* press = pressTarget.Get();
    Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    if (press != nullptr && eligibleForClick && FindHandler<IPointerClickHandler>(hit) == press) {
        // Read from the Ref again because OnPointerUp may have destroyed the object; Send ignores
        // nullptr.
        Send<IPointerClickHandler>(pressTarget.Get(), [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (dragging) {
        Send<IEndDragHandler>(dragTarget.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    // Cleared only after the handlers have run, so IsPressed() is still true inside them.
    pressed = false;
    dragging = false;
    eligibleForClick = false;
    pressHit.Reset();
    pressTarget.Reset();
    dragTarget.Reset();
}

}  // namespace engine
