/*
 * Records a frame's drawing commands and compares two recorded frames to find the one box that
 * needs repainting. Each Add stores a command with its clip and works out its reach, the pixels it
 * may touch, which Push cuts to the clip. Changed then skips the entries that match at both ends
 * of the lists and joins the reaches of what is left. A reach that is too small would leave stale
 * pixels behind, so boxes are rounded outwards and widened.
 */
#include "engine/sdl/DrawList.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::sdl {

namespace {

// Anti-aliased edges and rounding to whole pixels reach a little past the geometry.
constexpr int kEdgeMargin = 2;

PixelBox BoxAround(const Rect& r)
{
    return PixelBox{static_cast<int>(std::floor(r.x)) - kEdgeMargin, static_cast<int>(std::floor(r.y)) - kEdgeMargin,
                    static_cast<int>(std::ceil(r.x + r.width)) + kEdgeMargin,
                    static_cast<int>(std::ceil(r.y + r.height)) + kEdgeMargin};
}

// The box `bounds` covers once turned by `rotation` degrees about `pivot`.
PixelBox Turned(const PixelBox& bounds, float rotation, float pivotX, float pivotY)
{
    const double radians = static_cast<double>(rotation) * std::numbers::pi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    // Start values beyond any pixel position, so the first corner replaces them all.
    double minX = 1e18;
    double minY = 1e18;
    double maxX = -1e18;
    double maxY = -1e18;
    for (const int x : {bounds.x0, bounds.x1}) {
        for (const int y : {bounds.y0, bounds.y1}) {
            const double dx = x - static_cast<double>(pivotX);
            const double dy = y - static_cast<double>(pivotY);
            // Turns each corner about the pivot and keeps the extremes. A box from 0,0 to 10,4
            // turned 90 degrees about 5,2 spans 3,-3 to 7,7, and the margin makes it 1,-5 to 9,9.
            const double tx = pivotX + dx * c - dy * s;
            const double ty = pivotY + dx * s + dy * c;
            minX = std::min(minX, tx);
            minY = std::min(minY, ty);
            maxX = std::max(maxX, tx);
            maxY = std::max(maxY, ty);
        }
    }
    return PixelBox{static_cast<int>(std::floor(minX)) - kEdgeMargin, static_cast<int>(std::floor(minY)) - kEdgeMargin,
                    static_cast<int>(std::ceil(maxX)) + kEdgeMargin, static_cast<int>(std::ceil(maxY)) + kEdgeMargin};
}

// The pixels a rectangle shape can touch, turned about its centre.
PixelBox ShapeReach(const Rect& r, float rotation)
{
    if (rotation == 0.0F)
        return BoxAround(r);
    // The angle is negated because a command's rotation runs opposite to the direction in which
    // Turned applies a positive angle.
    return Turned(BoxAround(r), -rotation, r.x + r.width * 0.5F, r.y + r.height * 0.5F);
}

bool SameBox(const PixelBox& a, const PixelBox& b)
{
    return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
}

bool SameRgba(const Rgba& a, const Rgba& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

// An empty box is passed over rather than merged; otherwise one at 0,0 would stretch the result to
// the corner.
PixelBox Union(const PixelBox& a, const PixelBox& b)
{
    if (a.Empty())
        return b;
    if (b.Empty())
        return a;
    return PixelBox{std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

long long Area(const PixelBox& box)
{
    // Widened before multiplying, so a large box does not overflow int.
    return box.Empty() ? 0 : static_cast<long long>(box.x1 - box.x0) * (box.y1 - box.y0);
}

// Equal entries are taken to paint the same pixels, so every field that affects drawing has to be
// compared here; one left out would let a change go unpainted. Only the command belonging to the
// kind is looked at, and floats must match exactly.
bool DrawList::Entry::operator==(const Entry& other) const
{
    if (kind != other.kind || !SameBox(clip, other.clip) || !SameBox(reach, other.reach)) {
        return false;
    }
    switch (kind) {
    case Kind::Fill:
        return fill.rect == other.fill.rect && fill.cornerRadius == other.fill.cornerRadius &&
               fill.color == other.fill.color && fill.rotation == other.fill.rotation;
    case Kind::Outline:
        return outline.rect == other.outline.rect && outline.cornerRadius == other.outline.cornerRadius &&
               outline.thickness == other.outline.thickness && outline.color == other.outline.color &&
               outline.rotation == other.outline.rotation;
    case Kind::Text: {
        const TextCommand& a = textCommand;
        const TextCommand& b = other.textCommand;
        // The text is compared through the entry's own string, because the copy inside the command
        // was emptied when it was stored.
        return text == other.text && a.rect == b.rect && a.pixelSize == b.pixelSize && a.color == b.color &&
               a.alignment == b.alignment && a.bold == b.bold && a.wrap == b.wrap && a.rotation == b.rotation;
    }
    }
    return false;
}

// Starts a new recording. The colour and size are kept because a change in either forces a full
// repaint.
void DrawList::Clear(Rgba colour, int frameWidth, int frameHeight)
{
    entries.clear();
    clearColour = colour;
    width = frameWidth;
    height = frameHeight;
}

// The entry's clip must be set before this call. Something wholly clipped away is still recorded,
// with an empty reach.
void DrawList::Push(Entry entry, const PixelBox& bounds)
{
    entry.reach = bounds.Intersect(entry.clip);
    entries.push_back(std::move(entry));
}

void DrawList::Add(const FillRectCommand& command, const PixelBox& clip)
{
    Entry entry;
    entry.kind = Kind::Fill;
    entry.fill = command;
    entry.clip = clip;
    Push(std::move(entry), ShapeReach(command.rect, command.rotation));
}

void DrawList::Add(const OutlineRectCommand& command, const PixelBox& clip)
{
    Entry entry;
    entry.kind = Kind::Outline;
    entry.outline = command;
    entry.clip = clip;
    Push(std::move(entry), ShapeReach(command.rect, command.rotation));
}

// The reach comes from the box the text really covers, which may differ from its rect, but it
// still turns about the rect's centre.
void DrawList::Add(const TextCommand& command, const PixelBox& clip, const PixelBox& drawn)
{
    Entry entry;
    entry.kind = Kind::Text;
    entry.textCommand = command;
    // The entry keeps its own copy of the characters, so the recording does not depend on the
    // caller's string. TextCommandOf puts the two together again.
    entry.textCommand.text = {};
    entry.text = std::string(command.text);
    entry.clip = clip;
    const Rect& r = command.rect;
    const PixelBox grown{drawn.x0 - kEdgeMargin, drawn.y0 - kEdgeMargin, drawn.x1 + kEdgeMargin,
                         drawn.y1 + kEdgeMargin};
    const PixelBox bounds = command.rotation == 0.0F
                                ? grown
                                : Turned(grown, -command.rotation, r.x + r.width * 0.5F, r.y + r.height * 0.5F);
    Push(std::move(entry), bounds);
}

// The entry should outlive the returned command, whose text is taken from the entry's string.
TextCommand DrawList::TextCommandOf(const Entry& entry) const
{
    TextCommand command = entry.textCommand;
    command.text = entry.text;
    return command;
}

// Gives an empty box when the frames match, and the whole frame when the size or clear colour
// differs.
PixelBox DrawList::Changed(const DrawList& before, const DrawList& after)
{
    const PixelBox whole{0, 0, after.width, after.height};
    if (before.width != after.width || before.height != after.height ||
        !SameRgba(before.clearColour, after.clearColour)) {
        return whole;
    }
    const std::vector<Entry>& a = before.entries;
    const std::vector<Entry>& b = after.entries;
    std::size_t start = 0;
    while (start < a.size() && start < b.size() && a[start] == b[start]) ++start;
    std::size_t endA = a.size();
    std::size_t endB = b.size();
    // Matches from the end, stopping at start so that no entry is matched twice. For A C becoming
    // A B C, the A matches in front and the C behind, leaving only B to repaint.
    while (endA > start && endB > start && a[endA - 1] == b[endB - 1]) {
        --endA;
        --endB;
    }
    PixelBox changed{};
    // Old reaches count as well as new ones: where something moved away or vanished, the pixels it
    // covered must be painted over.
    for (std::size_t i = start; i < endA; ++i) changed = Union(changed, a[i].reach);
    for (std::size_t i = start; i < endB; ++i) changed = Union(changed, b[i].reach);
    // Reaches may extend past the frame, so the result is cut to it.
    return changed.Intersect(whole);
}

}  // namespace engine::sdl
