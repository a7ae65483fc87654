#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/sdl/PixelCanvas.h"

namespace engine::sdl::testing {

// The pixel word at (x, y), read through the canvas's pitch as its consumers read it.
inline std::uint32_t PixelAt(const PixelCanvas& canvas, int x, int y)
{
    std::uint32_t value = 0;
    std::memcpy(&value,
                reinterpret_cast<const std::uint8_t*>(canvas.Pixels()) +
                    static_cast<std::ptrdiff_t>(y) * canvas.PitchBytes() + static_cast<std::ptrdiff_t>(x) * 4,
                sizeof value);
    return value;
}

}  // namespace engine::sdl::testing
