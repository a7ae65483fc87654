#pragma once

namespace engine {
class SceneObject;
}

namespace scene {

// On a number button's root (1080×1920 canvas): the long press that locks its number, and
// the ring that shows the button held while its number is locked.
void AddNumberLockParts(engine::SceneObject& numberButton);

}  // namespace scene
