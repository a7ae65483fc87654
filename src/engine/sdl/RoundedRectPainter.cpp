#include "engine/sdl/RoundedRectPainter.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

constexpr std::size_t kCornerBudget = 256;
constexpr std::size_t kWholeBudget = 64;

float Quarters(int value4)
{
    return static_cast<float>(value4) * 0.25F;
}

// Whole pixels a length in quarter pixels needs.
int Ceil4(int value4)
{
    return (value4 + 3) / 4;
}

// Signed distance from a point to a rounded box (negative inside); (qx, qy) is how far the
// point lies beyond the box's rectangle of corner centres along each axis.
float RoundedBoxDistance(float qx, float qy, float radius)
{
    const float ox = std::max(qx, 0.0F);
    const float oy = std::max(qy, 0.0F);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0F) - radius;
}

// Fraction of a pixel covered, from its centre's signed distance: a one-pixel ramp.
float Coverage(float distance)
{
    return std::clamp(0.5F - distance, 0.0F, 1.0F);
}

// Coverage of the shape (a band `thickness` wide when > 0) at a pixel centre that lies dx, dy
// from the shape's centre, for half sizes hw, hh.
float ShapeCoverage(float dx, float dy, float hw, float hh, float radius, float thickness)
{
    const float outer = Coverage(RoundedBoxDistance(dx - (hw - radius), dy - (hh - radius), radius));
    if (thickness <= 0.0F)
        return outer;
    const float innerRadius = std::max(radius - thickness, 0.0F);
    const float ihw = hw - thickness;
    const float ihh = hh - thickness;
    if (ihw <= 0.0F || ihh <= 0.0F)
        return outer;
    const float inner = Coverage(RoundedBoxDistance(dx - (ihw - innerRadius), dy - (ihh - innerRadius), innerRadius));
    return std::max(outer - inner, 0.0F);
}

std::uint8_t ToByte(float coverage)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(coverage, 0.0F, 1.0F) * 255.0F));
}

// The top-left corner square of a shape: distances are measured from the centre of a box
// much larger than the square whose top and left edges lie on the square's.
AlphaMask CornerMask(int size, float radius, float thickness)
{
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(size * size));
    const float half = static_cast<float>(size) * 4.0F + 4.0F;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = half - (static_cast<float>(x) + 0.5F);
            const float dy = half - (static_cast<float>(y) + 0.5F);
            coverage[static_cast<std::size_t>(y * size + x)] =
                ToByte(ShapeCoverage(dx, dy, half, half, radius, thickness));
        }
    }
    return AlphaMask(size, size, std::move(coverage));
}

AlphaMask WholeMask(int width, int height, float radius, float thickness)
{
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const float hw = static_cast<float>(width) * 0.5F;
    const float hh = static_cast<float>(height) * 0.5F;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float dx = std::fabs(static_cast<float>(x) + 0.5F - hw);
            const float dy = std::fabs(static_cast<float>(y) + 0.5F - hh);
            coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
                ToByte(ShapeCoverage(dx, dy, hw, hh, radius, thickness));
        }
    }
    return AlphaMask(width, height, std::move(coverage));
}

}  // namespace

