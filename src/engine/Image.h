#pragma once

#include "engine/Graphic.h"

namespace engine {

// A solid rectangle filling the object's rect, optionally with rounded corners and an
// outline band inside its edge. Radius and outline width are in canvas units.
class Image : public Graphic {
public:
    float CornerRadius() const { return cornerRadius; }
    void SetCornerRadius(float value);
    // Whether the inside is filled (an outline-only frame when false).
    bool Filled() const { return filled; }
    void SetFilled(bool value);
    float OutlineWidth() const { return outlineWidth; }
    Color OutlineColor() const { return outlineColor; }
    // Width 0 removes the outline.
    void SetOutline(float width, Color colorValue);

    void Draw(const DrawContext& context) const override;

private:
    float cornerRadius = 0.0f;
    bool filled = true;
    float outlineWidth = 0.0f;
    Color outlineColor;
};

}  // namespace engine
