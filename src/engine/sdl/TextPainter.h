#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/sdl/AlphaMask.h"
#include "engine/sdl/PixelCanvas.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

struct FontFiles {
    std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

// How a block of text sits in its box: 0 = left/top, 0.5 = centre, 1 = right/bottom.
struct TextPlacement {
    float alignX = 0.5F;
    float alignY = 0.5F;
    // Lines longer than this many pixels wrap at spaces; 0 keeps each line whole.
    int wrapWidth = 0;
};

// Text through SDL2_ttf, rasterised at exactly the pixel size it is shown into a coverage
// mask that is kept until the string, size, weight or wrapping changes; colour and alpha are
// applied when the mask is painted, so colour tweens cost no rasterising. Fonts are read once
// into memory and opened per pixel size (a few sizes are kept open).
class TextPainter {
public:
    explicit TextPainter(const FontFiles& files);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // Why the file cannot serve as a font ("" when it can): unreadable, or not a font file.
    static std::string FontFileProblem(const std::string& path);

    // False when the regular font could not be read; Error() names the file.
    bool Ok() const { return !regularData.empty(); }
    const std::string& Error() const { return error; }

    struct Size {
        int width = 0;
        int height = 0;
    };
    // Pixel size of the rasterised text (width of the widest line, height of all lines).
    Size Measure(std::string_view text, int pixelSize, bool bold, int wrapWidth = 0);
    // Height of one line at that size, including line gap.
    int LineHeight(int pixelSize, bool bold);

    // Box: x, y, width, height in pixels.
    struct Box {
        float x = 0.0F;
        float y = 0.0F;
        float width = 0.0F;
        float height = 0.0F;
    };
    void Draw(PixelCanvas& canvas, std::string_view text, int pixelSize, bool bold, const Box& box,
              const TextPlacement& placement, Rgba colour);
    // The same turned by angleDegrees (clockwise on screen) about the box's centre.
    void DrawRotated(PixelCanvas& canvas, std::string_view text, int pixelSize, bool bold, const Box& box,
                     const TextPlacement& placement, Rgba colour, double angleDegrees);

    // The pixels Draw would paint the text into (before any rotation); empty when it would
    // paint nothing.
    PixelBox Reach(std::string_view text, int pixelSize, bool bold, const Box& box, const TextPlacement& placement);

    // Drops texts not drawn since the previous call, once the cache is large.
    void EndFrame();
    // Number of rasterisations so far: the benchmark shows that idle frames make none.
    std::uint64_t RasterisedCount() const { return rasterised; }

private:
    struct Entry {
        AlphaMask mask;
        bool usedThisFrame = true;
    };
    struct OpenFont {
        TTF_Font* font = nullptr;
        std::list<int>::iterator age;
    };

    TTF_Font* FontFor(int pixelSize, bool bold);
    const Entry* EntryFor(std::string_view text, int pixelSize, bool bold, int wrapWidth, float alignX);
    static std::string KeyFor(std::string_view text, int pixelSize, bool bold, int wrapWidth, float alignX);
    // Top-left of the text in whole pixels.
    static std::pair<int, int> Place(const AlphaMask& mask, const Box& box, const TextPlacement& p);

    std::vector<char> regularData;
    std::vector<char> boldData;
    std::string error;
    // Key: pixel size, negative for bold. Oldest at the front of fontAges.
    std::map<int, OpenFont> fonts;
    std::list<int> fontAges;
    std::unordered_map<std::string, Entry> entries;
    std::uint64_t rasterised = 0;
};

}  // namespace engine::sdl
