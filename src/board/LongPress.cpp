/*
 * Times a press frame by frame and fires once per press, however long it lasts.
 */
#include "board/LongPress.h"

#include <utility>

namespace board {

void LongPress::OnPointerDown(const engine::PointerEventData& data)
{
    (void)data;
    pressed = true;
    fired = false;
    heldSeconds = 0.0f;
}

void LongPress::OnPointerUp(const engine::PointerEventData& data)
{
    (void)data;
    // Leaves fired set, so the tap that follows the release can still take it; the next press
    // clears it.
    pressed = false;
}

bool LongPress::TakeLongPressTap()
{
    return std::exchange(fired, false);
}

void LongPress::Update(float deltaSeconds)
{
    if (!pressed || fired) {
        return;
    }
    heldSeconds += deltaSeconds;
    if (heldSeconds >= HoldSeconds) {
        fired = true;
        if (onLongPress) {
            onLongPress();
        }
    }
}

}  // namespace board
