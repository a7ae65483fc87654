#include "engine/sdl/Screenshot.h"

#include <SDL.h>
#ifndef __EMSCRIPTEN__
#include <SDL_image.h>
#endif

#include "core/Log.h"
#include "engine/Files.h"
#include "engine/sdl/SdlPixelFormat.h"

using namespace core;

namespace engine::sdl {

#ifndef __EMSCRIPTEN__
namespace {

// An SDL stream that appends to a string: the PNG is made in memory, then written by the
// engine's file writer (which never replaces a device or follows a link into one).
SDL_RWops* StreamInto(std::string& bytes)
{
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) {
        return nullptr;
    }
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    stream->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

}  // namespace
#endif

bool SaveScreenshot(const PixelCanvas& canvas, const std::string& path)
{
    if (canvas.Width() <= 0 || canvas.Height() <= 0) {
        Log::Error("[Screenshot] {0} : nothing has been drawn", path);
        return false;
    }
    // SDL only reads through this surface; the const_cast does not lead to writes.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(canvas.Pixels()), canvas.Width(), canvas.Height(),
                                           32, canvas.PitchBytes(), kFramePixelFormat);
    if (surface == nullptr) {
        Log::Error("[Screenshot] {0} : {1}", path, SDL_GetError());
        return false;
    }
#ifdef __EMSCRIPTEN__
    // The browser build has no PNG writer; a page takes its screenshots itself.
    const bool saved = false;
    Log::Error("[Screenshot] {0} : PNG screenshots are not built into the browser build", path);
#else
    std::string png;
    SDL_RWops* stream = StreamInto(png);
    const bool encoded = stream != nullptr && IMG_SavePNG_RW(surface, stream, 1) == 0;
    if (!encoded)
        Log::Error("[Screenshot] {0} : cannot make the PNG: {1}", path, IMG_GetError());
    const bool saved = encoded && Files::WriteOutput(path, png);
#endif
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine::sdl
