#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/PointerHandlers.h"

namespace board {

// Turns a press held for HoldSeconds on its object into one call of onLongPress. The tap
// that the release still makes afterwards is the long press's own: TakeLongPressTap says so
// once, so the object's tap handler can ignore it.
class LongPress : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr float HoldSeconds = 0.4f;

    std::function<void()> onLongPress;

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    // True once after a long press fired (for the tap its release makes).
    bool TakeLongPressTap();

protected:
    void Update(float deltaSeconds) override;

private:
    bool pressed = false;
    bool fired = false;
    float heldSeconds = 0.0f;
};

}  // namespace board
