#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include "core/Log.h"

namespace engine::sdl {

namespace {

SDL_Renderer* CreateBestRenderer(SDL_Window* window, bool headless)
{
    if (!headless) {
        SDL_Renderer* accelerated =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (accelerated != nullptr) return accelerated;
        Log::Warning("[SdlWindow] No accelerated renderer ({0}); using software", SDL_GetError());
    }
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

SdlWindow::SdlWindow(const SdlWindowSettings& settings)
{
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.headless) flags |= SDL_WINDOW_HIDDEN;
    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                              SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
    if (window == nullptr) {
        error = std::string("SDL_CreateWindow: ") + SDL_GetError();
        return;
    }
    // Rounded shapes and scaled text are our own anti-aliased textures; linear filtering
    // keeps them smooth when a texture lands on fractional pixel positions.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    renderer = CreateBestRenderer(window, settings.headless);
    if (renderer == nullptr) {
        error = std::string("SDL_CreateRenderer: ") + SDL_GetError();
        return;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        rendererName = info.name;
        vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

SdlWindow::~SdlWindow()
{
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
}

int SdlWindow::PixelWidth() const
{
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return w;
}

int SdlWindow::PixelHeight() const
{
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return h;
}

float SdlWindow::PixelsPerPoint() const
{
    int points = 0;
    int unused = 0;
    SDL_GetWindowSize(window, &points, &unused);
    if (points <= 0) return 1.0F;
    return static_cast<float>(PixelWidth()) / static_cast<float>(points);
}

unsigned SdlWindow::WindowId() const
{
    return SDL_GetWindowID(window);
}

}  // namespace engine::sdl
