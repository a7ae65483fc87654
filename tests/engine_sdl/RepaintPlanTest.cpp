// A repaint skips what later opaque boxes paint over: painting the plan's steps must give
// exactly the pixels that painting the clear colour and then every call over the whole
// region gives, for stacks of square and rounded fills, opaque and translucent, clipped,
// over the whole frame and over parts of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "engine/sdl/PixelCanvas.h"
#include "engine/sdl/RepaintPlan.h"
#include "engine/sdl/RoundedRectPainter.h"

namespace {

using engine::sdl::PixelBox;
using engine::sdl::PixelCanvas;
using engine::sdl::RepaintPlan;
using engine::sdl::Rgba;
using engine::sdl::RoundedRectPainter;

constexpr int kWidth = 160;
constexpr int kHeight = 120;
constexpr Rgba kClear{20, 30, 40, 255};

struct Fill {
    RoundedRectPainter::Shape shape;
    Rgba colour;
    PixelBox clip;
};

// Cells on a board, a card with round corners over them, translucent veils, clipped strips.
std::vector<Fill> RandomStack(std::uint32_t seed)
{
    std::mt19937 random(seed);
    auto between = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    std::vector<Fill> fills;
    const int count = between(5, 40);
    for (int i = 0; i < count; ++i) {
        Fill f;
        const float x = static_cast<float>(between(-20, kWidth)) + 0.25F * static_cast<float>(between(0, 3));
        const float y = static_cast<float>(between(-20, kHeight)) + 0.25F * static_cast<float>(between(0, 3));
        const float w = static_cast<float>(between(1, 120)) + 0.5F * static_cast<float>(between(0, 1));
        const float h = static_cast<float>(between(1, 90));
        const float radius = between(0, 2) == 0 ? 0.0F : static_cast<float>(between(1, 40));
        f.shape = RoundedRectPainter::Shape{x, y, w, h, radius, 0.0F};
        const bool opaque = between(0, 3) != 0;
        f.colour =
            Rgba{static_cast<std::uint8_t>(between(0, 255)), static_cast<std::uint8_t>(between(0, 255)),
                 static_cast<std::uint8_t>(between(0, 255)), static_cast<std::uint8_t>(opaque ? 255 : between(1, 254))};
        f.clip = between(0, 3) == 0
                     ? PixelBox{between(0, 80), between(0, 60), between(80, kWidth), between(60, kHeight)}
                     : PixelBox{0, 0, kWidth, kHeight};
        fills.push_back(f);
    }
    return fills;
}

void PaintEverything(PixelCanvas& canvas, const std::vector<Fill>& fills, const PixelBox& region)
{
    RoundedRectPainter painter;
    canvas.SetClip(region);
    canvas.Fill(region, kClear);
    for (const Fill& f : fills) {
        canvas.SetClip(f.clip.Intersect(region));
        painter.Draw(canvas, f.shape, f.colour);
    }
    canvas.ResetClip();
}

RepaintPlan::Call CallOf(const Fill& f)
{
    RepaintPlan::Call call;
    const RoundedRectPainter::Shape& s = f.shape;
    // As generous as a draw list's reach: the shape's box and a margin, within the clip.
    call.reach = PixelBox{static_cast<int>(s.x) - 2, static_cast<int>(s.y) - 2, static_cast<int>(s.x + s.width) + 3,
                          static_cast<int>(s.y + s.height) + 3}
                     .Intersect(f.clip);
    if (f.colour.a == 255) {
        call.opaqueCount = RoundedRectPainter::OpaqueBoxes(s, call.opaque);
        for (int i = 0; i < call.opaqueCount; ++i) call.opaque[i] = call.opaque[i].Intersect(f.clip);
    }
    return call;
}

void PaintByPlan(PixelCanvas& canvas, const std::vector<Fill>& fills, const PixelBox& region)
{
    std::vector<RepaintPlan::Call> calls;
    for (const Fill& f : fills) calls.push_back(CallOf(f));
    RepaintPlan plan;
    RoundedRectPainter painter;
    for (const RepaintPlan::Step& step : plan.Make(calls, region)) {
        canvas.SetClip(step.clip);
        if (step.call == RepaintPlan::kClear) {
            canvas.Fill(step.clip, kClear);
        } else {
            const Fill& f = fills[static_cast<std::size_t>(step.call)];
            painter.Draw(canvas, f.shape, f.colour);
        }
    }
    canvas.ResetClip();
}

// The canvas starts with a pattern no call paints, so a pixel the plan forgets shows.
PixelCanvas Stale()
{
    PixelCanvas canvas;
    canvas.Resize(kWidth, kHeight);
    canvas.Clear(Rgba{255, 0, 255, 255});
    return canvas;
}

TEST(RepaintPlan, PaintsThePixelsOfPaintingEveryCall)
{
    const PixelBox regions[] = {{0, 0, kWidth, kHeight}, {13, 7, 101, 88}, {0, 50, kWidth, 51}};
    for (std::uint32_t seed = 1; seed <= 150; ++seed) {
        const std::vector<Fill> fills = RandomStack(seed);
        for (const PixelBox& region : regions) {
            PixelCanvas expected = Stale();
            PaintEverything(expected, fills, region);
            PixelCanvas planned = Stale();
            PaintByPlan(planned, fills, region);
            ASSERT_EQ(std::memcmp(expected.Pixels(), planned.Pixels(), sizeof(std::uint32_t) * kWidth * kHeight), 0)
                << "seed " << seed << ", region " << region.x0 << "," << region.y0 << " " << region.x1 << ","
                << region.y1;
        }
    }
}

TEST(RepaintPlan, SkipsTheClearColourAndCallsUnderAnOpaqueBox)
{
    // Two cards, then a square over the whole frame: only the square is painted.
    std::vector<RepaintPlan::Call> calls(3);
    calls[0].reach = PixelBox{10, 10, 50, 50};
    calls[1].reach = PixelBox{30, 30, 90, 70};
    calls[2].reach = PixelBox{0, 0, kWidth, kHeight};
    calls[2].opaque[0] = calls[2].reach;
    calls[2].opaqueCount = 1;
    RepaintPlan plan;
    const std::vector<RepaintPlan::Step>& steps = plan.Make(calls, PixelBox{0, 0, kWidth, kHeight});
    ASSERT_EQ(steps.size(), 1U);
    EXPECT_EQ(steps[0].call, 2);
}

}  // namespace
