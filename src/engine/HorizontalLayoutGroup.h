#pragma once

#include "engine/LayoutGroup.h"

namespace engine {

// Lays active children out in one row, left to right, `spacing` apart, inside the padded
// rect. Each child gets anchors and pivot at the container's top-left. With controlWidth the
// children share the row's width equally (minus spacing); otherwise each keeps its own
// sizeDelta.x and the row is placed by ChildAlignment. With controlHeight each child is as
// tall as the padded rect; otherwise it keeps its height and is placed vertically by
// ChildAlignment.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value);
    bool ControlsWidth() const { return controlWidth; }
    bool ControlsHeight() const { return controlHeight; }
    void SetControlChildSize(bool width, bool height);

    void Layout() override;

private:
    float spacing = 0.0f;
    bool controlWidth = false;
    bool controlHeight = false;
};

}  // namespace engine
