/*
 * Places the container's children in centred rows of equally sized cells. RowsFor gets the row
 * count from the inner width; Layout then derives the cells per row, one shared cell size and each
 * child's position from its index. The setters call Changed only when a value really differs.
 */
#include "engine/WrappingRowLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/SceneObject.h"

namespace engine {

void WrappingRowLayoutGroup::SetMinChildWidth(float value)
{
    if (minChildWidth != value) {
        minChildWidth = value;
        Changed();
    }
}

void WrappingRowLayoutGroup::SetMaxRowHeight(float value)
{
    if (maxRowHeight != value) {
        maxRowHeight = value;
        Changed();
    }
}

void WrappingRowLayoutGroup::SetSpacing(Vec2 value)
{
    if (spacing != value) {
        spacing = value;
        Changed();
    }
}

int WrappingRowLayoutGroup::RowsFor(int count, float width) const
{
    // A row of n needs n widths but only n - 1 gaps, so one gap is added before dividing: width
    // 320, minimum 100 and gap 10 give 330 / 110 = 3. A container narrower than the minimum still
    // counts as fitting one, which also keeps the next division off zero.
    const int fitting = std::max(1, static_cast<int>(std::floor((width + spacing.x) / (minChildWidth + spacing.x))));
    return (std::max(count, 1) + fitting - 1) / fitting;
}

void WrappingRowLayoutGroup::Layout()
{
    const std::vector<SceneObject*> items = ChildrenToLayOut();
    if (items.empty()) {
        return;
    }
    const Padding& pad = GetPadding();
    const Vec2 inner = InnerSize();
    const int count = static_cast<int>(items.size());
    const int rows = RowsFor(count, inner.x);
    // Rounded up: 5 children where 4 would fit take 2 rows, filled 3 and 2 rather than 4 and 1.
    const int perRow = (count + rows - 1) / rows;
    const float width = (inner.x - spacing.x * static_cast<float>(perRow - 1)) / static_cast<float>(perRow);
    const float height =
        std::min(maxRowHeight, (inner.y - spacing.y * static_cast<float>(rows - 1)) / static_cast<float>(rows));
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        const int inRow = std::min(perRow, count - row * perRow);
        const float rowWidth = width * static_cast<float>(inRow) + spacing.x * static_cast<float>(inRow - 1);
        const float x = pad.left + (inner.x - rowWidth) / 2.0f + (width + spacing.x) * static_cast<float>(i % perRow);
        const float y = pad.top + (height + spacing.y) * static_cast<float>(row);
        RectTransform& rt = items[static_cast<std::size_t>(i)]->Transform();
        rt.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rt.SetSizeDelta({width, height});
        // y was measured down from the top, while anchored positions grow upward, hence the minus
        // signs. The pivot terms step from the cell's top-left corner to the child's pivot.
        rt.SetAnchoredPosition({x + width * rt.Pivot().x, -y - height * (1.0f - rt.Pivot().y)});
    }
}

}  // namespace engine
