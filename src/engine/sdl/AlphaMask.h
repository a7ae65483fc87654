#pragma once

#include <cstdint>
#include <vector>

namespace engine::sdl {

// An 8-bit coverage image (0 = nothing, 255 = fully covered), row-major, no padding:
// what shapes and glyphs are rasterised into before they are tinted onto the frame.
struct AlphaMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;

    bool Empty() const { return width <= 0 || height <= 0; }
    std::uint8_t At(int x, int y) const
    {
        return coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

}  // namespace engine::sdl
