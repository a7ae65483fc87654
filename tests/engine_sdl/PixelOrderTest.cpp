// The frame's pixel words keep each channel where the one channel order says, through every
// way a pixel is written (packed fills, the per-pixel blend, the four-pixel span blend, mask
// coverage, turned masks), and SDL's name for the format reads them back alike. Built twice:
// in the desktop order, and in the browser's (bytes R, G, B, A) so that order is checked
// without a browser.
#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/sdl/PixelCanvas.h"
#include "engine/sdl/SdlPixelFormat.h"
#include "PixelAt.h"

namespace {

using engine::sdl::testing::PixelAt;
using engine::sdl::AlphaMask;
using engine::sdl::PixelBox;
using engine::sdl::PixelCanvas;
using engine::sdl::Rgba;
using engine::sdl::pixel_mix::Pack;
using engine::sdl::pixel_mix::Unpack;

// Channels far apart, so a swap of any two shows.
constexpr Rgba kBackground{40, 120, 200, 255};
constexpr Rgba kPaint{250, 10, 90, 255};

// dst + (src - dst) * alpha / 255 for one channel, each share rounded on its own.
std::uint8_t Blended(std::uint8_t dst, std::uint8_t src, int alpha)
{
    auto share = [](int x, int a) { return (x * a + 127) / 255; };
    return static_cast<std::uint8_t>(share(src, alpha) + share(dst, 255 - alpha));
}

void ExpectColour(std::uint32_t pixel, Rgba expected, const char* what)
{
    const Rgba got = Unpack(pixel);
    EXPECT_EQ((std::array<int, 4>{got.r, got.g, got.b, got.a}),
              (std::array<int, 4>{expected.r, expected.g, expected.b, 255}))
        << what;
}

TEST(PixelOrder, PackedWordsHoldTheBytesTheirConsumersRead)
{
    const std::uint32_t pixel = Pack(Rgba{1, 2, 3, 255});
    std::array<std::uint8_t, 4> bytes{};
    std::memcpy(bytes.data(), &pixel, sizeof pixel);
    const std::array<int, 4> got{bytes[0], bytes[1], bytes[2], bytes[3]};
#ifdef SUDOKU_FRAME_BYTES_RGBA
    // A canvas's ImageData.
    const std::array<int, 4> expected{1, 2, 3, 255};
#else
    // SDL's ARGB8888 textures and surfaces, as little-endian bytes.
    const std::array<int, 4> expected{3, 2, 1, 255};
#endif
    EXPECT_EQ(got, expected);

    SDL_PixelFormat* format = SDL_AllocFormat(engine::sdl::kFramePixelFormat);
    ASSERT_NE(format, nullptr) << SDL_GetError();
    for (const Rgba colour : {kBackground, kPaint, Rgba{255, 0, 0, 255}, Rgba{0, 0, 255, 255}}) {
        const std::uint32_t packed = Pack(colour);
        ExpectColour(packed, colour, "Unpack");
        Uint8 r = 0, g = 0, b = 0, a = 0;
        SDL_GetRGBA(packed, format, &r, &g, &b, &a);
        EXPECT_EQ((std::array<int, 4>{r, g, b, a}), (std::array<int, 4>{colour.r, colour.g, colour.b, 255}));
    }
    SDL_FreeFormat(format);
}

struct BlendPath {
    const char* name;
    // Paints kPaint at `alpha` over columns 0 to 12 of every row, the rest left as it was.
    void (*paint)(PixelCanvas&, std::uint8_t alpha);
};

constexpr int kProbeX = 5;
constexpr int kProbeY = 3;

AlphaMask Uniform(int width, int height, std::uint8_t coverage)
{
    return AlphaMask(
        width, height,
        std::vector<std::uint8_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), coverage));
}

Rgba Translucent(std::uint8_t alpha)
{
    Rgba colour = kPaint;
    colour.a = alpha;
    return colour;
}

const BlendPath kBlendPaths[] = {
    // 13 pixels: three steps of four, then one alone.
    {"translucent fill",
     [](PixelCanvas& c, std::uint8_t a) {
         c.Fill(PixelBox{0, 0, 13, 8}, Translucent(a));
     }},
    {"solid mask run, translucent colour",
     [](PixelCanvas& c, std::uint8_t a) { c.Blend(Uniform(13, 8, 255), 0, 0, Translucent(a)); }},
    {"partly covered mask", [](PixelCanvas& c, std::uint8_t a) { c.Blend(Uniform(13, 8, a), 0, 0, kPaint); }},
    {"turned mask",
     [](PixelCanvas& c, std::uint8_t a) {
         c.BlendRotated(Uniform(13, 8, 255), 0, 0, 13, 8, Translucent(a), 0.0, 6.5F, 4.0F);
     }},
};

TEST(PixelOrder, EveryBlendPathMixesEachChannelWithItself)
{
    for (const BlendPath& path : kBlendPaths) {
        for (const std::uint8_t alpha : {std::uint8_t{77}, std::uint8_t{200}}) {
            PixelCanvas canvas;
            canvas.Resize(16, 8);
            canvas.Clear(kBackground);
            path.paint(canvas, alpha);
            const Rgba expected{Blended(kBackground.r, kPaint.r, alpha), Blended(kBackground.g, kPaint.g, alpha),
                                Blended(kBackground.b, kPaint.b, alpha), 255};
            ExpectColour(PixelAt(canvas, kProbeX, kProbeY), expected, path.name);
            // The last pixel of the span, past the four-pixel steps.
            ExpectColour(PixelAt(canvas, 12, kProbeY), expected, path.name);
            ExpectColour(PixelAt(canvas, 14, kProbeY), kBackground, path.name);
        }
    }
}

}  // namespace
