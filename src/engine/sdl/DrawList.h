#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/DrawCommands.h"
#include "engine/sdl/PixelCanvas.h"

namespace engine::sdl {

// One frame's draw calls as the scene made them, each with the clip in force and the pixels
// it may touch. Comparing a frame's list with the previous one tells which part of the
// window changed, so only that part is painted again and shown.
//
// A pixel's colour depends only on the clear colour and on the calls that touch it, in
// order; so repainting a region with the calls that reach it gives exactly the pixels a
// whole-frame paint would.
class DrawList {
public:
    enum class Kind { Fill, Outline, Text };
    struct Entry {
        Kind kind = Kind::Fill;
        FillRectCommand fill;
        OutlineRectCommand outline;
        // The text command's view points into `text` only while the list is not moved or
        // copied; use TextCommandOf to paint it.
        TextCommand textCommand;
        std::string text;
        PixelBox clip;
        // Pixels the call may change: its bounds (with a margin for anti-aliased edges)
        // within the clip.
        PixelBox reach;
        bool operator==(const Entry& other) const;
    };

    void Clear(Rgba clearColour, int width, int height);
    void Add(const FillRectCommand& command, const PixelBox& clip);
    void Add(const OutlineRectCommand& command, const PixelBox& clip);
    // `drawn` is the box the rasterised text lands in (before rotation).
    void Add(const TextCommand& command, const PixelBox& clip, const PixelBox& drawn);

    const std::vector<Entry>& Entries() const { return entries; }
    TextCommand TextCommandOf(const Entry& entry) const;
    Rgba ClearColour() const { return clearColour; }
    int Width() const { return width; }
    int Height() const { return height; }

    // The box of pixels that differ between the two frames: the reach of the calls between
    // the longest common start and end of the two lists. Empty when nothing differs; the
    // whole frame when the size or clear colour differs.
    static PixelBox Changed(const DrawList& before, const DrawList& after);

private:
    void Push(Entry entry, const PixelBox& bounds);

    std::vector<Entry> entries;
    Rgba clearColour;
    int width = 0;
    int height = 0;
};

// The smallest box holding both (an empty box adds nothing).
PixelBox Union(const PixelBox& a, const PixelBox& b);
long long Area(const PixelBox& box);

}  // namespace engine::sdl
