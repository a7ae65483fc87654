#pragma once

#include <SDL.h>

#include <vector>

#include "engine/Event.h"
#include "engine/Key.h"

namespace engine::sdl {

class SdlWindow;

// Turns SDL's events into the engine's: the left mouse button (or the first finger) is the
// touch pointer, Escape is the back key, window minimised or hidden pauses and restored or
// shown resumes (each reported once per change), closing the window quits. Positions become
// drawable pixels, so HiDPI windows route pointers to the same objects that are drawn there.
class SdlEventTranslator {
public:
    explicit SdlEventTranslator(const SdlWindow& window);

    // Appends what `event` means to the engine (often nothing).
    void Translate(const SDL_Event& event, std::vector<Event>& out);

    // SDL lost every texture (device or targets reset): the owner must drop its caches.
    bool TakeTexturesLost();

    // The engine key for an SDL key code; Key::Unknown for keys the game does not use.
    static Key KeyFor(SDL_Keycode code);

private:
    void TranslateWindowEvent(const SDL_WindowEvent& event, std::vector<Event>& out);
    void TranslateKey(const SDL_KeyboardEvent& event, std::vector<Event>& out);
    void TranslateFinger(const SDL_TouchFingerEvent& event, std::vector<Event>& out);
    void SetPaused(bool value, std::vector<Event>& out);
    Vec2 PixelsOf(int x, int y) const;
    bool EchoOfTouch(Uint32 timestamp) const;

    const SdlWindow& window;
    bool paused = false;
    bool texturesLost = false;
    // The finger acting as the pointer, while one is down.
    SDL_FingerID pointerFinger = 0;
    bool fingerDown = false;
    // When the last finger event arrived (SDL ticks), once one has.
    bool fingerSeen = false;
    Uint32 lastFingerTicks = 0;
};

}  // namespace engine::sdl
