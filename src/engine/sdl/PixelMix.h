#pragma once

#include <cstdint>

namespace engine::sdl {

// A colour to paint with: 8-bit straight (not premultiplied) channels.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
};

// How the painter combines a colour with the opaque ARGB8888 pixels of the frame. Every
// channel is dst + (src - dst) * alpha / 255, with the source's and the destination's share
// each rounded on their own; the span forms give exactly the pixels the per-pixel form gives.
namespace pixel_mix {

inline constexpr std::uint32_t kOpaque = 0xFF000000U;

inline std::uint32_t Pack(Rgba c)
{
    return kOpaque | (std::uint32_t{c.r} << 16U) | (std::uint32_t{c.g} << 8U) | c.b;
}

// x * a / 255, rounded, for 0 <= x, a <= 255.
inline std::uint32_t MulDiv255(std::uint32_t x, std::uint32_t a)
{
    const std::uint32_t t = x * a + 128U;
    return (t + (t >> 8U)) >> 8U;
}

// One pixel; alpha 0..255.
inline std::uint32_t Mix(std::uint32_t dst, Rgba src, std::uint32_t alpha)
{
    const std::uint32_t inverse = 255U - alpha;
    const std::uint32_t r = MulDiv255(src.r, alpha) + MulDiv255((dst >> 16U) & 0xFFU, inverse);
    const std::uint32_t g = MulDiv255(src.g, alpha) + MulDiv255((dst >> 8U) & 0xFFU, inverse);
    const std::uint32_t b = MulDiv255(src.b, alpha) + MulDiv255(dst & 0xFFU, inverse);
    return kOpaque | (r << 16U) | (g << 8U) | b;
}

// `count` pixels from `pixels` on, all by the same alpha (the compiler's vectors where it
// has them, four pixels a step).
void MixSpan(std::uint32_t* pixels, int count, Rgba src, std::uint32_t alpha);

// `count` pixels, pixel i by coverage[i * step] (step 1 or -1) scaled by src.a.
void MixCoverage(std::uint32_t* pixels, const std::uint8_t* coverage, int step, int count, Rgba src);

}  // namespace pixel_mix

}  // namespace engine::sdl
