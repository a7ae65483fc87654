#pragma once

#include <filesystem>

namespace engine::sdl {

// The folder the running program was started from (SDL's base path), so an installed program
// finds the files installed beside it whatever the working folder. Empty when the platform
// cannot tell. Needs no SDL_Init.
std::filesystem::path ExecutableFolder();

}  // namespace engine::sdl