void RoundedRectPainter::Evict(Cache& cache, std::size_t budget)
{
    const bool over = cache.size() > budget;
    for (auto it = cache.begin(); it != cache.end();) {
        if (over && !it->second.used) {
            it = cache.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

void RoundedRectPainter::EndFrame()
{
    Evict(corners, kCornerBudget);
    Evict(wholes, kWholeBudget);
}

RoundedRectPainter::Snapped RoundedRectPainter::Snap(const Shape& shape)
{
    Snapped s{};
    s.x0 = static_cast<int>(std::lround(shape.x));
    s.y0 = static_cast<int>(std::lround(shape.y));
    s.x1 = static_cast<int>(std::lround(shape.x + shape.width));
    s.y1 = static_cast<int>(std::lround(shape.y + shape.height));
    // A shape thinner than a pixel (a hairline in a small window) still covers the pixel its
    // centre falls in; rounding both edges alike would make it vanish.
    if (s.x1 == s.x0 && shape.width > 0.0F) {
        s.x0 = static_cast<int>(std::floor(shape.x + shape.width * 0.5F));
        s.x1 = s.x0 + 1;
    }
    if (s.y1 == s.y0 && shape.height > 0.0F) {
        s.y0 = static_cast<int>(std::floor(shape.y + shape.height * 0.5F));
        s.y1 = s.y0 + 1;
    }
    const int shortSide4 = std::max(std::min(s.Width(), s.Height()), 0) * 4;
    s.radius4 = std::clamp(static_cast<int>(std::lround(shape.radius * 4.0F)), 0, shortSide4 / 2);
    s.thickness4 = shape.thickness > 0.0F ? std::max(4, static_cast<int>(std::lround(shape.thickness * 4.0F))) : 0;
    if (s.thickness4 * 2 >= shortSide4)
        s.thickness4 = 0;  // a band that meets itself fills
    return s;
}

RoundedRectPainter::Route RoundedRectPainter::RouteOf(const Snapped& s)
{
    if (s.Width() <= 0 || s.Height() <= 0)
        return Route::Nothing;
    const int corner = Ceil4(s.radius4);
    const bool wholePixelBand = s.thickness4 % 4 == 0;
    if (s.radius4 == 0 && wholePixelBand)
        return Route::Plain;
    if (corner > 0 && 2 * corner <= s.Width() && 2 * corner <= s.Height() && s.thickness4 <= s.radius4 &&
        wholePixelBand) {
        return Route::NineSlice;
    }
    return Route::WholeMask;
}

void RoundedRectPainter::Draw(PixelCanvas& canvas, const Shape& shape, Rgba colour)
{
    if (colour.a == 0)
        return;
    const Snapped s = Snap(shape);
    switch (RouteOf(s)) {
    case Route::Nothing:
        return;
    case Route::Plain:
        DrawPlain(canvas, s, colour);
        return;
    case Route::NineSlice:
        DrawNineSlice(canvas, s, colour);
        return;
    case Route::WholeMask:
        canvas.Blend(Whole(s), s.x0, s.y0, colour);
        return;
    }
}

int RoundedRectPainter::OpaqueBoxes(const Shape& shape, PixelBox (&out)[2])
{
    const Snapped s = Snap(shape);
    if (s.thickness4 > 0)
        return 0;
    switch (RouteOf(s)) {
    case Route::Plain:
        out[0] = PixelBox{s.x0, s.y0, s.x1, s.y1};
        return 1;
    case Route::NineSlice: {
        // DrawNineSlice's fills: the full-width middle, and the bands between the corners.
        const int c = Ceil4(s.radius4);
        out[0] = PixelBox{s.x0, s.y0 + c, s.x1, s.y1 - c};
        out[1] = PixelBox{s.x0 + c, s.y0, s.x1 - c, s.y1};
        return 2;
    }
    case Route::Nothing:
    case Route::WholeMask:
        return 0;
    }
    return 0;
}

void RoundedRectPainter::DrawRotated(PixelCanvas& canvas, const Shape& shape, Rgba colour, double angleDegrees)
{
    if (colour.a == 0)
        return;
    const Snapped s = Snap(shape);
    if (s.Width() <= 0 || s.Height() <= 0)
        return;
    const auto x = static_cast<float>(s.x0);
    const auto y = static_cast<float>(s.y0);
    const auto w = static_cast<float>(s.Width());
    const auto h = static_cast<float>(s.Height());
    canvas.BlendRotated(Whole(s), x, y, w, h, colour, angleDegrees, x + w * 0.5F, y + h * 0.5F);
}

// Square corners: the whole box, or four bands of whole pixels that do not overlap.
void RoundedRectPainter::DrawPlain(PixelCanvas& canvas, const Snapped& s, Rgba colour)
{
    const int t = s.thickness4 / 4;
    if (t == 0) {
        canvas.Fill(PixelBox{s.x0, s.y0, s.x1, s.y1}, colour);
        return;
    }
    canvas.Fill(PixelBox{s.x0, s.y0, s.x1, s.y0 + t}, colour);
    canvas.Fill(PixelBox{s.x0, s.y1 - t, s.x1, s.y1}, colour);
    canvas.Fill(PixelBox{s.x0, s.y0 + t, s.x0 + t, s.y1 - t}, colour);
    canvas.Fill(PixelBox{s.x1 - t, s.y0 + t, s.x1, s.y1 - t}, colour);
}

// Corner squares of c pixels from the corner mask, plain boxes between them: for a fill the
// top and bottom bands and the full-width middle, for an outline the four edge bands (the
// band is never wider than a corner square here).
void RoundedRectPainter::DrawNineSlice(PixelCanvas& canvas, const Snapped& s, Rgba colour)
{
    const int c = Ceil4(s.radius4);
    const AlphaMask& corner = Corner(s);
    canvas.Blend(corner, s.x0, s.y0, colour);
    canvas.Blend(corner, s.x1 - c, s.y0, colour, true, false);
    canvas.Blend(corner, s.x0, s.y1 - c, colour, false, true);
    canvas.Blend(corner, s.x1 - c, s.y1 - c, colour, true, true);
    if (s.thickness4 == 0) {
        canvas.Fill(PixelBox{s.x0 + c, s.y0, s.x1 - c, s.y0 + c}, colour);
        canvas.Fill(PixelBox{s.x0, s.y0 + c, s.x1, s.y1 - c}, colour);
        canvas.Fill(PixelBox{s.x0 + c, s.y1 - c, s.x1 - c, s.y1}, colour);
        return;
    }
    const int t = s.thickness4 / 4;
    canvas.Fill(PixelBox{s.x0 + c, s.y0, s.x1 - c, s.y0 + t}, colour);
    canvas.Fill(PixelBox{s.x0 + c, s.y1 - t, s.x1 - c, s.y1}, colour);
    canvas.Fill(PixelBox{s.x0, s.y0 + c, s.x0 + t, s.y1 - c}, colour);
    canvas.Fill(PixelBox{s.x1 - t, s.y0 + c, s.x1, s.y1 - c}, colour);
}

const AlphaMask& RoundedRectPainter::Corner(const Snapped& s)
{
    const int size = Ceil4(s.radius4);
    return Cached(corners, MaskKey{size, size, s.radius4, s.thickness4}, true);
}

const AlphaMask& RoundedRectPainter::Whole(const Snapped& s)
{
    return Cached(wholes, MaskKey{s.Width(), s.Height(), s.radius4, s.thickness4}, false);
}

const AlphaMask& RoundedRectPainter::Cached(Cache& cache, const MaskKey& key, bool corner)
{
    if (auto found = cache.find(key); found != cache.end()) {
        found->second.used = true;
        return found->second.mask;
    }
    const float radius = Quarters(key.radius4);
    const float thickness = Quarters(key.thickness4);
    AlphaMask mask =
        corner ? CornerMask(key.width, radius, thickness) : WholeMask(key.width, key.height, radius, thickness);
    return cache.emplace(key, CachedMask{std::move(mask), true}).first->second.mask;
}

}  // namespace engine::sdl
