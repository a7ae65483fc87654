/*
 * Holds a label's settings and turns them into one text command for the backend when drawn. Each
 * setter calls Changed() only if a value really differs, so setting the same text every frame
 * costs just a comparison. Drawing works in pixels, scaling the font size by the context's factor
 * before any shrinking.
 */
#include "engine/Text.h"

#include <algorithm>

#include "engine/Backend.h"
#include "engine/DrawContext.h"

namespace engine {

void Text::SetText(std::string value)
{
    if (text != value) {
        text = std::move(value);
        Changed();
    }
}

void Text::SetFontSize(float value)
{
    if (fontSize != value) {
        fontSize = value;
        Changed();
    }
}

void Text::SetAlignment(Alignment value)
{
    if (alignment != value) {
        alignment = value;
        Changed();
    }
}

void Text::SetBold(bool value)
{
    if (bold != value) {
        bold = value;
        Changed();
    }
}

void Text::SetWrap(bool value)
{
    if (wrap != value) {
        wrap = value;
        Changed();
    }
}

// Either value differing counts as a change. Leaving out the minimum sets it back to the default
// of 10, even when shrinking is being switched off.
void Text::SetShrinkToFit(bool value, float minFontSizeValue)
{
    if (shrinkToFit != value || minFontSize != minFontSizeValue) {
        shrinkToFit = value;
        minFontSize = minFontSizeValue;
        Changed();
    }
}

void Text::Draw(const DrawContext& context) const
{
    const Color color = GetColor();
    if (text.empty() || color.a * context.groupAlpha <= 0.0f) {
        return;
    }
    const Rect rect = context.PixelRect();
    const float pixelsPerUnit = context.PixelsPerUnit();
    float pixelSize = fontSize * pixelsPerUnit;
    // Text under one pixel high is not drawn at all.
    if (pixelSize < 1.0f) {
        return;
    }
    if (shrinkToFit && !wrap) {
        const float width = context.backend.MeasureText(text, pixelSize, bold).x;
        if (width > rect.width && width > 0.0f) {
            // Scales by the ratio of available to measured width: 40 pixels measuring 300 wide in
            // a 200 wide rect becomes about 26.7. In a 50 wide rect it would be 6.7, so a minimum
            // of 10 at scale 1 wins and the text overflows. The test for a positive width protects
            // the division.
            pixelSize = std::max(pixelSize * rect.width / width, minFontSize * pixelsPerUnit);
        }
    }
    TextCommand command;
    command.text = text;
    command.rect = rect;
    command.pixelSize = pixelSize;
    command.color = color.WithAlpha(color.a * context.groupAlpha);
    command.alignment = alignment;
    command.bold = bold;
    command.wrap = wrap;
    command.rotation = context.Rotation();
    context.backend.DrawText(command);
}

}  // namespace engine
