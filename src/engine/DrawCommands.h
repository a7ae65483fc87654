#pragma once

#include <string_view>

#include "engine/Alignment.h"
#include "engine/Color.h"
#include "engine/Rect.h"

namespace engine {

// The drawing calls the scene makes into a backend. All geometry in window pixels (top-left
// origin, y down). `rotation` is in degrees, counter-clockwise on screen, about the rect's
// centre; `rect` is then the unrotated rect. Colours carry the effective alpha already.

// A filled rectangle, corners rounded by `cornerRadius` pixels (0 = square; clamped by the
// backend to half the shorter side). Edges anti-aliased.
struct FillRectCommand {
    Rect rect;
    float cornerRadius = 0.0f;
    Color color;
    float rotation = 0.0f;
};

// A band `thickness` pixels wide just inside the edge of the same shape.
struct OutlineRectCommand {
    Rect rect;
    float cornerRadius = 0.0f;
    float thickness = 1.0f;
    Color color;
    float rotation = 0.0f;
};

// Text in a rectangle. `text` is UTF-8 and valid only during the call. The backend lays it
// out at `pixelSize` (the font's pixel height), places the block by `alignment` inside
// `rect` (it may overflow the rect; the scene shrinks text that must fit) and, when `wrap`,
// breaks lines at spaces to fit rect.width. Rasterised text is cached by the backend keyed
// by (text, pixelSize, bold, wrap width) and reused until it changes.
struct TextCommand {
    std::string_view text;
    Rect rect;
    float pixelSize = 16.0f;
    Color color;
    Alignment alignment = Alignment::MiddleCenter;
    bool bold = false;
    bool wrap = false;
    float rotation = 0.0f;
};

}  // namespace engine
