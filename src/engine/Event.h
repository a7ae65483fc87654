#pragma once

#include "engine/Key.h"
#include "engine/Vec2.h"

namespace engine {

// What a backend reports to the scene. Pointer positions are in window pixels (drawable
// pixels, top-left origin, y down). One pointer (mouse or first finger).
struct Event {
    enum class Type {
        PointerDown,
        PointerMove,  // also while not pressed; only pressed moves drag
        PointerUp,
        KeyDown,
        Pause,          // window minimised / hidden / app sent to background
        Resume,         // restored
        Quit,           // window closed, SIGINT, SIGTERM
        WindowChanged,  // resized or exposed: redraw
    };
    Type type = Type::WindowChanged;
    Vec2 position{};
    KeyEvent key{};

    static Event PointerDown(Vec2 p) { return {Type::PointerDown, p, {}}; }
    static Event PointerMove(Vec2 p) { return {Type::PointerMove, p, {}}; }
    static Event PointerUp(Vec2 p) { return {Type::PointerUp, p, {}}; }
    static Event KeyDown(KeyEvent k) { return {Type::KeyDown, {}, k}; }
    static Event Of(Type t) { return {t, {}, {}}; }
};

}  // namespace engine
