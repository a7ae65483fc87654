/*
 * Builds SDL events by hand and pushes them into SDL's queue, where they wait alongside real
 * input. Pointer calls turn drawable pixels back into window points by dividing by the window's
 * pixel scale, because SDL reports mouse positions in points. Each event is filled in before Push
 * hands it over, and a failed push is only logged, so callers are not told of it.
 */
#include "engine/sdl/SdlEventInjector.h"

#include <SDL.h>

#include <cmath>
#include <string>

#include "core/Log.h"
#include "engine/sdl/SdlWindow.h"

using namespace core;

namespace engine::sdl {

namespace {

SDL_Keycode KeyCodeOf(std::string_view name)
{
    // SDL needs a terminated string, which a string_view does not promise, hence the copy.
    const std::string text(name);
    return SDL_GetKeyFromName(text.c_str());
}

void Push(SDL_Event& event)
{
    // SDL copies the event, so the caller may reuse its struct. A result of 0 means an event
    // filter dropped it, which is not logged.
    if (SDL_PushEvent(&event) < 0)
        Log::Error("[SdlEventInjector] {0}", SDL_GetError());
}

}  // namespace

SdlEventInjector::SdlEventInjector(const SdlWindow& window) : window(window) {}

bool SdlEventInjector::IsKnownKey(std::string_view name)
{
    return !name.empty() && KeyCodeOf(name) != SDLK_UNKNOWN;
}

void SdlEventInjector::PushMouseButton(unsigned type, Vec2 pixel)
{
    const float scale = window.PixelsPerPoint();
    SDL_Event event{};
    event.button.type = type;
    event.button.timestamp = SDL_GetTicks();
    event.button.windowID = window.WindowId();
    // Must not be SDL_TOUCH_MOUSEID, or the translator would discard the event as a copy of a
    // touch.
    event.button.which = 0;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    // At scale 2, pixel 301 gives 150.5, rounds to point 151 and comes back from the translator as
    // pixel 302.
    event.button.x = static_cast<Sint32>(std::lround(pixel.x / scale));
    event.button.y = static_cast<Sint32>(std::lround(pixel.y / scale));
    Push(event);
}

void SdlEventInjector::PointerDown(Vec2 pixel)
{
    PushMouseButton(SDL_MOUSEBUTTONDOWN, pixel);
}

void SdlEventInjector::PointerUp(Vec2 pixel)
{
    PushMouseButton(SDL_MOUSEBUTTONUP, pixel);
}

void SdlEventInjector::PointerMove(Vec2 pixel, bool pressed)
{
    const float scale = window.PixelsPerPoint();
    SDL_Event event{};
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.timestamp = SDL_GetTicks();
    event.motion.windowID = window.WindowId();
    event.motion.which = 0;
    event.motion.state = pressed ? SDL_BUTTON_LMASK : 0;
    event.motion.x = static_cast<Sint32>(std::lround(pixel.x / scale));
    event.motion.y = static_cast<Sint32>(std::lround(pixel.y / scale));
    Push(event);
}

bool SdlEventInjector::Key(std::string_view name, bool ctrl, bool shift, bool alt)
{
    const SDL_Keycode code = KeyCodeOf(name);
    if (code == SDLK_UNKNOWN)
        return false;
    Uint16 mod = KMOD_NONE;
    if (ctrl)
        mod |= KMOD_LCTRL;
    if (shift)
        mod |= KMOD_LSHIFT;
    if (alt)
        mod |= KMOD_LALT;
    // Zeroed, so repeat stays 0 and Escape is not taken for a held key.
    SDL_Event event{};
    event.key.type = SDL_KEYDOWN;
    event.key.timestamp = SDL_GetTicks();
    event.key.windowID = window.WindowId();
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = code;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(code);
    event.key.keysym.mod = mod;
    Push(event);
    event.key.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    Push(event);
    return true;
}

void SdlEventInjector::PushWindowEvent(unsigned char what)
{
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.timestamp = SDL_GetTicks();
    event.window.windowID = window.WindowId();
    event.window.event = what;
    Push(event);
}

// Only sends the event; the window itself is not minimised.
void SdlEventInjector::Pause()
{
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
}

void SdlEventInjector::Resume()
{
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
}

void SdlEventInjector::Quit()
{
    SDL_Event event{};
    event.quit.type = SDL_QUIT;
    event.quit.timestamp = SDL_GetTicks();
    Push(event);
}

}  // namespace engine::sdl
