/*
 * Copies SDL's base path into a filesystem path, then frees the string SDL allocated.
 */
#include "engine/sdl/ExecutableFolder.h"

#include <SDL.h>

namespace engine::sdl {

std::filesystem::path ExecutableFolder()
{
    char* base = SDL_GetBasePath();
    if (base == nullptr)
        return {};
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder;
}

}  // namespace engine::sdl
