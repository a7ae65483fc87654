// The CPU painting of rounded shapes: the pieces a shape is made of must cover each pixel
// exactly once (a translucent colour blended twice shows as a darker seam), mirror into a
// symmetric shape, cover the area the geometry says, and respect the clip.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/sdl/PixelCanvas.h"
#include "engine/sdl/RoundedRectPainter.h"

namespace {

using engine::sdl::PixelBox;
using engine::sdl::PixelCanvas;
using engine::sdl::Rgba;
using engine::sdl::RoundedRectPainter;

constexpr Rgba kBlack{0, 0, 0, 255};

std::uint32_t Red(const PixelCanvas& canvas, int x, int y)
{
    const auto* row =
        reinterpret_cast<const std::uint8_t*>(canvas.Pixels()) + static_cast<std::ptrdiff_t>(y) * canvas.PitchBytes();
    return (reinterpret_cast<const std::uint32_t*>(row)[x] >> 16U) & 0xFFU;
}

struct ShapeCase {
    float width, height, radius, thickness;
};

// Widths and heights odd and even, circles and pills (radius clamped), square corners,
// fractional radii, outlines thinner and thicker than the corner.
const ShapeCase kShapes[] = {
    {106, 106, 10, 0}, {123, 123, 80, 0},  {124, 60, 30, 0}, {123, 61, 40, 0}, {50, 30, 0, 0},
    {50, 30, 0, 3},    {77, 45, 12.5F, 0}, {90, 70, 20, 4},  {90, 70, 6, 10},  {101, 101, 50.5F, 2},
};

class EachShape : public ::testing::TestWithParam<ShapeCase> {
protected:
    // Paints the shape in red at `alpha` over black, at (10, 10) on a 160 x 160 canvas.
    PixelCanvas Paint(std::uint8_t alpha) const
    {
        PixelCanvas canvas;
        canvas.Resize(160, 160);
        canvas.Clear(kBlack);
        RoundedRectPainter painter;
        const ShapeCase& c = GetParam();
        painter.Draw(canvas, {10, 10, c.width, c.height, c.radius, c.thickness}, Rgba{255, 0, 0, alpha});
        return canvas;
    }
};

TEST_P(EachShape, APixelIsNeverCoveredMoreThanOnce)
{
    // Red at half alpha over black gives 128 for a fully covered pixel; a pixel blended twice
    // would reach 191.
    const PixelCanvas canvas = Paint(128);
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            ASSERT_LE(Red(canvas, x, y), 129U) << "at " << x << "," << y;
        }
    }
}

TEST_P(EachShape, IsMirrorSymmetric)
{
    const PixelCanvas canvas = Paint(255);
    const ShapeCase& c = GetParam();
    const int w = static_cast<int>(c.width);
    const int h = static_cast<int>(c.height);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t here = Red(canvas, 10 + x, 10 + y);
            ASSERT_EQ(here, Red(canvas, 10 + w - 1 - x, 10 + y)) << x << "," << y;
            ASSERT_EQ(here, Red(canvas, 10 + x, 10 + h - 1 - y)) << x << "," << y;
        }
    }
}

TEST_P(EachShape, CoversTheAreaOfItsGeometry)
{
    const PixelCanvas canvas = Paint(255);
    double covered = 0.0;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) covered += Red(canvas, x, y) / 255.0;
    }
    const ShapeCase& c = GetParam();
    auto area = [](double w, double h, double r) {
        r = std::min({r, w / 2, h / 2});
        return w * h - (4.0 - std::numbers::pi) * r * r;
    };
    double expected = area(c.width, c.height, c.radius);
    if (c.thickness > 0) {
        const double inner = std::max(c.radius - c.thickness, 0.0F);
        expected -= area(c.width - 2 * c.thickness, c.height - 2 * c.thickness, inner);
    }
    EXPECT_NEAR(covered, expected, std::max(2.0, expected * 0.01));
}

INSTANTIATE_TEST_SUITE_P(Shapes, EachShape, ::testing::ValuesIn(kShapes));

// Grid lines in a small window are narrower than a pixel; each must still show.
TEST(Painting, AHairlineStillCoversThePixelItsCentreFallsIn)
{
    PixelCanvas canvas;
    canvas.Resize(40, 40);
    canvas.Clear(kBlack);
    RoundedRectPainter painter;
    painter.Draw(canvas, {10.6F, 5, 0.83F, 20, 0, 0}, Rgba{255, 0, 0, 255});  // x 10.6 .. 11.43
    painter.Draw(canvas, {5, 30.3F, 20, 0.4F, 0, 0}, Rgba{255, 0, 0, 255});   // y 30.3 .. 30.7
    for (int y = 5; y < 25; ++y) {
        ASSERT_EQ(Red(canvas, 11, y), 255U) << y;
        ASSERT_EQ(Red(canvas, 10, y) + Red(canvas, 12, y), 0U) << y;
    }
    for (int x = 5; x < 25; ++x) {
        ASSERT_EQ(Red(canvas, x, 30), 255U) << x;
        ASSERT_EQ(Red(canvas, x, 29) + Red(canvas, x, 31), 0U) << x;
    }
}

TEST(Painting, NothingIsPaintedOutsideTheClip)
{
    PixelCanvas canvas;
    canvas.Resize(120, 120);
    canvas.Clear(kBlack);
    canvas.SetClip(PixelBox{30, 40, 70, 90});
    RoundedRectPainter painter;
    painter.Draw(canvas, {0, 0, 120, 120, 30, 0}, Rgba{255, 0, 0, 255});
    painter.DrawRotated(canvas, {10, 10, 100, 100, 20, 0}, Rgba{255, 0, 0, 255}, 30.0);
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 120; ++x) {
            const bool inside = x >= 30 && x < 70 && y >= 40 && y < 90;
            ASSERT_EQ(Red(canvas, x, y), inside ? 255U : 0U) << x << "," << y;
        }
    }
}

TEST(Painting, ARotatedShapeTurnsClockwiseOnScreenAboutItsCentre)
{
    // A wide bar turned by 90 degrees stands upright about the same centre.
    PixelCanvas canvas;
    canvas.Resize(100, 100);
    canvas.Clear(kBlack);
    RoundedRectPainter painter;
    painter.DrawRotated(canvas, {20, 45, 60, 10, 0, 0}, Rgba{255, 0, 0, 255}, 90.0);
    EXPECT_EQ(Red(canvas, 50, 25), 255U);  // upright now
    EXPECT_EQ(Red(canvas, 50, 75), 255U);
    EXPECT_EQ(Red(canvas, 25, 50), 0U);  // no longer wide
    EXPECT_EQ(Red(canvas, 75, 50), 0U);
}

}  // namespace
