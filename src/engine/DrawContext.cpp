/*
 * Turns a local rect and its affine placement into the pixel rect, angle and single scale that
 * drawing needs.
 */
#include "engine/DrawContext.h"

#include <cmath>
#include <numbers>

namespace engine {

Rect DrawContext::PixelRect() const
{
    if (!localToWindow.HasRotation()) {
        return localToWindow.ApplyBounds(localRect);
    }
    // The centre is mapped, and each axis is scaled by its vector's length: a = 0, b = 2 makes a
    // width of 10 into 20 pixels.
    const Vec2 centre = localToWindow.Apply(localRect.Center());
    const float scaleX = std::sqrt(localToWindow.a * localToWindow.a + localToWindow.b * localToWindow.b);
    const float scaleY = std::sqrt(localToWindow.c * localToWindow.c + localToWindow.d * localToWindow.d);
    const Vec2 size{localRect.width * scaleX, localRect.height * scaleY};
    return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

float DrawContext::Rotation() const
{
    if (!localToWindow.HasRotation()) {
        return 0.0f;
    }
    // Local +x lands on (a, b) in window space, where y points down.
    return static_cast<float>(std::atan2(-localToWindow.b, localToWindow.a) * 180.0 / std::numbers::pi);
}

float DrawContext::PixelsPerUnit() const
{
    // Scales of 2 and 8 give 4; fabs keeps mirrored placements valid.
    return std::sqrt(std::fabs(localToWindow.a * localToWindow.d - localToWindow.b * localToWindow.c));
}

}  // namespace engine
