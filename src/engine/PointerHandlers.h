#pragma once

#include "engine/PointerEventData.h"

namespace engine {

// Pointer handler interfaces, implemented by components next to Component:
//
//   class ToggleSlider : public Component, public IPointerDownHandler, public IDragHandler ...
//
// Routing (Scene::Tick, for each pointer event of the frame):
//  - The hit is the topmost graphic under the pointer that is a raycast target (last drawn
//    wins), skipping inactive objects and objects inside a CanvasGroup that does not block
//    raycasts. A hit with no handler still swallows the event: nothing below receives it.
//  - Each event goes to the nearest object, from the hit up through its ancestors, that has
//    an enabled component implementing the handler (so a tap on a button's label presses the
//    button). All such components on that object receive it, in component order.
//  - When the hit lies inside a CanvasGroup that is not interactable, no handler receives
//    anything (the event is swallowed).
//  - Down: IPointerDownHandler. The press target is that handler's object, else the nearest
//    click handler's. The drag target is the nearest IDragHandler's object.
//  - Move while pressed: once the pointer has moved DragThresholdPixels from the press,
//    IBeginDragHandler then IDragHandler on the drag target, then IDragHandler per move. When
//    the drag target differs from the press target, the press target gets IPointerUpHandler
//    at that moment and the press can no longer click.
//  - Up: IPointerUpHandler on the press target; IPointerClickHandler on it when the nearest
//    click handler of the object now under the pointer is the press target; IEndDragHandler
//    on the drag target when dragging.
constexpr float DragThresholdPixels = 10.0f;

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace engine
