#include "engine/sdl/SdlSession.h"

#include <SDL.h>
#ifndef __EMSCRIPTEN__
#include <SDL_image.h>
#endif
#include <SDL_ttf.h>

#include <cstdlib>

#include "core/Log.h"

using namespace core;

namespace engine::sdl {

namespace {

bool EnvironmentNamesAudioDriver()
{
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    return driver != nullptr && driver[0] != '\0';
}

}  // namespace

SdlSession::SdlSession(const SdlSessionSettings& settings) : headless(settings.headless)
{
    // The application turns SIGINT/SIGTERM into an orderly quit itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A phone game: mouse is the touch pointer, and no synthetic duplicates either way.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Keep the desktop compositor on; a phone-shaped window should not disable it.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (headless)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    audioWanted = !headless || EnvironmentNamesAudioDriver();

    Uint32 systems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER;
    if (SDL_Init(systems) != 0) {
        error = std::string("SDL_Init: ") + SDL_GetError();
        return;
    }
    if (audioWanted && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        // Not fatal: the game runs silently, with sounds still timed.
        Log::Warning("[SdlSession] No audio: {0}", SDL_GetError());
        audioWanted = false;
    }
    if (TTF_Init() != 0) {
        error = std::string("TTF_Init: ") + TTF_GetError();
        return;
    }
    ttfStarted = true;
#ifndef __EMSCRIPTEN__
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        // Only screenshots need it; they then fail with a message.
        Log::Warning("[SdlSession] IMG_Init(PNG): {0}", IMG_GetError());
    } else {
        imageStarted = true;
    }
#endif
    ok = true;
}

SdlSession::~SdlSession()
{
#ifndef __EMSCRIPTEN__
    if (imageStarted)
        IMG_Quit();
#endif
    if (ttfStarted)
        TTF_Quit();
    SDL_Quit();
}

}  // namespace engine::sdl
