#include "engine/sdl/Screenshot.h"

#include <SDL.h>
#ifndef __EMSCRIPTEN__
#include <SDL_image.h>
#endif

#include "core/Log.h"

using namespace core;

namespace engine::sdl {

bool SaveScreenshot(const PixelCanvas& canvas, const std::string& path)
{
    if (canvas.Width() <= 0 || canvas.Height() <= 0) {
        Log::Error("[Screenshot] {0} : nothing has been drawn", path);
        return false;
    }
    // SDL only reads through this surface; the const_cast does not lead to writes.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(canvas.Pixels()), canvas.Width(), canvas.Height(),
                                           32, canvas.PitchBytes(), SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        Log::Error("[Screenshot] {0} : {1}", path, SDL_GetError());
        return false;
    }
#ifdef __EMSCRIPTEN__
    // The browser build has no PNG writer; a page takes its screenshots itself.
    const bool saved = false;
    Log::Error("[Screenshot] {0} : PNG screenshots are not built into the browser build", path);
#else
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved)
        Log::Error("[Screenshot] {0} : cannot write PNG: {1}", path, IMG_GetError());
#endif
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine::sdl
