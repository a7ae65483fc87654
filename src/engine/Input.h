#pragma once

#include <vector>

#include "engine/Key.h"
#include "engine/Vec2.h"

namespace engine {

// Per-frame keyboard and pointer state, filled by Scene::Tick from the frame's events and
// read by components during that frame's Update.
class Input {
public:
    // The back key (Escape) went down in this frame.
    bool BackKeyPressed() const;
    // Keys that went down in this frame, in order.
    const std::vector<KeyEvent>& KeysPressed() const { return keysPressed; }
    // Key went down this frame with exactly this ctrl state (shift and alt ignored).
    bool WasPressed(Key key, bool ctrl = false) const;

    bool IsPointerDown() const { return pointerDown; }
    // Last known pointer position, window pixels.
    Vec2 PointerPosition() const { return pointerPosition; }

private:
    friend class Scene;
    std::vector<KeyEvent> keysPressed;
    bool pointerDown = false;
    Vec2 pointerPosition{};
};

}  // namespace engine
