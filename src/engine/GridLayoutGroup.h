#pragma once

#include "engine/LayoutGroup.h"
#include "engine/Vec2.h"

namespace engine {

// Lays active children out in a grid of equal cells (Unity's GridLayoutGroup): each child
// gets anchors and pivot at the top-left, size cellSize, and its cell's position. Cells are
// filled from `startCorner` along `startAxis`; the number per row (or column) comes from
// `constraint`: a fixed column or row count, or as many as fit the width (Flexible). The
// whole block of cells is placed inside the padded rect by ChildAlignment.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vec2 CellSize() const { return cellSize; }
    void SetCellSize(Vec2 value);
    Vec2 Spacing() const { return spacing; }
    void SetSpacing(Vec2 value);
    Corner StartCorner() const { return startCorner; }
    void SetStartCorner(Corner value);
    Axis StartAxis() const { return startAxis; }
    void SetStartAxis(Axis value);
    Constraint GetConstraint() const { return constraint; }
    int ConstraintCount() const { return constraintCount; }
    void SetConstraint(Constraint value, int count = 1);

    void Layout() override;

private:
    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing{};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 1;
};

}  // namespace engine
