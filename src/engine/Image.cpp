/*
 * Draws the fill first and the outline second, so the outline lies on top. The setters request a
 * redraw only when a value differs.
 */
#include "engine/Image.h"

#include "engine/Backend.h"
#include "engine/DrawContext.h"

namespace engine {

void Image::SetCornerRadius(float value)
{
    if (cornerRadius != value) {
        cornerRadius = value;
        Changed();
    }
}

void Image::SetFilled(bool value)
{
    if (filled != value) {
        filled = value;
        Changed();
    }
}

void Image::SetOutline(float width, Color colorValue)
{
    if (outlineWidth != width || outlineColor != colorValue) {
        outlineWidth = width;
        outlineColor = colorValue;
        Changed();
    }
}

void Image::Draw(const DrawContext& context) const
{
    const Rect rect = context.PixelRect();
    // An empty or negative rect draws nothing, not even its outline.
    if (rect.width <= 0.0f || rect.height <= 0.0f) {
        return;
    }
    const float pixelsPerUnit = context.PixelsPerUnit();
    const float rotation = context.Rotation();
    const Color fill = GetColor();
    // The group's alpha multiplies the colour's own: 0.8 in a group at 0.5 draws at 0.4, and a
    // product of 0 sends no command.
    if (filled && fill.a * context.groupAlpha > 0.0f) {
        context.backend.FillRect(
            {rect, cornerRadius * pixelsPerUnit, fill.WithAlpha(fill.a * context.groupAlpha), rotation});
    }
    if (outlineWidth > 0.0f && outlineColor.a * context.groupAlpha > 0.0f) {
        // The backend works in pixels, so radius and width are scaled here.
        context.backend.OutlineRect({rect, cornerRadius * pixelsPerUnit, outlineWidth * pixelsPerUnit,
                                     outlineColor.WithAlpha(outlineColor.a * context.groupAlpha), rotation});
    }
}

}  // namespace engine
