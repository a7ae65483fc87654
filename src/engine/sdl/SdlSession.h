#pragma once

#include <string>

namespace engine::sdl {

// What the process asks of SDL before any window exists.
struct SdlSessionSettings {
    // Offscreen video driver; no audio device unless the environment names an audio
    // driver (SDL_AUDIODRIVER, e.g. "disk" for tests).
    bool headless = false;
};

// Owns SDL's global state (video, audio subsystem, SDL2_ttf, SDL2_image) for the
// lifetime of the process' window. One per process; everything SDL-made must be
// destroyed before it.
class SdlSession {
public:
    explicit SdlSession(const SdlSessionSettings& settings);
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    // False when SDL could not start; Error() says why.
    bool Ok() const { return ok; }
    const std::string& Error() const { return error; }
    bool Headless() const { return headless; }
    // True when an audio device may be opened (not headless, or a driver was named).
    bool AudioWanted() const { return audioWanted; }

private:
    bool ok = false;
    bool headless = false;
    bool audioWanted = false;
    bool ttfStarted = false;
#ifndef __EMSCRIPTEN__
    bool imageStarted = false;  // SDL2_image is not built for the browser
#endif
    std::string error;
};

}  // namespace engine::sdl
