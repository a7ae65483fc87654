#pragma once

#include <string>

#include "engine/sdl/PixelCanvas.h"

namespace engine::sdl {

// Writes the canvas (the frame exactly as shown) as a PNG. Returns false and logs why when
// the file cannot be written.
bool SaveScreenshot(const PixelCanvas& canvas, const std::string& path);

}  // namespace engine::sdl
