#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>

namespace engine::sdl {

// Draws filled and outlined rectangles with anti-aliased round corners.
//
// Coverage comes from the shape's signed distance (one-pixel ramp across the edge), baked
// into white textures with coverage in alpha and tinted per draw. An upright shape is nine
// pieces: four corner squares copied from a cached corner texture and plain rectangles
// between them; the pieces never overlap, so a translucent colour blends exactly once per
// pixel. Edges are snapped to whole pixels so neighbouring cells never show seams. A shape
// whose corners would meet in a half pixel (an odd-sized circle or pill) and a rotated shape
// are copied from a cached texture of the whole shape instead.
class RoundedRectPainter {
public:
    explicit RoundedRectPainter(SDL_Renderer* renderer);
    ~RoundedRectPainter();
    RoundedRectPainter(const RoundedRectPainter&) = delete;
    RoundedRectPainter& operator=(const RoundedRectPainter&) = delete;

    // thickness <= 0 fills the shape; otherwise only a band of that width inside the edge.
    void Draw(const SDL_FRect& rect, float radius, float thickness, SDL_Color colour);
    // The same turned by angleDegrees (clockwise on screen) around pivot, in window pixels.
    void DrawRotated(const SDL_FRect& rect, float radius, float thickness, SDL_Color colour,
                     double angleDegrees, SDL_FPoint pivot);

    // Drops every texture, e.g. after SDL reports the render targets were reset.
    void ReleaseTextures();
    // Frees textures not used since the previous call once the caches are large (call once
    // per drawn frame).
    void EndFrame();

private:
    // Radius and thickness in quarter pixels, so animated sizes reuse textures.
    struct Snapped {
        int x0, y0, x1, y1;
        int radius4, thickness4;
        int Width() const { return x1 - x0; }
        int Height() const { return y1 - y0; }
    };
    struct TextureKey {
        int width, height, radius4, thickness4;
        auto operator<=>(const TextureKey&) const = default;
    };
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        bool used = true;
    };
    using Cache = std::map<TextureKey, CachedTexture>;

    static Snapped Snap(const SDL_FRect& rect, float radius, float thickness);
    SDL_Texture* CornerTexture(const Snapped& s);
    SDL_Texture* WholeTexture(const Snapped& s);
    SDL_Texture* Cached(Cache& cache, const TextureKey& key, bool corner);
    void DrawPlain(const Snapped& s);
    void DrawNineSlice(const Snapped& s, SDL_Color colour);
    void DrawCorners(const Snapped& s, int corner, SDL_Color colour);
    void FillRect(int x, int y, int w, int h);
    static void Evict(Cache& cache, std::size_t budget);

    SDL_Renderer* renderer;
    Cache corners;
    Cache wholes;
};

}  // namespace engine::sdl
