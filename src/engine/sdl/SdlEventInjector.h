#pragma once

#include <string_view>

#include "engine/Vec2.h"

namespace engine::sdl {

class SdlWindow;

// Puts player actions into SDL's own event queue (SDL_PushEvent), so a scripted tap or key
// takes exactly the path a real one takes: SDL queue, event translation, scene routing.
// Positions are drawable pixels, like the engine's.
class SdlEventInjector {
public:
    explicit SdlEventInjector(const SdlWindow& window);

    void PointerDown(Vec2 pixel);
    void PointerMove(Vec2 pixel, bool pressed);
    void PointerUp(Vec2 pixel);
    // A key press and release; false (nothing pushed) when SDL knows no key of that name.
    bool Key(std::string_view name, bool ctrl, bool shift, bool alt);
    // What minimising and restoring the window send.
    void Pause();
    void Resume();
    // What closing the window sends.
    void Quit();

    // Whether SDL has a key of that name (case-insensitive): "Escape", "Return", "z", "7".
    static bool IsKnownKey(std::string_view name);

private:
    void PushMouseButton(unsigned type, Vec2 pixel);
    void PushWindowEvent(unsigned char what);

    const SdlWindow& window;
};

}  // namespace engine::sdl
