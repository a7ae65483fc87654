#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/sdl/AlphaMask.h"
#include "engine/sdl/PixelMix.h"

namespace engine::sdl {

// Integer pixel rectangle [x0, x1) x [y0, y1).
struct PixelBox {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    PixelBox Intersect(const PixelBox& o) const;
};

// The frame as it will be shown: opaque pixels in memory (words in pixel_mix's channel order),
// painted a row span at a time (fills as spans, masks by their runs, translucent spans four
// pixels a step).
//
// SDL's own software renderer fills and blends through general-purpose blitters (a 106-pixel
// wide opaque fill costs ~3 ns a pixel there, ten times a plain loop), too slow for a full
// 1080 x 1920 board at display rate; so every frame is painted here and then handed to SDL
// once (the window surface, or one streaming texture for a GPU renderer).
//
// Every operation is clipped to the current clip box (initially the whole frame).
class PixelCanvas {
public:
    // Paints into its own memory of that size, rows `width` apart (kept when the pixel count
    // is unchanged). New memory holds no picture until painted whole.
    void Resize(int width, int height);
    // Paints into memory owned by someone else (a window surface), `pitchBytes` apart per
    // row, until the next Attach or Resize. The memory must stay valid while painting.
    void Attach(std::uint32_t* pixels, int width, int height, int pitchBytes);
    int Width() const { return width; }
    int Height() const { return height; }
    const std::uint32_t* Pixels() const { return target; }
    int PitchBytes() const { return pitch * static_cast<int>(sizeof(std::uint32_t)); }

    void SetClip(const PixelBox& box);
    void ResetClip() { clip = PixelBox{0, 0, width, height}; }

    // Every pixel (ignores the clip), opaque.
    void Clear(Rgba colour);
    // Blends colour over the box.
    void Fill(const PixelBox& box, Rgba colour);
    // Blends colour over the pixels the mask covers, the mask's top-left at (x, y); the
    // flips mirror the mask (one corner mask serves all four corners).
    void Blend(const AlphaMask& mask, int x, int y, Rgba colour, bool flipX = false, bool flipY = false);
    // The mask drawn into the box (x, y, w, h, pixels) after turning it by angleDegrees
    // (clockwise on screen) about (pivotX, pivotY); sampled bilinearly.
    void BlendRotated(const AlphaMask& mask, float x, float y, float w, float h, Rgba colour, double angleDegrees,
                      float pivotX, float pivotY);

private:
    std::uint32_t* Row(int y) { return target + static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch); }

    int width = 0;
    int height = 0;
    int pitch = 0;  // pixels from one row to the next
    std::unique_ptr<std::uint32_t[]> owned;
    std::size_t ownedPixels = 0;
    std::uint32_t* target = nullptr;
    PixelBox clip;
};

}  // namespace engine::sdl
