/*
 * Paints solid rectangles and tinted coverage masks into a buffer of 32-bit pixels. The buffer is
 * either memory the canvas owns, from Resize, or the caller's, from Attach; target, width, height
 * and pitch describe whichever was set last. Both calls end with ResetClip, so SetClip belongs
 * after them. Fill, Blend and BlendRotated cut their area to the clip before they touch a row,
 * while Clear ignores the clip.
 */
#include "engine/sdl/PixelCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::sdl {

using pixel_mix::MulDiv255;
using pixel_mix::Pack;

// Boxes that do not overlap give x1 at or below x0, or y1 at or below y0, so the drawing methods
// test Empty before they loop.
PixelBox PixelBox::Intersect(const PixelBox& o) const
{
    return PixelBox{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

void PixelCanvas::Resize(int newWidth, int newHeight)
{
    newWidth = std::max(newWidth, 0);
    newHeight = std::max(newHeight, 0);
    const std::size_t count = static_cast<std::size_t>(newWidth) * static_cast<std::size_t>(newHeight);
    // Only the pixel count matters: going from 200 x 100 to 100 x 200 keeps the memory and its old
    // contents, now cut into rows of another length. The null test makes a size of 0 allocate too
    // after Attach, which leaves ownedPixels at 0.
    if (ownedPixels != count || owned == nullptr) {
        // Left unfilled: the first frame in new memory repaints every pixel (the backend
        // repaints the whole frame when the memory or the size changes), and filling 10 MB
        // first would cost as much again at start.
        owned.reset(new std::uint32_t[count]);
        ownedPixels = count;
    }
    width = newWidth;
    height = newHeight;
    pitch = newWidth;
    target = owned.get();
    ResetClip();
}

void PixelCanvas::Attach(std::uint32_t* pixels, int newWidth, int newHeight, int pitchBytes)
{
    // Owned memory is released and the caller keeps ownership of the new pixels, which must stay
    // valid for as long as the canvas draws to them. Null pixels give a 0 x 0 canvas.
    owned.reset();
    ownedPixels = 0;
    target = pixels;
    width = pixels == nullptr ? 0 : std::max(newWidth, 0);
    height = pixels == nullptr ? 0 : std::max(newHeight, 0);
    // The pitch is kept in pixels: 4096 bytes become 1024. A remainder would be dropped, so
    // pitchBytes has to be a multiple of 4.
    pitch = pitchBytes / static_cast<int>(sizeof(std::uint32_t));
    ResetClip();
}

void PixelCanvas::SetClip(const PixelBox& box)
{
    clip = box.Intersect(PixelBox{0, 0, width, height});
}

void PixelCanvas::Clear(Rgba colour)
{
    const std::uint32_t packed = Pack(colour);
    for (int y = 0; y < height; ++y) std::fill_n(Row(y), width, packed);
}

void PixelCanvas::Fill(const PixelBox& box, Rgba colour)
{
    const PixelBox area = box.Intersect(clip);
    if (area.Empty() || colour.a == 0)
        return;
    const int count = area.x1 - area.x0;
    if (colour.a == 255) {
        const std::uint32_t packed = Pack(colour);
        for (int y = area.y0; y < area.y1; ++y) std::fill_n(Row(y) + area.x0, count, packed);
        return;
    }
    // The alpha is 1 to 254 here, as both ends have returned above.
    for (int y = area.y0; y < area.y1; ++y) pixel_mix::MixSpan(Row(y) + area.x0, count, colour, colour.a);
}

void PixelCanvas::Blend(const AlphaMask& mask, int x, int y, Rgba colour, bool flipX, bool flipY)
{
    if (mask.Empty() || colour.a == 0)
        return;
    const PixelBox area = PixelBox{x, y, x + mask.Width(), y + mask.Height()}.Intersect(clip);
    if (area.Empty())
        return;
    const std::uint32_t packed = Pack(colour);
    const bool opaque = colour.a == 255;
    for (int py = area.y0; py < area.y1; ++py) {
        // A mask 10 high drawn at y = 20 and flipped reads mask row 9 for screen row 20 and mask
        // row 0 for screen row 29.
        const int my = flipY ? mask.Height() - 1 - (py - y) : py - y;
        const std::uint8_t* coverage = mask.Row(my);
        std::uint32_t* row = Row(py);
        for (const CoverageRun& run : mask.Runs(my)) {
            // The run's pixels on screen (mirrored when flipped), within the clip.
            const int left = flipX ? x + mask.Width() - run.start - run.length : x + run.start;
            const int x0 = std::max(left, area.x0);
            const int x1 = std::min(left + run.length, area.x1);
            if (x0 >= x1)
                continue;
            if (run.solid && opaque) {
                std::fill_n(row + x0, x1 - x0, packed);
            } else if (run.solid) {
                // A solid run needs no coverage lookup, since the colour's alpha alone sets the
                // mix for the whole span.
                pixel_mix::MixSpan(row + x0, x1 - x0, colour, colour.a);
            } else if (flipX) {
                // A flipped row reads its coverage backwards, hence the step of -1. For a mask 8
                // wide at x = 100, a run clipped to start at 102 begins at index 100 + 8 - 1 - 102
                // = 5.
                pixel_mix::MixCoverage(row + x0, coverage + (x + mask.Width() - 1 - x0), -1, x1 - x0, colour);
            } else {
                pixel_mix::MixCoverage(row + x0, coverage + (x0 - x), 1, x1 - x0, colour);
            }
        }
    }
}

void PixelCanvas::BlendRotated(const AlphaMask& mask, float x, float y, float w, float h, Rgba colour,
                               double angleDegrees, float pivotX, float pivotY)
{
    if (mask.Empty() || colour.a == 0 || w <= 0.0F || h <= 0.0F)
        return;
    const double radians = angleDegrees * std::numbers::pi / 180.0;
    const auto cosA = static_cast<float>(std::cos(radians));
    const auto sinA = static_cast<float>(std::sin(radians));
    // Bounding box of the turned rectangle.
    float minX = pivotX, minY = pivotY, maxX = pivotX, maxY = pivotY;
    // The bounds start at the pivot, so a pivot outside the rectangle enlarges the box. The extra
    // pixels fail the range test in the loop and stay as they are.
    for (const auto& [cx, cy] : {std::pair{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}}) {
        const float dx = cx - pivotX;
        const float dy = cy - pivotY;
        const float rx = pivotX + dx * cosA - dy * sinA;
        const float ry = pivotY + dx * sinA + dy * cosA;
        minX = std::min(minX, rx);
        maxX = std::max(maxX, rx);
        minY = std::min(minY, ry);
        maxY = std::max(maxY, ry);
    }
    const PixelBox area = PixelBox{static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY)),
                                   static_cast<int>(std::ceil(maxX)), static_cast<int>(std::ceil(maxY))}
                              .Intersect(clip);
    if (area.Empty())
        return;
    // Mask pixels per screen pixel, as the mask may be stretched: 2 when a mask 200 wide is drawn
    // 100 wide.
    const float scaleX = static_cast<float>(mask.Width()) / w;
    const float scaleY = static_cast<float>(mask.Height()) / h;
    // Outside the mask reads as no coverage, so edges fade instead of smearing.
    auto sample = [&mask](int mx, int my) -> float {
        if (mx < 0 || my < 0 || mx >= mask.Width() || my >= mask.Height())
            return 0.0F;
        return static_cast<float>(mask.At(mx, my));
    };
    for (int py = area.y0; py < area.y1; ++py) {
        std::uint32_t* row = Row(py);
        for (int px = area.x0; px < area.x1; ++px) {
            // Undo the turn: the pixel centre in the unturned box, then in mask pixels.
            const float dx = static_cast<float>(px) + 0.5F - pivotX;
            const float dy = static_cast<float>(py) + 0.5F - pivotY;
            // The inverse of a rotation is its transpose, so the sine terms have the opposite
            // signs to those in the corner loop above.
            const float ux = pivotX + dx * cosA + dy * sinA;
            const float uy = pivotY - dx * sinA + dy * cosA;
            // Coverage values sit at pixel centres, so half a pixel is taken off: at scale 1, ux =
            // x + 0.5 gives mx = 0, exactly mask column 0.
            const float mx = (ux - x) * scaleX - 0.5F;
            const float my = (uy - y) * scaleY - 0.5F;
            const auto ix = static_cast<int>(std::floor(mx));
            const auto iy = static_cast<int>(std::floor(my));
            // An index of -1 is let through because its neighbour is column or row 0, which still
            // adds some coverage at the edge.
            if (ix < -1 || iy < -1 || ix >= mask.Width() || iy >= mask.Height())
                continue;
            const float fx = mx - static_cast<float>(ix);
            const float fy = my - static_cast<float>(iy);
            // Blends the four nearest mask pixels, first across and then down. Neighbours of 255
            // and 0 with fx = 0.25 give 191.25.
            const float top = sample(ix, iy) * (1.0F - fx) + sample(ix + 1, iy) * fx;
            const float bottom = sample(ix, iy + 1) * (1.0F - fx) + sample(ix + 1, iy + 1) * fx;
            auto alpha = static_cast<std::uint32_t>(std::lround(top * (1.0F - fy) + bottom * fy));
            if (alpha == 0)
                continue;
            // Coverage is scaled by the colour's own alpha: 191 with an alpha of 128 mixes at
            // about 96.
            alpha = MulDiv255(std::min(alpha, 255U), colour.a);
            row[px] = pixel_mix::Mix(row[px], colour, alpha);
        }
    }
}

}  // namespace engine::sdl
