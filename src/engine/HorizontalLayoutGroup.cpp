/*
 * Places the children in one row in two passes: the first adds up the row's width, which alignment
 * needs before the first x is known, and the second writes each rect while x moves along.
 */
#include "engine/HorizontalLayoutGroup.h"

#include <vector>

#include "engine/SceneObject.h"

namespace engine {

void HorizontalLayoutGroup::SetSpacing(float value)
{
    if (spacing != value) {
        spacing = value;
        Changed();
    }
}

void HorizontalLayoutGroup::SetControlChildSize(bool width, bool height)
{
    if (controlWidth != width || controlHeight != height) {
        controlWidth = width;
        controlHeight = height;
        Changed();
    }
}

void HorizontalLayoutGroup::Layout()
{
    const std::vector<SceneObject*> items = ChildrenToLayOut();
    if (items.empty()) {
        return;
    }
    const Padding& pad = GetPadding();
    const Vec2 inner = InnerSize();
    const auto count = static_cast<float>(items.size());
    const float gaps = spacing * (count - 1.0f);
    // With 320 of inner width, 3 children and spacing 10, the gaps take 20 and each child gets
    // 100. The row then fills the inner width, so horizontal alignment has nothing left to move.
    const float sharedWidth = (inner.x - gaps) / count;

    float rowWidth = gaps;
    for (const SceneObject* item : items) {
        rowWidth += controlWidth ? sharedWidth : item->Transform().SizeDelta().x;
    }
    float x = pad.left + (inner.x - rowWidth) * AlignmentFractionX(ChildAlignment());
    for (SceneObject* item : items) {
        RectTransform& rt = item->Transform();
        const float width = controlWidth ? sharedWidth : rt.SizeDelta().x;
        const float height = controlHeight ? inner.y : rt.SizeDelta().y;
        const float y = pad.top + (inner.y - height) * AlignmentFractionYDown(ChildAlignment());
        rt.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        // With both anchors at one point, sizeDelta is the child's actual size, so a dimension
        // that is not controlled is written back unchanged.
        rt.SetSizeDelta({width, height});
        rt.SetAnchoredPosition({x + width * rt.Pivot().x, -y - height * (1.0f - rt.Pivot().y)});
        x += width + spacing;
    }
}

}  // namespace engine
