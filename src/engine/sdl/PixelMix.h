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

// How the painter combines a colour with the opaque pixels of the frame. Every channel is
// dst + (src - dst) * alpha / 255, with the source's and the destination's share each rounded
// on their own; the span forms give exactly the pixels the per-pixel form gives.
namespace pixel_mix {

// Where each channel lies in a pixel word of the frame. The browser's canvas takes bytes
// R, G, B, A (words 0xAABBGGRR), so the browser build paints in that order and hands the frame
// over as it is; SDL's textures and window surfaces take ARGB8888 (0xAARRGGBB). Everything
// that packs or reads a channel goes through these. (SUDOKU_FRAME_BYTES_RGBA builds the
// browser's order natively, for its tests.)
#if defined(__EMSCRIPTEN__) || defined(SUDOKU_FRAME_BYTES_RGBA)
inline constexpr unsigned kRedShift = 0;
inline constexpr unsigned kBlueShift = 16;
#else
inline constexpr unsigned kRedShift = 16;
inline constexpr unsigned kBlueShift = 0;
#endif
inline constexpr unsigned kGreenShift = 8;
inline constexpr unsigned kAlphaShift = 24;

inline constexpr std::uint32_t kOpaque = 0xFFU << kAlphaShift;

// Three channels of 0..255 into their places, alpha left 0.
constexpr std::uint32_t PackChannels(std::uint32_t r, std::uint32_t g, std::uint32_t b)
{
    return (r << kRedShift) | (g << kGreenShift) | (b << kBlueShift);
}

constexpr std::uint32_t Pack(Rgba c)
{
    return kOpaque | PackChannels(c.r, c.g, c.b);
}

constexpr std::uint32_t Channel(std::uint32_t pixel, unsigned shift)
{
    return (pixel >> shift) & 0xFFU;
}

constexpr Rgba Unpack(std::uint32_t pixel)
{
    return Rgba{
        static_cast<std::uint8_t>(Channel(pixel, kRedShift)), static_cast<std::uint8_t>(Channel(pixel, kGreenShift)),
        static_cast<std::uint8_t>(Channel(pixel, kBlueShift)), static_cast<std::uint8_t>(Channel(pixel, kAlphaShift))};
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
    const std::uint32_t r = MulDiv255(src.r, alpha) + MulDiv255(Channel(dst, kRedShift), inverse);
    const std::uint32_t g = MulDiv255(src.g, alpha) + MulDiv255(Channel(dst, kGreenShift), inverse);
    const std::uint32_t b = MulDiv255(src.b, alpha) + MulDiv255(Channel(dst, kBlueShift), inverse);
    return kOpaque | PackChannels(r, g, b);
}

// `count` pixels from `pixels` on, all by the same alpha (the compiler's vectors where it
// has them, four pixels a step).
void MixSpan(std::uint32_t* pixels, int count, Rgba src, std::uint32_t alpha);

// `count` pixels, pixel i by coverage[i * step] (step 1 or -1) scaled by src.a.
void MixCoverage(std::uint32_t* pixels, const std::uint8_t* coverage, int step, int count, Rgba src);

}  // namespace pixel_mix

}  // namespace engine::sdl
