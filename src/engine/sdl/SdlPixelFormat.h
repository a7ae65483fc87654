#pragma once

#include <SDL.h>

#include "engine/sdl/PixelMix.h"

namespace engine::sdl {

// SDL's names for the frame's pixel words in pixel_mix's channel order: with alpha, and the
// same layout with the alpha byte ignored (what many window surfaces use).
inline constexpr SDL_PixelFormatEnum kFramePixelFormat =
    pixel_mix::kRedShift == 16 ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_ABGR8888;
inline constexpr SDL_PixelFormatEnum kFrameOpaqueFormat =
    pixel_mix::kRedShift == 16 ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_BGR888;
static_assert(pixel_mix::kRedShift + pixel_mix::kBlueShift == 16 && pixel_mix::kGreenShift == 8 &&
                  pixel_mix::kAlphaShift == 24,
              "the frame's words are ARGB8888 or ABGR8888");

}  // namespace engine::sdl
