#pragma once

#include <string>

struct SDL_Renderer;

namespace engine::sdl {

// Writes what the renderer's current target holds as a PNG. Call after drawing a
// frame and before presenting it (after SDL_RenderPresent the back buffer is undefined).
// Returns false and logs why when reading or writing fails.
bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path);

}  // namespace engine::sdl
