#include "board/BoardLayout.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/WrappingRowLayoutGroup.h"

namespace board {

namespace {

// How far the rows grow on a tall screen, and the share of the extra height each takes.
constexpr float RowGrowthLimit = 1.6f;
constexpr float ControlShare = 0.3f;
constexpr float NumberShare = 0.4f;
// Beside the grid the rows grow by at most this factor.
constexpr float SideRowScaleLimit = 2.0f;
// A portrait area this much wider than the reference's is a tablet's.
constexpr float WidePortraitFactor = 1.08f;
// A tablet's rows, drawn at this share of the grid's scale: the phone's 44 px controls would be
// twice that on a tablet's larger units, and nine numbers fit one row.
constexpr float TabletRowScale = 0.75f;
// What a finger needs, in window pixels (CSS pixels in a browser).
constexpr float MinTouchPixels = 44.0f;

}  // namespace

float BoardLayout::SideMargin() const
{
    return metrics.sideMargin > 0.0f ? metrics.sideMargin : metrics.gridMargin;
}

float BoardLayout::CanvasScale() const
{
    const engine::Canvas* canvas = engine::Canvas::RootOf(Owner());
    return canvas != nullptr ? canvas->ScaleFactor() : 0.0f;
}

float BoardLayout::RowScaleFor(float pixelsPerUnit) const
{
    const float scale = CanvasScale();
    if (pixelsPerUnit <= 0.0f || scale <= 0.0f)
        return 1.0f;
    return std::min(1.0f, pixelsPerUnit / scale);
}

float BoardLayout::RowScaleFloor() const
{
    return RowScaleFor(metrics.minRowPixelsPerUnit);
}

BoardLayout::SideSizes BoardLayout::SideBySideSizes(engine::Vec2 areaSize) const
{
    // The rows at their preferred size when the grid keeps its pixels; else at their floor.
    const Metrics& m = metrics;
    if (m.rowPixelsPerUnit > m.minRowPixelsPerUnit) {
        const SideSizes preferred = SideBySideSizes(areaSize, RowScaleFor(m.rowPixelsPerUnit));
        if (preferred.side * CanvasScale() >= m.minGridPixels)
            return preferred;
    }
    const SideSizes atFloor = SideBySideSizes(areaSize, RowScaleFloor());
    if (m.minRowPixelsPerUnit <= 0.0f || atFloor.side >= m.gridSide * atFloor.rowScale)
        return atFloor;
    // Too narrow for rows at their floor beside a grid as large (a small phone held
    // sideways): the grid and the rows shrink alike from their portrait sizes.
    const float margin = SideMargin();
    const float alike = std::min((areaSize.x - 4.0f * margin) / (2.0f * m.gridSide),
                                 (areaSize.y - 2.0f * margin) / m.gridSide);
    return {m.gridSide * alike, alike};
}

BoardLayout::SideSizes BoardLayout::SideBySideSizes(engine::Vec2 areaSize, float rowScaleFloor) const
{
    // The grid as tall as the area allows, the rows scaled into the room beside it as far as
    // the grid's height; rows that would fall below their floor keep it, and the grid gives
    // them the room.
    const Metrics& m = metrics;
    const float margin = SideMargin();
    const float fullSide = areaSize.y - 2.0f * margin;
    const float rowsHeight = m.controlRowHeight + m.rowGap + m.numberPadHeight;
    const float wanted = std::min((areaSize.x - fullSide - 4.0f * margin) / m.gridSide, fullSide / rowsHeight);
    const float scale = std::clamp(wanted, rowScaleFloor, SideRowScaleLimit);
    return {std::min(fullSide, areaSize.x - m.gridSide * scale - 4.0f * margin), scale};
}

float BoardLayout::StackedSide(engine::Vec2 areaSize) const
{
    const Metrics& m = metrics;
    const float rowsHeight = m.controlRowHeight + m.numberPadHeight + 2.0f * m.rowGap;
    const bool tall = areaSize.y > m.referenceAreaHeight + 0.5f;
    const float sideMargin = tall ? std::min(m.gridMargin, TallSideMargin) : m.gridMargin;
    return std::min(areaSize.x - 2.0f * sideMargin, areaSize.y - m.gridMargin - rowsHeight);
}

bool BoardLayout::SideBySide(engine::Vec2 areaSize) const
{
    if (areaSize.x <= areaSize.y)
        return false;
    // A board that knows its rows' floor in pixels is made for a turning canvas: it keeps the
    // rows beside the grid on every area wider than tall.
    if (metrics.minRowPixelsPerUnit > 0.0f)
        return true;
    const float side = SideBySideSizes(areaSize).side;
    return side >= metrics.gridSide * RowScaleFloor() || side >= StackedSide(areaSize);
}

void BoardLayout::Place(engine::SceneObject* object, engine::Vec2 size, engine::Vec2 topCentre, float scale) const
{
    if (object != nullptr) {
        object->Transform().SetFixed({0.5f, 1.0f}, size, {topCentre.x, -topCentre.y});
        object->Transform().SetLocalScale({scale, scale});
    }
}

bool BoardLayout::WidePortrait(engine::Vec2 areaSize) const
{
    const Metrics& m = metrics;
    return !SideBySide(areaSize) && areaSize.x >= WidePortraitFactor * (m.gridSide + 2.0f * m.gridMargin);
}

float BoardLayout::WideRowScale() const
{
    const float pixelsPerUnit = CanvasScale();
    if (metrics.minControlSide <= 0.0f || pixelsPerUnit <= 0.0f) {
        return 1.0f;
    }
    const float smallest = MinTouchPixels / (metrics.minControlSide * pixelsPerUnit);
    return std::min(1.0f, std::max(TabletRowScale, smallest));
}

float BoardLayout::PadHeightFor(float width) const
{
    const engine::SceneObject* pad = numbers.Get();
    const auto* rows = pad != nullptr ? pad->GetComponent<engine::WrappingRowLayoutGroup>() : nullptr;
    if (rows == nullptr) {
        return metrics.numberPadHeight;
    }
    int count = 0;
    for (std::size_t i = 0; i < pad->ChildCount(); ++i) {
        count += pad->Child(i)->ActiveSelf() ? 1 : 0;
    }
    const int padRows = rows->RowsFor(count, width);
    return static_cast<float>(padRows) * metrics.numberRowHeight + static_cast<float>(padRows - 1) * rows->Spacing().y;
}

void BoardLayout::PlacePad(engine::Vec2 size, engine::Vec2 topCentre, float scale, float maxRowHeight) const
{
    engine::SceneObject* pad = numbers.Get();
    Place(pad, size, topCentre, scale);
    Place(banner.Get(), size, topCentre, scale);
    if (pad == nullptr) {
        return;
    }
    if (auto* rows = pad->GetComponent<engine::WrappingRowLayoutGroup>()) {
        rows->SetMaxRowHeight(maxRowHeight);
    }
}

void BoardLayout::LayOutWidePortrait(engine::Vec2 area)
{
    const Metrics& m = metrics;
    const float pad = m.framePadding;
    const float scale = WideRowScale();
    const float widest = area.x - 2.0f * m.gridMargin;
    const float rowsHeight = (m.controlRowHeight + PadHeightFor(widest / scale)) * scale + 2.0f * m.rowGap;
    const float side = std::min(widest, area.y - m.gridMargin - rowsHeight);
    // The rows keep the grid's width in their own, smaller units.
    const float rowWidth = side / scale;
    const float padHeight = PadHeightFor(rowWidth);
    const float used = m.gridMargin + side + (m.controlRowHeight + padHeight) * scale + 2.0f * m.rowGap;
    // The rows stay near the grid: each gap takes a quarter of the room left, the rest is under.
    const float gap = m.rowGap + std::max(0.0f, area.y - used) / 4.0f;
    const float controlsTop = m.gridMargin + side + gap;
    Place(frame.Get(), {side + 2.0f * pad, side + 2.0f * pad}, {0.0f, m.gridMargin - pad});
    Place(cells.Get(), {side, side}, {0.0f, m.gridMargin});
    Place(controls.Get(), {rowWidth, m.controlRowHeight}, {0.0f, controlsTop}, scale);
    const float padTop = controlsTop + m.controlRowHeight * scale + gap;
    PlacePad({rowWidth, padHeight}, {0.0f, padTop}, scale, m.numberRowHeight);
    // The step banner keeps a phone pad's height for its sentence, into the room under the pad.
    const float bannerHeight = std::max(padHeight, std::min(m.numberPadHeight, (area.y - padTop) / scale));
    Place(banner.Get(), {rowWidth, bannerHeight}, {0.0f, padTop}, scale);
}

void BoardLayout::Layout()
{
    const Metrics& m = metrics;
    const engine::Vec2 area = Transform().Size();
    if (m.gridSide <= 0.0f || m.numberPadHeight <= 0.0f || area.x <= 0.0f || area.y <= 0.0f) {
        return;
    }
    const float pad = m.framePadding;
    if (SideBySide(area)) {
        const SideSizes sizes = SideBySideSizes(area);
        const float side = sizes.side;
        const float scale = sizes.rowScale;
        const float margin = SideMargin();
        const float rowsHeight = m.controlRowHeight + m.rowGap + m.numberPadHeight;
        const float rowsWidth = m.gridSide * scale;
        const float block = side + 2.0f * margin + rowsWidth;
        const float gridX = -block / 2.0f + side / 2.0f;
        const float rowsX = block / 2.0f - rowsWidth / 2.0f;
        const float gridTop = (area.y - side) / 2.0f;
        const float rowsTop = (area.y - rowsHeight * scale) / 2.0f;
        Place(frame.Get(), {side + 2.0f * pad, side + 2.0f * pad}, {gridX, gridTop - pad});
        Place(cells.Get(), {side, side}, {gridX, gridTop});
        Place(controls.Get(), {m.gridSide, m.controlRowHeight}, {rowsX, rowsTop}, scale);
        PlacePad({m.gridSide, m.numberPadHeight}, {rowsX, rowsTop + (m.controlRowHeight + m.rowGap) * scale}, scale,
                 m.numberRowHeight);
        return;
    }
    if (WidePortrait(area)) {
        LayOutWidePortrait(area);
        return;
    }
    const float rowsHeight = m.controlRowHeight + m.numberPadHeight + 2.0f * m.rowGap;
    const float side = StackedSide(area);
    const float extra = std::max(0.0f, area.y - std::max(m.referenceAreaHeight, m.gridMargin + side + rowsHeight));
    const float control = std::min(m.controlRowHeight + extra * ControlShare, m.controlRowHeight * RowGrowthLimit);
    const float number = std::min(m.numberPadHeight + extra * NumberShare, m.numberPadHeight * RowGrowthLimit);
    // What the rows do not take goes to the two gaps and the room under the rows alike.
    const float spare = extra - (control - m.controlRowHeight) - (number - m.numberPadHeight);
    const float gap = m.rowGap + spare / 3.0f;
    const float controlsTop = m.gridMargin + side + gap;
    Place(frame.Get(), {side + 2.0f * pad, side + 2.0f * pad}, {0.0f, m.gridMargin - pad});
    Place(cells.Get(), {side, side}, {0.0f, m.gridMargin});
    Place(controls.Get(), {side, control}, {0.0f, controlsTop});
    PlacePad({side, number}, {0.0f, controlsTop + control + gap}, 1.0f, m.numberRowHeight * number / m.numberPadHeight);
}

}  // namespace board
