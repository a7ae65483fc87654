/*
 * Rearranges a popup's panel for landscape, in one column or two, at a scale that fits the room
 * and keeps the text legible. The first Layout records the portrait template and groups its
 * children into pieces that must stay together. Later calls work from that record and never from
 * the current positions, so repeated layouts do not add up. Choose picks the arrangement and Apply
 * writes it; in portrait, RestoreTemplate puts the recorded values back.
 */
#include "ui/PanelColumns.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Rect.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

namespace ui {

using engine::SceneObject;
using engine::Vec2;

namespace {

// A piece that takes no taps this close under another is a note on it ("New best" under
// the best time) and goes where it goes.
constexpr float NoteGap = 16.0f;

Vec2 Times(Vec2 a, Vec2 b)
{
    return {a.x * b.x, a.y * b.y};
}

// Looks below the object too, so a card that merely contains a button counts as a control.
bool TakesTaps(const SceneObject& object)
{
    return object.GetComponent<engine::Button>() != nullptr ||
           !object.GetComponentsInChildren<engine::Button>(true).empty();
}

}  // namespace

PanelColumns::Placement PanelColumns::PlacementOf(const SceneObject& object)
{
    const engine::RectTransform& rect = object.Transform();
    return {rect.AnchorMin(), rect.AnchorMax(), rect.Pivot(), rect.AnchoredPosition(), rect.SizeDelta(),
            rect.LocalScale()};
}

// `withScale` is false for the panel itself, in which case `placement.scale` is ignored and may be
// left empty.
void PanelColumns::Place(SceneObject& object, const Placement& placement, bool withScale)
{
    engine::RectTransform& rect = object.Transform();
    rect.SetAnchors(placement.anchorMin, placement.anchorMax);
    rect.SetPivot(placement.pivot);
    rect.SetSizeDelta(placement.sizeDelta);
    rect.SetAnchoredPosition(placement.position);
    if (withScale) {
        rect.SetLocalScale(placement.scale);
    }
}

// Has to run before anything is moved, as it takes the current state for the template. Pieces and
// children refer to each other by index, so the order of `children` must not change afterwards.
void PanelColumns::CaptureTemplate()
{
    captured = true;
    panelSize = Transform().Size();
    panelPlacement = PlacementOf(Owner());
    const SceneObject& panel = Owner();
    for (std::size_t i = 0; i < panel.ChildCount(); ++i) {
        SceneObject* object = panel.Child(i);
        const engine::RectTransform& rect = object->Transform();
        Child child;
        child.object = object;
        child.placement = PlacementOf(*object);
        // Where the template puts it in the portrait panel (origin bottom-left, y up).
        const Vec2 boxMin = Times(rect.AnchorMin(), panelSize);
        const Vec2 boxMax = Times(rect.AnchorMax(), panelSize);
        const Vec2 size = boxMax - boxMin + rect.SizeDelta();
        // In a 600 by 800 panel, a 400 by 80 child anchored at the top centre, with a centred
        // pivot and position (0, -100), has its pivot at (300, 700) from the bottom. Its lower
        // edge is at 660, so it is stored with pivotPoint (300, 100), top 60 and bottom 140,
        // measured downwards.
        const Vec2 pivot = boxMin + Times(boxMax - boxMin, rect.Pivot()) + rect.AnchoredPosition();
        const Vec2 drawn = Times(size, rect.LocalScale());
        // Scaling happens around the pivot, so the edges come from the drawn size and not from the
        // plain one.
        const float bottomUp = pivot.y - rect.Pivot().y * drawn.y;
        child.pivotPoint = {pivot.x, panelSize.y - pivot.y};
        child.top = panelSize.y - (bottomUp + drawn.y);
        child.bottom = panelSize.y - bottomUp;
        child.takesTaps = TakesTaps(*object);
        children.push_back(child);
    }
    for (engine::Text* text : Owner().GetComponentsInChildren<engine::Text>(true)) {
        fonts.push_back({text, text->FontSize()});
    }
    FindPieces();
}

// Works from top to bottom in two passes: overlapping children become rows, then captions and
// notes are joined to their neighbours.
void PanelColumns::FindPieces()
{
    std::vector<std::size_t> order(children.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [this](std::size_t a, std::size_t b) { return children[a].top < children[b].top; });

    // Children that share a height are one piece (two cards side by side).
    std::vector<Piece> rows;
    for (std::size_t index : order) {
        const Child& child = children[index];
        // The sort makes the first child's top the row's top, so only the bottom has to grow.
        // Spans 100 to 180 and 120 to 200 make one row of 100 to 200; a child starting at exactly
        // 200 opens the next.
        if (!rows.empty() && child.top < rows.back().bottom) {
            rows.back().children.push_back(index);
            rows.back().bottom = std::max(rows.back().bottom, child.bottom);
            continue;
        }
        rows.push_back({{index}, child.top, child.bottom});
    }

    const auto takesTaps = [this](const Piece& piece) {
        return std::any_of(piece.children.begin(), piece.children.end(),
                           [this](std::size_t i) { return children[i].takesTaps; });
    };
    const auto onlyText = [this](const Piece& piece) {
        return std::all_of(piece.children.begin(), piece.children.end(), [this](std::size_t i) {
            return children[i].object && children[i].object->GetComponent<engine::Text>() != nullptr;
        });
    };
    // With no control in the panel this stays at the maximum, and each row made only of text then
    // counts as a caption.
    float shortestControl = std::numeric_limits<float>::max();
    for (const Piece& row : rows) {
        if (takesTaps(row)) {
            shortestControl = std::min(shortestControl, row.bottom - row.top);
        }
    }
    // A caption (text shorter than any control) stays with the piece under it, a note with
    // the piece above it.
    const auto staysTogether = [&](const Piece& upper, const Piece& lower) {
        const bool caption = !takesTaps(upper) && onlyText(upper) && upper.bottom - upper.top < shortestControl;
        const bool note = !takesTaps(lower) && lower.top - upper.bottom <= NoteGap;
        return caption || note;
    };

    pieces.clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Compares neighbouring rows rather than finished pieces, so joins can chain: a caption,
        // its button and a note 12 units below end up as one piece.
        if (i > 0 && staysTogether(rows[i - 1], rows[i])) {
            Piece& last = pieces.back();
            last.children.insert(last.children.end(), rows[i].children.begin(), rows[i].children.end());
            last.bottom = std::max(last.bottom, rows[i].bottom);
            continue;
        }
        pieces.push_back(rows[i]);
    }
}

