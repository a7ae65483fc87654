/*
 * Turns each child's index into a column and row and writes the matching rect to that child.
 * Layout() first works out the cell counts per axis, trims them to the cells in use, aligns that
 * block inside the padding and then places the children one by one. The setters touch no child:
 * they store a value that differs and call Changed(), so the effect appears when the scene next
 * runs Layout(). No result is kept between passes.
 */
#include "engine/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "engine/SceneObject.h"

namespace engine {
namespace {

int CeilDiv(int a, int b)
{
    return b <= 0 ? 0 : (a + b - 1) / b;
}

// Unity's SetChildAlongAxis with the anchors at the container's top-left: `position` is the
// distance of the child's leading edge from the container's left (axis 0) or top (axis 1).
void PlaceChild(RectTransform& child, Vec2 position, Vec2 size)
{
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    child.SetSizeDelta(size);
    const Vec2 pivot = child.Pivot();
    // Anchored positions have y pointing up and refer to the pivot, hence the negated y. The pivot
    // is read, not set: a 100x100 child with pivot (0.5, 0.5) at position (110, 0) gets (160,
    // -50).
    child.SetAnchoredPosition({position.x + size.x * pivot.x, -position.y - size.y * (1.0f - pivot.y)});
}

}  // namespace

void GridLayoutGroup::SetCellSize(Vec2 value)
{
    if (cellSize != value) {
        cellSize = value;
        Changed();
    }
}

void GridLayoutGroup::SetSpacing(Vec2 value)
{
    if (spacing != value) {
        spacing = value;
        Changed();
    }
}

void GridLayoutGroup::SetStartCorner(Corner value)
{
    if (startCorner != value) {
        startCorner = value;
        Changed();
    }
}

void GridLayoutGroup::SetStartAxis(Axis value)
{
    if (startAxis != value) {
        startAxis = value;
        Changed();
    }
}

void GridLayoutGroup::SetConstraint(Constraint value, int count)
{
    // Raised before the comparison, so the stored count is at least 1 and Layout() can divide by
    // it.
    count = std::max(1, count);
    if (constraint != value || constraintCount != count) {
        constraint = value;
        constraintCount = count;
        Changed();
    }
}

void GridLayoutGroup::Layout()
{
    SceneObject& container = Owner();
    const std::vector<SceneObject*> cells = ChildrenToLayOut();
    const int count = static_cast<int>(cells.size());
    // Zero children would give the clamps below an upper bound of 0 under a lower bound of 1,
    // which std::clamp does not allow.
    if (count == 0) {
        return;
    }
    const Padding& pad = GetPadding();
    const Vec2 size = container.Transform().LocalRect().Size();

    int cellsX = 1;
    int cellsY = 1;
    switch (constraint) {
    case Constraint::FixedColumnCount:
        cellsX = constraintCount;
        cellsY = std::max(1, CeilDiv(count, cellsX));
        break;
    case Constraint::FixedRowCount:
        cellsY = constraintCount;
        cellsX = std::max(1, CeilDiv(count, cellsY));
        break;
    case Constraint::Flexible:
        // One spacing is added to the room because n cells need only n - 1 gaps: 320 wide with
        // cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The 0.001 keeps an exact fit
        // from being floored to one fewer by float rounding.
        cellsX = cellSize.x + spacing.x <= 0.0f
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((size.x - pad.left - pad.right + spacing.x + 0.001f) /
                                                               (cellSize.x + spacing.x))));
        cellsY = cellSize.y + spacing.y <= 0.0f
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((size.y - pad.top - pad.bottom + spacing.y + 0.001f) /
                                                               (cellSize.y + spacing.y))));
        break;
    }

    int perLine = 0;
    int actualX = 0;
    int actualY = 0;
    if (startAxis == Axis::Horizontal) {
        perLine = cellsX;
        // Limits the block to the cells in use: 2 children where 5 fit across make a block 2 wide,
        // so alignment centres those two and not a mostly empty row.
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, CeilDiv(count, perLine));
    } else {
        perLine = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, CeilDiv(count, perLine));
    }

    const Vec2 required{static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                        static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
    // Negative when the block is larger than the padded rect; the alignment fraction then shares
    // out the overhang instead of the free room.
    const Vec2 surplus{size.x - required.x - pad.left - pad.right, size.y - required.y - pad.top - pad.bottom};
    const Vec2 start{pad.left + surplus.x * AlignmentFractionX(ChildAlignment()),
                     pad.top + surplus.y * AlignmentFractionYDown(ChildAlignment())};
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;

    for (int i = 0; i < count; ++i) {
        // With perLine 3, index 5 is column 2, row 1 when filling horizontally, and column 1, row
        // 2 when filling vertically.
        int column = startAxis == Axis::Horizontal ? i % perLine : i / perLine;
        int row = startAxis == Axis::Horizontal ? i / perLine : i % perLine;
        if (fromRight) {
            // Mirrors within the used columns, so of 3 columns the first becomes 2 and a
            // part-filled last row leaves its gap on the left.
            column = actualX - 1 - column;
        }
        if (fromBottom) {
            row = actualY - 1 - row;
        }
        const Vec2 position{start.x + (cellSize.x + spacing.x) * static_cast<float>(column),
                            start.y + (cellSize.y + spacing.y) * static_cast<float>(row)};
        PlaceChild(cells[static_cast<std::size_t>(i)]->Transform(), position, cellSize);
    }
}

}  // namespace engine
