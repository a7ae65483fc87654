#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {

class Image;
class SceneObject;

// Tab and Shift+Tab through the scene's controls (AccessibilityTree::FocusOrder), with a
// ring around the one that has the focus; Return or Space presses it. A grid is one stop: the
// keys that move inside it are its own owner's. The ring shows only after the first Tab, and
// a tap hides it again (a pointer user has no use for it). Put on an object that fills the
// canvas and is drawn last; the ring takes no taps.
class KeyboardFocus : public Component {
public:
    // The object with the focus; nullptr when none.
    SceneObject* Focused() const { return focused.Get(); }
    // The ring on `object` when it is one of the stops (another way of moving the focus, the
    // page's own, has put it there); else, or with nullptr, no ring.
    void FocusOn(SceneObject* object);

protected:
    void Awake() override;
    void Update(float deltaSeconds) override;

private:
    void Move(int step);
    void PlaceRing();

    Ref<SceneObject> focused;
    Ref<SceneObject> ring;
};

}  // namespace engine
