#include "engine/sdl/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "core/Log.h"

namespace engine::sdl {

bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path)
{
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        Log::Error("[Screenshot] {0} : no drawable: {1}", path, SDL_GetError());
        return false;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        Log::Error("[Screenshot] {0} : {1}", path, SDL_GetError());
        return false;
    }
    bool saved = false;
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                             surface->pitch) != 0) {
        Log::Error("[Screenshot] {0} : cannot read pixels: {1}", path, SDL_GetError());
    } else if (IMG_SavePNG(surface, path.c_str()) != 0) {
        Log::Error("[Screenshot] {0} : cannot write PNG: {1}", path, IMG_GetError());
    } else {
        saved = true;
    }
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine::sdl