void PanelColumns::RestoreTemplate()
{
    // The panel's own scale is the popup's zoom.
    Place(Owner(), panelPlacement, false);
    // No minimum means each text returns to its recorded size.
    SetFonts(0.0f);
    for (const Child& child : children) {
        if (SceneObject* object = child.object.Get()) {
            Place(*object, child.placement, true);
        }
    }
}

// Covers the pieces from `first` up to but not including `end`, with the gaps between them.
float PanelColumns::ColumnHeight(std::size_t first, std::size_t end) const
{
    return first < end ? pieces[end - 1].bottom - pieces[first].top : 0.0f;
}

// Tries each cut between pieces and keeps the one whose taller column is shortest; on a tie the
// earlier cut stays. Pieces at 100-200, 220-300 and 320-500 give 280 when cut after the first and
// 200 after the second, so the split is 2. Needs at least two pieces, which Choose checks.
PanelColumns::Arrangement PanelColumns::TwoColumns() const
{
    Arrangement best;
    best.columns = 2;
    float tallest = std::numeric_limits<float>::max();
    for (std::size_t split = 1; split < pieces.size(); ++split) {
        const float height = std::max(ColumnHeight(0, split), ColumnHeight(split, pieces.size()));
        if (height < tallest) {
            tallest = height;
            best.split = split;
        }
    }
    const float topPad = pieces.front().top;
    const float bottomPad = panelSize.y - pieces.back().bottom;
    // The template's padding is kept above and below. In the example above, a 600 by 560 panel
    // becomes 1200 by 100 + 200 + 60 = 360.
    best.size = {2.0f * panelSize.x, topPad + tallest + bottomPad};
    return best;
}

Vec2 PanelColumns::Room(const engine::Canvas& canvas) const
{
    const SceneObject* parent = Owner().Parent();
    const engine::Scene* scene = GetScene();
    if (parent == nullptr || scene == nullptr) {
        return canvas.Size();
    }
    const engine::Rect area = parent->Transform().CanvasRect();
    engine::Rect safe = scene->SafeArea();
    // An empty safe area is taken to mean no restriction, so the whole window is used.
    if (safe.width <= 0.0f || safe.height <= 0.0f) {
        const Vec2 window = scene->WindowSize();
        safe = {0.0f, 0.0f, window.x, window.y};
    }
    // Window pixels run y down, canvas units y up.
    const Vec2 topLeft = canvas.WindowToCanvas(safe.Min());
    const Vec2 bottomRight = canvas.WindowToCanvas(safe.Max());
    const float left = std::max(area.XMin(), topLeft.x);
    const float right = std::min(area.XMax(), bottomRight.x);
    const float bottom = std::max(area.YMin(), bottomRight.y);
    const float top = std::min(area.YMax(), topLeft.y);
    // The panel stays centred in its popup, so the room is what both sides of the centre allow.
    const Vec2 centre = area.Center();
    // With the centre at 400 and free space from 50 to 800, the sides allow 350 and 400. The width
    // is then 2 * 350 = 700, less the margin on both sides.
    const float width = 2.0f * std::min(centre.x - left, right - centre.x) - 2.0f * margin;
    const float height = 2.0f * std::min(centre.y - bottom, top - centre.y) - 2.0f * margin;
    // Keeps the room positive, because the scale is derived from it and later divided by.
    return {std::max(width, 1.0f), std::max(height, 1.0f)};
}

