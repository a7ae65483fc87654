#pragma once

#include "engine/Component.h"
#include "engine/PointerHandlers.h"

namespace ui {

// Gives a button the feel of being pressed: its object shrinks a little while the pointer
// is down on it. Sits on the button's own object, so the press still clicks the button.
class PressFeedback : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr float PressedScale = 0.96f;

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
};

}  // namespace ui
