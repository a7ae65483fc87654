#include "engine/sdl/RoundedRectPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Log.h"

namespace engine::sdl {

namespace {

constexpr std::size_t kCornerBudget = 256;
constexpr std::size_t kWholeBudget = 64;
// Transparent margin around whole-shape textures: rotation samples past a texture's edge by
// repeating its border pixels, which would pull opaque edge pixels outwards as spikes.
constexpr int kWholePad = 2;

float Quarters(int value4)
{
    return static_cast<float>(value4) * 0.25F;
}

// Signed distance from a point to a rounded box (negative inside). (qx, qy): how far the
// point lies beyond the box's inner corner-centre rectangle along each axis.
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

Uint32 WhiteWithAlpha(float coverage)
{
    const auto alpha = static_cast<Uint32>(std::lround(std::clamp(coverage, 0.0F, 1.0F) * 255.0F));
    return (alpha << 24U) | 0x00FFFFFFU;
}

// Coverage of the shape (a band `thickness` wide when > 0) at a pixel centre given as its
// distances dx, dy from the shape's centre, for half sizes hw, hh.
float ShapeCoverage(float dx, float dy, float hw, float hh, float radius, float thickness)
{
    const float outer =
        Coverage(RoundedBoxDistance(dx - (hw - radius), dy - (hh - radius), radius));
    if (thickness <= 0.0F) return outer;
    const float innerRadius = std::max(radius - thickness, 0.0F);
    const float ihw = hw - thickness;
    const float ihh = hh - thickness;
    if (ihw <= 0.0F || ihh <= 0.0F) return outer;
    const float inner = Coverage(
        RoundedBoxDistance(dx - (ihw - innerRadius), dy - (ihh - innerRadius), innerRadius));
    return std::max(outer - inner, 0.0F);
}

// The top-left corner square (size x size) of a shape with corner radius r and band t: its
// pixels' distances from the centre of a box whose edges lie on the square's top and left.
std::vector<Uint32> CornerPixels(int size, float radius, float thickness)
{
    std::vector<Uint32> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    // Any half size larger than the square works: the far edges never reach it.
    const float half = static_cast<float>(size) * 4.0F;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = half - (static_cast<float>(x) + 0.5F);
            const float dy = half - (static_cast<float>(y) + 0.5F);
            pixels[static_cast<std::size_t>(y * size + x)] =
                WhiteWithAlpha(ShapeCoverage(dx, dy, half, half, radius, thickness));
        }
    }
    return pixels;
}

// The shape of width x height with kWholePad transparent pixels around it.
std::vector<Uint32> WholePixels(int width, int height, float radius, float thickness)
{
    const int paddedWidth = width + 2 * kWholePad;
    const int paddedHeight = height + 2 * kWholePad;
    std::vector<Uint32> pixels(static_cast<std::size_t>(paddedWidth) *
                               static_cast<std::size_t>(paddedHeight));
    const float hw = static_cast<float>(width) * 0.5F;
    const float hh = static_cast<float>(height) * 0.5F;
    for (int y = 0; y < paddedHeight; ++y) {
        for (int x = 0; x < paddedWidth; ++x) {
            const float dx = std::fabs(static_cast<float>(x - kWholePad) + 0.5F - hw);
            const float dy = std::fabs(static_cast<float>(y - kWholePad) + 0.5F - hh);
            pixels[static_cast<std::size_t>(y * paddedWidth + x)] =
                WhiteWithAlpha(ShapeCoverage(dx, dy, hw, hh, radius, thickness));
        }
    }
    return pixels;
}

void Tint(SDL_Texture* texture, SDL_Color colour)
{
    SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(texture, colour.a);
}

}  // namespace

RoundedRectPainter::RoundedRectPainter(SDL_Renderer* renderer) : renderer(renderer) {}

RoundedRectPainter::~RoundedRectPainter()
{
    ReleaseTextures();
}