// Starts from the recorded sizes each time, so a minimum set by an earlier layout does not linger.
void PanelColumns::SetFonts(float smallest)
{
    for (const Font& font : fonts) {
        if (engine::Text* text = font.text.Get()) {
            text->SetFontSize(std::max(font.size, smallest));
        }
    }
}

void PanelColumns::Apply(const Arrangement& arrangement, float scale)
{
    // The panel takes the scale through its size, since its own local scale belongs to the popup's
    // zoom; the children below get theirs through their local scale.
    const Placement centred{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, arrangement.size * scale, {}};
    Place(Owner(), centred, false);
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        const bool second = arrangement.columns == 2 && p >= arrangement.split;
        const float shiftX = second ? panelSize.x : 0.0f;
        // Raises the second column until its first piece is level with the first column's. With
        // tops 320 and 100 the shift is 220, so in a 600 wide panel at scale 1.5 a pivot at (300,
        // 340) lands at (1350, -180).
        const float shiftUp = second ? pieces[arrangement.split].top - pieces.front().top : 0.0f;
        for (std::size_t index : pieces[p].children) {
            const Child& child = children[index];
            SceneObject* object = child.object.Get();
            if (object == nullptr) {
                continue;
            }
            // Placed from the panel's top-left corner, so the panel's new size moves nothing.
            const Vec2 boxMin = Times(child.placement.anchorMin, panelSize);
            const Vec2 boxMax = Times(child.placement.anchorMax, panelSize);
            engine::RectTransform& rect = object->Transform();
            rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
            rect.SetPivot(child.placement.pivot);
            // The new anchors are a single point, so a stretched child needs its full size written
            // out: stretched across 600 with a delta of -40, it becomes 560 wide.
            rect.SetSizeDelta(boxMax - boxMin + child.placement.sizeDelta);
            rect.SetAnchoredPosition(
                {(child.pivotPoint.x + shiftX) * scale, -(child.pivotPoint.y - shiftUp) * scale});
            rect.SetLocalScale(child.placement.scale * scale);
        }
    }
}

// Tells whether the template already sits where Apply would put the panel.
bool PanelColumns::Centred() const
{
    const Placement& p = panelPlacement;
    const Vec2 middle{0.5f, 0.5f};
    return p.anchorMin == middle && p.anchorMax == middle && p.pivot == middle && p.position == Vec2{};
}

// Gives the scale at which the smallest text reaches legibleTextPixels, and never less than 1.
// Size 20 at 0.5 pixels per unit shows as 10 pixels, so a target of 14 would ask for 1.4.
float PanelColumns::GrowthForLegibleText(float pixelsPerUnit) const
{
    float smallest = std::numeric_limits<float>::max();
    for (const Font& font : fonts) {
        smallest = std::min(smallest, font.size);
    }
    if (fonts.empty() || smallest <= 0.0f || pixelsPerUnit <= 0.0f) {
        return 1.0f;
    }
    return std::max(1.0f, legibleTextPixels / (smallest * pixelsPerUnit));
}

PanelColumns::Choice PanelColumns::Choose(const engine::Canvas& canvas) const
{
    const Vec2 room = Room(canvas);
    const float growth = GrowthForLegibleText(canvas.ScaleFactor());
    const auto scaleFor = [&](const Arrangement& arrangement) {
        // Legibility sets the upper limit and the room may push the scale below it, even under 1.
        return std::min({growth, room.x / arrangement.size.x, room.y / arrangement.size.y});
    };
    Arrangement single;
    single.size = panelSize;
    Choice choice{single, scaleFor(single)};
    if (pieces.size() > 1) {
        const Arrangement two = TwoColumns();
        // Two columns must allow a strictly larger scale, so a tie keeps the familiar single
        // column. With growth 1.4 and room 1300 by 600, a 600 by 900 panel fits at 0.67, while
        // 1200 by 500 in two columns reaches 1.08 and wins.
        if (scaleFor(two) > choice.scale) {
            choice = {two, scaleFor(two)};
        }
    }
    return choice;
}

// Can be called again whenever the canvas changes, for instance after a turn of the device, as
// each path rewrites the whole panel.
void PanelColumns::Layout()
{
    if (!captured) {
        CaptureTemplate();
    }
    const engine::Canvas* canvas = engine::Canvas::RootOf(Owner());
    if (canvas == nullptr || !canvas->IsLandscape() || pieces.empty()) {
        RestoreTemplate();
        return;
    }
    const Choice choice = Choose(*canvas);
    // Apply would give the same picture here, so the template's own anchors are kept instead.
    if (choice.arrangement.columns == 1 && choice.scale == 1.0f && Centred()) {
        RestoreTemplate();
    } else {
        Apply(choice.arrangement, choice.scale);
    }
    const float pixelsPerUnit = canvas->ScaleFactor();
    // Must come last, because RestoreTemplate resets the fonts. It makes up for a scale that the
    // room held down: a target of 14 pixels at 1 pixel per unit and scale 0.7 raises smaller texts
    // to size 20.
    SetFonts(pixelsPerUnit > 0.0f ? legibleTextPixels / (pixelsPerUnit * choice.scale) : 0.0f);
}

}  // namespace ui
