#pragma once

#include "engine/LayoutGroup.h"
#include "engine/Vec2.h"

namespace engine {

// Lays active children out in the fewest rows in which each is at least `minChildWidth`
// wide: the children share each row's width, the rows hold as equal a count as they can
// (the longer rows first), a shorter row is centred, and every child gets the same size.
// The rows share the container's height, each no taller than `maxRowHeight`, and start at
// the container's top.
class WrappingRowLayoutGroup : public LayoutGroup {
public:
    float MinChildWidth() const { return minChildWidth; }
    void SetMinChildWidth(float value);
    float MaxRowHeight() const { return maxRowHeight; }
    void SetMaxRowHeight(float value);
    Vec2 Spacing() const { return spacing; }
    void SetSpacing(Vec2 value);

    // How many rows `count` children take in a container whose inner width is `width`.
    int RowsFor(int count, float width) const;
    void Layout() override;

private:
    float minChildWidth = 100.0f;
    float maxRowHeight = 100.0f;
    Vec2 spacing{};
};

}  // namespace engine
