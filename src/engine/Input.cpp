/*
 * Searches the frame's key events; the back key tests Escape twice because WasPressed matches the
 * ctrl state exactly.
 */
#include "engine/Input.h"

#include <algorithm>

namespace engine {

bool Input::BackKeyPressed() const
{
    return WasPressed(Key::Escape) || WasPressed(Key::Escape, true);
}

bool Input::WasPressed(Key key, bool ctrl) const
{
    return std::any_of(keysPressed.begin(), keysPressed.end(),
                       [&](const KeyEvent& e) { return e.key == key && e.ctrl == ctrl; });
}

}  // namespace engine
