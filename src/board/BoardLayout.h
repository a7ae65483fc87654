#pragma once

#include "engine/LayoutGroup.h"
#include "engine/Ref.h"
#include "engine/Vec2.h"

namespace engine {
class SceneObject;
}

namespace board {

// Arranges a board view's parts (the grid with its frame, the command row, the number pad
// with the step banner over it) by the shape of the area it fills, every layout pass:
// - portrait, as wide as the reference: the grid at the top, the rows under it. Height past
//   the reference area's goes to the rows (taller buttons, up to a limit) and the gaps, and
//   the grid grows into part of its side margins;
// - a portrait area clearly wider than the reference's (a tablet): the grid grows to the
//   width; the rows keep its width but are drawn smaller than on a phone (never under 44 px),
//   so the numbers fit one row, and the room left goes to the gaps;
// - an area with room for the grid beside the rows (landscape, a desktop window): the grid
//   as tall as the area allows on the left, the rows stacked right of it and scaled up into
//   the room there, both centred.
// The sizes are the template's; with the reference area's own shape the pass gives exactly
// the rects the template built.
class BoardLayout : public engine::LayoutGroup {
public:
    // On a phone taller than the reference the grid takes some of its side margins: a 20:9
    // phone is no wider than a 9:16 one in units, and its cells would stay a little under 44 px.
    static constexpr float TallSideMargin = 14.0f;

    struct Metrics {
        float gridSide = 0.0f;
        float gridMargin = 0.0f;
        float framePadding = 0.0f;
        float controlRowHeight = 0.0f;
        float numberPadHeight = 0.0f;
        // The tallest a row of the number pad grows (its WrappingRowLayoutGroup's limit).
        float numberRowHeight = 0.0f;
        float rowGap = 0.0f;
        // The area's height in the reference layout; height past it is extra.
        float referenceAreaHeight = 0.0f;
        // Beside the rows, the margin round the grid; zero keeps gridMargin.
        float sideMargin = 0.0f;
        // Beside the grid, the rows may shrink below their template size while they keep at
        // least this many window pixels per canvas unit (the portrait reference phone's
        // scale keeps them as large on screen as there); zero keeps them at least template
        // size. The grid then takes the room they leave.
        float minRowPixelsPerUnit = 0.0f;
        // Where the grid can spare the room, the rows keep this many pixels per unit instead
        // (their small texts readable), as long as the grid keeps minGridPixels on a side.
        float rowPixelsPerUnit = 0.0f;
        float minGridPixels = 0.0f;
        // The smallest side of a control a finger taps.
        float minControlSide = 0.0f;
    };

    Metrics metrics;
    engine::Ref<engine::SceneObject> frame;
    engine::Ref<engine::SceneObject> cells;
    engine::Ref<engine::SceneObject> controls;
    // The pad's WrappingRowLayoutGroup, if it has one, gets its row limit grown with it.
    engine::Ref<engine::SceneObject> numbers;
    engine::Ref<engine::SceneObject> banner;

    // Whether an area of this size puts the rows beside the grid: one wider than tall, where
    // the grid is at least as large on screen as the portrait side at the rows' least scale,
    // or at least as large as it would be above the rows. With a pixel floor for the rows,
    // every area wider than tall.
    bool SideBySide(engine::Vec2 areaSize) const;
    // Whether an area of this size is a tablet's portrait, with its own row sizes.
    bool WidePortrait(engine::Vec2 areaSize) const;
    void Layout() override;

private:
    // Beside the grid: the side of the grid and the scale of the rows.
    struct SideSizes {
        float side = 0.0f;
        float rowScale = 1.0f;
    };
    SideSizes SideBySideSizes(engine::Vec2 areaSize) const;
    SideSizes SideBySideSizes(engine::Vec2 areaSize, float rowScaleFloor) const;
    float SideMargin() const;
    // The grid's side with the rows under it.
    float StackedSide(engine::Vec2 areaSize) const;
    // The least scale the rows beside the grid take (1 unless they may shrink).
    float RowScaleFloor() const;
    // The scale at which the rows keep `pixelsPerUnit` on screen, at most 1.
    float RowScaleFor(float pixelsPerUnit) const;
    float CanvasScale() const;
    void LayOutWidePortrait(engine::Vec2 area);
    // The scale of the rows on a tablet: smaller than the grid's, but no control under 44 px.
    float WideRowScale() const;
    // The height of a number pad `width` wide (in its own units) whose rows do not grow.
    float PadHeightFor(float width) const;
    // Top-centre anchored at `topCentre` (from the top, y down), scaled about that point.
    void Place(engine::SceneObject* object, engine::Vec2 size, engine::Vec2 topCentre, float scale = 1.0f) const;
    void PlacePad(engine::Vec2 size, engine::Vec2 topCentre, float scale, float maxRowHeight) const;
};

}  // namespace board
