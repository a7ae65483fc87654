#pragma once

#include <string>

#include "engine/Alignment.h"
#include "engine/Graphic.h"

namespace engine {

// A text label drawn in the object's rect: UTF-8 text, font size in canvas units (the
// pixel size is that times the canvas scale and the object's scale), alignment, colour,
// bold. With wrap, lines break at spaces to fit the width. With shrinkToFit, a single line
// that would be wider than the rect is drawn smaller so that it fits (never below
// minFontSize).
class Text : public Graphic {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    float FontSize() const { return fontSize; }
    void SetFontSize(float value);
    Alignment GetAlignment() const { return alignment; }
    void SetAlignment(Alignment value);
    bool Bold() const { return bold; }
    void SetBold(bool value);
    bool Wrap() const { return wrap; }
    void SetWrap(bool value);
    bool ShrinkToFit() const { return shrinkToFit; }
    void SetShrinkToFit(bool value, float minFontSizeValue = 10.0f);

    void Draw(const DrawContext& context) const override;

private:
    std::string text;
    float fontSize = 40.0f;
    Alignment alignment = Alignment::MiddleCenter;
    bool bold = false;
    bool wrap = false;
    bool shrinkToFit = false;
    float minFontSize = 10.0f;
};

}  // namespace engine
