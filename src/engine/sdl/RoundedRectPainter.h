#pragma once

#include <map>

#include "engine/sdl/AlphaMask.h"
#include "engine/sdl/PixelCanvas.h"

namespace engine::sdl {

// Filled and outlined rectangles with anti-aliased round corners, painted onto a PixelCanvas.
//
// Coverage comes from the shape's signed distance (a one-pixel ramp across the edge), baked
// into cached masks. An upright shape is nine pieces: four corner squares from one corner
// mask (mirrored) and plain boxes between them, never overlapping, so a translucent colour
// blends exactly once per pixel. Edges are snapped to whole pixels so neighbouring cells
// never show seams. A shape whose corners would meet in a half pixel (an odd-sized circle or
// pill), an outline band thicker than its corner, and a rotated shape use a cached mask of
// the whole shape instead. Radius and band are kept in quarter pixels, so animated sizes
// reuse masks.
class RoundedRectPainter {
public:
    struct Shape {
        float x = 0.0F;
        float y = 0.0F;
        float width = 0.0F;
        float height = 0.0F;
        float radius = 0.0F;
        float thickness = 0.0F;  // <= 0 fills; otherwise a band this wide inside the edge
    };

    void Draw(PixelCanvas& canvas, const Shape& shape, Rgba colour);
    // The same turned by angleDegrees (clockwise on screen) about the shape's centre.
    void DrawRotated(PixelCanvas& canvas, const Shape& shape, Rgba colour, double angleDegrees);
    // The boxes in which Draw, given an opaque colour, sets every pixel to that colour (the
    // whole of a square fill, the cross between a rounded fill's corners; none for outlines
    // and shapes painted from a whole mask). Returns how many it wrote to `out`.
    static int OpaqueBoxes(const Shape& shape, PixelBox (&out)[2]);

    // Frees masks not used since the previous call once a cache is large (once per frame).
    void EndFrame();
    std::size_t CachedMasks() const { return corners.size() + wholes.size(); }

private:
    struct Snapped {
        int x0, y0, x1, y1;
        int radius4, thickness4;
        int Width() const { return x1 - x0; }
        int Height() const { return y1 - y0; }
    };
    struct MaskKey {
        int width, height, radius4, thickness4;
        auto operator<=>(const MaskKey&) const = default;
    };
    struct CachedMask {
        AlphaMask mask;
        bool used = true;
    };
    using Cache = std::map<MaskKey, CachedMask>;

    enum class Route { Nothing, Plain, NineSlice, WholeMask };

    static Snapped Snap(const Shape& shape);
    static Route RouteOf(const Snapped& s);
    const AlphaMask& Corner(const Snapped& s);
    const AlphaMask& Whole(const Snapped& s);
    static const AlphaMask& Cached(Cache& cache, const MaskKey& key, bool corner);
    static void DrawPlain(PixelCanvas& canvas, const Snapped& s, Rgba colour);
    void DrawNineSlice(PixelCanvas& canvas, const Snapped& s, Rgba colour);
    static void Evict(Cache& cache, std::size_t budget);

    Cache corners;
    Cache wholes;
};

}  // namespace engine::sdl
