// The canvas paints fills and masks a span at a time (solid runs as fills, translucent spans
// four pixels a step): every pixel must come out exactly as the plain per-pixel blend gives
// it, for every coverage value, alpha, mirroring, clip and span length (vector tails).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/sdl/PixelCanvas.h"
#include "PixelAt.h"

namespace {

using engine::sdl::testing::PixelAt;
using engine::sdl::AlphaMask;
using engine::sdl::PixelBox;
using engine::sdl::PixelCanvas;
using engine::sdl::Rgba;

// The per-pixel form: dst + (src - dst) * alpha, each share rounded on its own.
std::uint32_t Share(std::uint32_t x, std::uint32_t a)
{
    return (x * a + 127U) / 255U;
}

std::uint32_t ReferenceMix(std::uint32_t dst, Rgba src, std::uint32_t alpha)
{
    auto channel = [&](int shift, std::uint32_t s) {
        return Share(s, alpha) + Share((dst >> shift) & 0xFFU, 255U - alpha);
    };
    return 0xFF000000U | (channel(16, src.r) << 16U) | (channel(8, src.g) << 8U) | channel(0, src.b);
}

// A background with every channel value somewhere.
void PaintBackground(PixelCanvas& canvas)
{
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const Rgba colour{static_cast<std::uint8_t>(x * 7 + y * 3), static_cast<std::uint8_t>(x * 13 + y),
                              static_cast<std::uint8_t>(255 - x * 5 - y * 11), 255};
            canvas.SetClip(PixelBox{x, y, x + 1, y + 1});
            canvas.Fill(PixelBox{x, y, x + 1, y + 1}, colour);
        }
    }
    canvas.ResetClip();
}

// 23 x 12 coverage with runs of zeros, of 255 and of every value in between, of odd lengths.
AlphaMask TestMask()
{
    const int width = 23;
    const int height = 12;
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int band = (x + y) % 9;
            std::uint8_t value = 0;
            if (band >= 3 && band < 6)
                value = 255;
            else if (band >= 6)
                value = static_cast<std::uint8_t>((x * 37 + y * 101) % 256);
            coverage[static_cast<std::size_t>(y * width + x)] = value;
        }
    }
    return AlphaMask(width, height, std::move(coverage));
}

struct BlendCase {
    const char* name;
    std::uint8_t alpha;
    bool flipX, flipY;
    int x, y;  // the mask's top-left on the 40 x 30 canvas
    PixelBox clip;
};

void PrintTo(const BlendCase& c, std::ostream* out)
{
    *out << c.name;
}

const BlendCase kBlends[] = {
    {"Opaque", 255, false, false, 5, 4, {0, 0, 40, 30}},
    {"Translucent", 77, false, false, 5, 4, {0, 0, 40, 30}},
    {"MirroredX", 255, true, false, 6, 3, {0, 0, 40, 30}},
    {"MirroredXYTranslucent", 200, true, true, 6, 3, {0, 0, 40, 30}},
    {"ClippedLeftAndTop", 255, false, false, -7, -5, {0, 0, 40, 30}},
    {"ClippedByBoxMirrored", 130, true, false, 4, 4, {9, 6, 20, 13}},
    {"FaintAlpha", 1, false, true, 10, 10, {0, 0, 40, 30}},
};

class SpanBlend : public ::testing::TestWithParam<BlendCase> {};

TEST_P(SpanBlend, GivesThePerPixelResult)
{
    const BlendCase& c = GetParam();
    const AlphaMask mask = TestMask();
    const Rgba colour{250, 40, 120, c.alpha};
    PixelCanvas canvas;
    canvas.Resize(40, 30);
    PaintBackground(canvas);
    PixelCanvas expected;
    expected.Resize(40, 30);
    PaintBackground(expected);

    canvas.SetClip(c.clip);
    canvas.Blend(mask, c.x, c.y, colour, c.flipX, c.flipY);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            const std::uint32_t before = PixelAt(expected, x, y);
            std::uint32_t want = before;
            const bool inClip = x >= c.clip.x0 && x < c.clip.x1 && y >= c.clip.y0 && y < c.clip.y1;
            const int mx = x - c.x;
            const int my = y - c.y;
            if (inClip && mx >= 0 && mx < mask.Width() && my >= 0 && my < mask.Height()) {
                const std::uint32_t coverage =
                    mask.At(c.flipX ? mask.Width() - 1 - mx : mx, c.flipY ? mask.Height() - 1 - my : my);
                const std::uint32_t alpha = Share(coverage, c.alpha);
                if (coverage != 0)
                    want = alpha == 255 ? (0xFF000000U | 0xFA2878U) : ReferenceMix(before, colour, alpha);
            }
            ASSERT_EQ(PixelAt(canvas, x, y), want) << "at " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SpanBlend, ::testing::ValuesIn(kBlends),
                         [](const ::testing::TestParamInfo<BlendCase>& info) { return std::string(info.param.name); });

TEST(SpanFill, ATranslucentFillGivesThePerPixelResultForEverySpanLengthAndAlpha)
{
    PixelCanvas canvas;
    canvas.Resize(40, 30);
    for (const std::uint8_t alpha : {1, 2, 64, 127, 128, 200, 254}) {
        PaintBackground(canvas);
        PixelCanvas expected;
        expected.Resize(40, 30);
        PaintBackground(expected);
        const Rgba colour{10, 220, 255, alpha};
        // Row y gets a span of y + 1 pixels starting at column y % 5: every length up to 30.
        for (int y = 0; y < 30; ++y) canvas.Fill(PixelBox{y % 5, y, y % 5 + y + 1, y + 1}, colour);
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                const bool inSpan = x >= y % 5 && x < y % 5 + y + 1;
                const std::uint32_t before = PixelAt(expected, x, y);
                ASSERT_EQ(PixelAt(canvas, x, y), inSpan ? ReferenceMix(before, colour, alpha) : before)
                    << "alpha " << int{alpha} << " at " << x << "," << y;
            }
        }
    }
}

}  // namespace
