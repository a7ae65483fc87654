#pragma once

#include <string_view>

namespace engine {

// Keys the game reacts to. The backend maps its own key codes onto these; others arrive as
// Unknown and are ignored.
enum class Key {
    Unknown = 0,
    Escape,  // the back key (Android back)
    Return,
    Backspace,
    Delete,
    Tab,
    Space,
    Left,
    Right,
    Up,
    Down,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
};

// A key that went down, with the modifiers held at that moment.
struct KeyEvent {
    Key key = Key::Unknown;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
};

// "Escape", "Return", "1", "A", "Left"... (SDL's names); "Unknown" otherwise.
std::string_view KeyName(Key key);
// Inverse of KeyName, case-insensitive; Unknown when no key has the name.
Key KeyFromName(std::string_view name);
// Digit keys 0..9 -> 0..9, anything else -> -1.
int KeyDigit(Key key);

}  // namespace engine