void RoundedRectPainter::ReleaseTextures()
{
    for (Cache* cache : {&corners, &wholes}) {
        for (auto& [key, entry] : *cache) SDL_DestroyTexture(entry.texture);
        cache->clear();
    }
}

void RoundedRectPainter::Evict(Cache& cache, std::size_t budget)
{
    const bool over = cache.size() > budget;
    for (auto it = cache.begin(); it != cache.end();) {
        if (over && !it->second.used) {
            SDL_DestroyTexture(it->second.texture);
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

RoundedRectPainter::Snapped RoundedRectPainter::Snap(const SDL_FRect& rect, float radius,
                                                     float thickness)
{
    Snapped s{};
    s.x0 = static_cast<int>(std::lround(rect.x));
    s.y0 = static_cast<int>(std::lround(rect.y));
    s.x1 = static_cast<int>(std::lround(rect.x + rect.w));
    s.y1 = static_cast<int>(std::lround(rect.y + rect.h));
    const int shortSide4 = std::max(std::min(s.Width(), s.Height()), 0) * 4;
    s.radius4 = std::clamp(static_cast<int>(std::lround(radius * 4.0F)), 0, shortSide4 / 2);
    s.thickness4 =
        thickness > 0.0F ? std::max(4, static_cast<int>(std::lround(thickness * 4.0F))) : 0;
    if (s.thickness4 * 2 >= shortSide4) s.thickness4 = 0;  // a band that meets itself fills
    return s;
}

void RoundedRectPainter::Draw(const SDL_FRect& rect, float radius, float thickness,
                              SDL_Color colour)
{
    if (colour.a == 0) return;
    const Snapped s = Snap(rect, radius, thickness);
    if (s.Width() <= 0 || s.Height() <= 0) return;
    const int corner = (s.radius4 + 3) / 4;  // whole pixels the corner squares take
    const int band = (s.thickness4 + 3) / 4;
    const bool wholeBandPixels = s.thickness4 % 4 == 0;
    if (s.radius4 == 0 && wholeBandPixels) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
        DrawPlain(s);
        return;
    }
    if (corner > 0 && 2 * corner <= s.Width() && 2 * corner <= s.Height() && band <= corner &&
        wholeBandPixels) {
        DrawNineSlice(s, colour);
        return;
    }
    SDL_Texture* texture = WholeTexture(s);
    if (texture == nullptr) return;
    Tint(texture, colour);
    const SDL_Rect target{s.x0 - kWholePad, s.y0 - kWholePad, s.Width() + 2 * kWholePad,
                          s.Height() + 2 * kWholePad};
    SDL_RenderCopy(renderer, texture, nullptr, &target);
}

void RoundedRectPainter::DrawRotated(const SDL_FRect& rect, float radius, float thickness,
                                     SDL_Color colour, double angleDegrees, SDL_FPoint pivot)
{
    if (colour.a == 0) return;
    const Snapped s = Snap(rect, radius, thickness);
    if (s.Width() <= 0 || s.Height() <= 0) return;
    SDL_Texture* texture = WholeTexture(s);
    if (texture == nullptr) return;
    Tint(texture, colour);
    const auto pad = static_cast<float>(kWholePad);
    const SDL_FRect target{static_cast<float>(s.x0) - pad, static_cast<float>(s.y0) - pad,
                           static_cast<float>(s.Width()) + 2 * pad,
                           static_cast<float>(s.Height()) + 2 * pad};
    const SDL_FPoint centre{pivot.x - target.x, pivot.y - target.y};
    SDL_RenderCopyExF(renderer, texture, nullptr, &target, angleDegrees, &centre, SDL_FLIP_NONE);
}

// Square corners: the whole rect, or four bands of whole pixels that do not overlap.
void RoundedRectPainter::DrawPlain(const Snapped& s)
{
    const int w = s.Width();
    const int h = s.Height();
    const int t = s.thickness4 / 4;
    if (t == 0) {
        FillRect(s.x0, s.y0, w, h);
        return;
    }
    FillRect(s.x0, s.y0, w, t);
    FillRect(s.x0, s.y1 - t, w, t);
    FillRect(s.x0, s.y0 + t, t, h - 2 * t);
    FillRect(s.x1 - t, s.y0 + t, t, h - 2 * t);
}

// Corner squares of `corner` pixels from the corner texture, plain rectangles between
// them: for a fill the top and bottom bands and the full-width middle, for an outline the
// four edge bands (the band is never wider than a corner square here).
void RoundedRectPainter::DrawNineSlice(const Snapped& s, SDL_Color colour)
{
    const int c = (s.radius4 + 3) / 4;
    DrawCorners(s, c, colour);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
    const int w = s.Width();
    const int h = s.Height();
    if (s.thickness4 == 0) {
        FillRect(s.x0 + c, s.y0, w - 2 * c, c);
        FillRect(s.x0, s.y0 + c, w, h - 2 * c);
        FillRect(s.x0 + c, s.y1 - c, w - 2 * c, c);
        return;
    }
    const int t = s.thickness4 / 4;
    FillRect(s.x0 + c, s.y0, w - 2 * c, t);
    FillRect(s.x0 + c, s.y1 - t, w - 2 * c, t);
    FillRect(s.x0, s.y0 + c, t, h - 2 * c);
    FillRect(s.x1 - t, s.y0 + c, t, h - 2 * c);
}

void RoundedRectPainter::DrawCorners(const Snapped& s, int c, SDL_Color colour)
{
    SDL_Texture* texture = CornerTexture(s);
    if (texture == nullptr) return;
    Tint(texture, colour);
    // One top-left corner, mirrored into the other three.
    const SDL_Rect source{0, 0, c, c};
    const SDL_Rect topLeft{s.x0, s.y0, c, c};
    const SDL_Rect topRight{s.x1 - c, s.y0, c, c};
    const SDL_Rect bottomLeft{s.x0, s.y1 - c, c, c};
    const SDL_Rect bottomRight{s.x1 - c, s.y1 - c, c, c};
    const auto both = static_cast<SDL_RendererFlip>(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL);
    SDL_RenderCopy(renderer, texture, &source, &topLeft);
    SDL_RenderCopyEx(renderer, texture, &source, &topRight, 0.0, nullptr, SDL_FLIP_HORIZONTAL);
    SDL_RenderCopyEx(renderer, texture, &source, &bottomLeft, 0.0, nullptr, SDL_FLIP_VERTICAL);
    SDL_RenderCopyEx(renderer, texture, &source, &bottomRight, 0.0, nullptr, both);
}

void RoundedRectPainter::FillRect(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0) return;
    const SDL_Rect rect{x, y, w, h};
    SDL_RenderFillRect(renderer, &rect);
}

SDL_Texture* RoundedRectPainter::CornerTexture(const Snapped& s)
{
    const int size = (s.radius4 + 3) / 4;
    return Cached(corners, TextureKey{size, size, s.radius4, s.thickness4}, true);
}

SDL_Texture* RoundedRectPainter::WholeTexture(const Snapped& s)
{
    return Cached(wholes, TextureKey{s.Width(), s.Height(), s.radius4, s.thickness4}, false);
}

SDL_Texture* RoundedRectPainter::Cached(Cache& cache, const TextureKey& key, bool corner)
{
    if (auto found = cache.find(key); found != cache.end()) {
        found->second.used = true;
        return found->second.texture;
    }
    const float radius = Quarters(key.radius4);
    const float thickness = Quarters(key.thickness4);
    const std::vector<Uint32> pixels = corner
                                           ? CornerPixels(key.width, radius, thickness)
                                           : WholePixels(key.width, key.height, radius, thickness);
    const int pad = corner ? 0 : kWholePad;
    const int width = key.width + 2 * pad;
    const int height = key.height + 2 * pad;
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr) {
        Log::Error("[RoundedRectPainter] Texture {0}x{1}: {2}", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * static_cast<int>(sizeof(Uint32)));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    cache.emplace(key, CachedTexture{texture, true});
    return texture;
}

}  // namespace engine::sdl
