/*
 * Sorts SDL events by type and appends zero or more engine events to the caller's list. Mouse and
 * finger input both end as pointer events in drawable pixels, and filters keep one tap from
 * counting twice. State carried between calls decides what is passed on: whether the game is
 * paused, which finger is the pointer, and when a finger was last heard from. Texture loss is kept
 * as a flag until TakeTexturesLost collects it.
 */
#include "engine/sdl/SdlEventTranslator.h"

#include "engine/sdl/SdlWindow.h"

namespace engine::sdl {

SdlEventTranslator::SdlEventTranslator(const SdlWindow& window) : window(window) {}

// Reading clears the flag, so several losses before one read count as one.
bool SdlEventTranslator::TakeTexturesLost()
{
    const bool lost = texturesLost;
    texturesLost = false;
    return lost;
}

// Mouse positions come in window points: at scale 2, point (100, 50) becomes pixel (200, 100).
Vec2 SdlEventTranslator::PixelsOf(int x, int y) const
{
    const float scale = window.PixelsPerPoint();
    return Vec2{static_cast<float>(x) * scale, static_cast<float>(y) * scale};
}

// A browser follows every tap with the mouse events it derives from it (mousedown, mouseup,
// click at the same point), which SDL reports as a real mouse: the finger has acted already,
// so mouse events that close after a finger event are dropped there. Elsewhere SDL marks
// such copies itself (SDL_TOUCH_MOUSEID).
bool SdlEventTranslator::EchoOfTouch(Uint32 timestamp) const
{
#ifdef __EMSCRIPTEN__
    constexpr Uint32 kEchoMilliseconds = 1000;
    // With the last finger event, a lift, at tick 5000, a mouse event at 5300 is dropped and one
    // at 6000 passes. The unsigned difference stays right when the tick counter wraps, and
    // fingerSeen keeps the initial 0 from counting as a touch.
    return fingerSeen && (fingerDown || timestamp - lastFingerTicks < kEchoMilliseconds);
#else
    (void)timestamp;
    return false;
#endif
}

void SdlEventTranslator::SetPaused(bool value, std::vector<Event>& out)
{
    // Hiding and minimising both ask for a pause; whichever comes second finds the state already
    // set and adds nothing.
    if (paused == value)
        return;
    paused = value;
    out.push_back(Event::Of(value ? Event::Type::Pause : Event::Type::Resume));
}

void SdlEventTranslator::Translate(const SDL_Event& event, std::vector<Event>& out)
{
    switch (event.type) {
    case SDL_QUIT:
        out.push_back(Event::Of(Event::Type::Quit));
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        SetPaused(true, out);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        SetPaused(false, out);
        break;
    case SDL_WINDOWEVENT:
        TranslateWindowEvent(event.window, out);
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        texturesLost = true;
        out.push_back(Event::Of(Event::Type::WindowChanged));
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID &&
            !EchoOfTouch(event.button.timestamp)) {
            out.push_back(Event::PointerDown(PixelsOf(event.button.x, event.button.y)));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID &&
            !EchoOfTouch(event.button.timestamp)) {
            out.push_back(Event::PointerUp(PixelsOf(event.button.x, event.button.y)));
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID && !EchoOfTouch(event.motion.timestamp)) {
            out.push_back(Event::PointerMove(PixelsOf(event.motion.x, event.motion.y)));
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        TranslateFinger(event.tfinger, out);
        break;
    case SDL_KEYDOWN:
        TranslateKey(event.key, out);
        break;
    default:
        break;
    }
}

void SdlEventTranslator::TranslateWindowEvent(const SDL_WindowEvent& event, std::vector<Event>& out)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        SetPaused(true, out);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
        SetPaused(false, out);
        // Sent even if the game was not paused, since maximising changes the size without a pause
        // before it.
        out.push_back(Event::Of(Event::Type::WindowChanged));
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
        out.push_back(Event::Of(Event::Type::WindowChanged));
        break;
    case SDL_WINDOWEVENT_CLOSE:
        out.push_back(Event::Of(Event::Type::Quit));
        break;
    default:
        break;
    }
}

void SdlEventTranslator::TranslateKey(const SDL_KeyboardEvent& event, std::vector<Event>& out)
{
    const Key key = KeyFor(event.keysym.sym);
    if (key == Key::Unknown)
        return;
    // Held keys repeat (arrows move on), except the back key: one press, one step back.
    if (event.repeat != 0 && key == Key::Escape)
        return;
    const Uint16 mod = event.keysym.mod;
    out.push_back(
        Event::KeyDown(KeyEvent{key, (mod & KMOD_CTRL) != 0, (mod & KMOD_SHIFT) != 0, (mod & KMOD_ALT) != 0}));
}

void SdlEventTranslator::TranslateFinger(const SDL_TouchFingerEvent& event, std::vector<Event>& out)
{
    // Noted before the checks below, so that fingers ignored as pointers still hold back the mouse
    // events a browser derives from them.
    fingerSeen = true;
    lastFingerTicks = event.timestamp;
    // One pointer: the first finger down until it lifts; other fingers are ignored.
    if (event.type == SDL_FINGERDOWN && fingerDown)
        return;
    // A second finger still down when the pointer finger lifts does not take over; it has to touch
    // anew.
    if (event.type != SDL_FINGERDOWN && (!fingerDown || event.fingerId != pointerFinger))
        return;
    // Finger positions are fractions of the window, so 0.5 on a 1080-pixel width gives 540.
    const Vec2 position{event.x * static_cast<float>(window.PixelWidth()),
                        event.y * static_cast<float>(window.PixelHeight())};
    if (event.type == SDL_FINGERDOWN) {
        fingerDown = true;
        pointerFinger = event.fingerId;
        out.push_back(Event::PointerDown(position));
    } else if (event.type == SDL_FINGERMOTION) {
        out.push_back(Event::PointerMove(position));
    } else {
        fingerDown = false;
        out.push_back(Event::PointerUp(position));
    }
}

Key SdlEventTranslator::KeyFor(SDL_Keycode code)
{
    switch (code) {
    case SDLK_AC_BACK:
        return Key::Escape;  // Android's back button
    case SDLK_KP_ENTER:
        return Key::Return;
    // Keypad 0 comes after keypad 9 in SDL's codes, so it falls outside the range below.
    case SDLK_KP_0:
        return Key::Digit0;
    default:
        break;
    }
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) {
        // Keypad 5 is four past SDLK_KP_1 and so becomes four past Digit1; Digit1 to Digit9 must
        // stay consecutive in Key.
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDLK_KP_1));
    }
    // The engine names its keys as SDL does ("Escape", "Return", "7", "Z", "Left"...).
    return KeyFromName(SDL_GetKeyName(code));
}

}  // namespace engine::sdl
