#pragma once

#include <functional>
#include <vector>

#include "engine/Color.h"
#include "engine/Graphic.h"
#include "engine/PointerHandlers.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Vec2.h"
#include "services/UIElement.h"

namespace ui {

// An on/off switch: a handle at the right end of its slide area when on and at the left end
// when off, tapped or dragged, sliding between the ends while its colour and the on / off
// captions cross-fade. Code reads and sets it through IsOn, SetToggle, Toggle and
// OnValueChanged.
//
// The handle is a child of the slide area, anchored at its centre: its horizontal anchored
// position runs from -w/2 (off) to +w/2 (on), w being the slide area's width. Pointer
// positions are window pixels; the engine has no cameras, so they are mapped into the slide
// area through its own placement.
//
// A press decides by the side pressed (or, when the handle follows the finger, the release
// decides); exactly the centre counts as off.
class ToggleSlider : public services::UIElement,
                     public engine::IPointerDownHandler,
                     public engine::IDragHandler,
                     public engine::IPointerUpHandler {
public:
    // --- scene values
    bool defaultIsOn = true;
    engine::Ref<engine::SceneObject> handle;
    engine::Ref<engine::SceneObject> handleSlideArea;
    // Seconds of the handle's slide; 0 or less makes it jump.
    float handleAnimSpeed = 0.15f;
    bool handleFollowsMouse = false;
    engine::Ref<engine::Graphic> handleColorElement;
    engine::Color handleOnColor;
    engine::Color handleOffColor;
    engine::Ref<engine::Text> onText;
    engine::Ref<engine::Text> offText;

    // Raised by every SetToggle, also when the state did not change.
    std::vector<std::function<void(bool isOn)>> OnValueChanged;

    bool IsOn() const { return isOn; }
    // Sets the state without moving the handle or raising anything.
    void SetIsOn(bool value) { isOn = value; }
    bool IsHandleMoving() const { return isHandleMoving; }
    bool IsHandleAnimating() const { return isHandleAnimating; }

    void SetToggle(bool on, bool animate);
    // The other state, animated (for buttons in the scene).
    void Toggle() { SetToggle(!isOn, true); }

    // Colours and captions for t from 0 (off) to 1 (on).
    void SetUI(float t);

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void UpdateHandlePosition(engine::Vec2 screenPosition, bool dragEnded);

protected:
    void Start() override;
    void Update(float deltaSeconds) override;

private:
    float SlideWidth() const;
    float HandleX() const;
    void PlaceHandle(float x);
    void ShowAccessibleState();

    bool isOn = false;
    bool isHandleMoving = false;
    bool isHandleAnimating = false;
};

}  // namespace ui
