/*
 * Checks where grid, row and wrapping-row containers put their children, using sizes that make the
 * expected positions easy to work out by hand. The tests build a container, change its settings
 * and read the children's window rects relative to it. Most of them never step the world, so they
 * also rely on a pending layout being carried out when a rect is read. The default world has a
 * canvas scale of 1, so pixels and layout units are the same.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineTestSupport.h"
#include "engine/GridLayoutGroup.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/WrappingRowLayoutGroup.h"

using namespace engine;

using enginetest::World;
using Grid = GridLayoutGroup;

namespace {

// Equality is exact, which works because the expected values are whole or half numbers that a
// float holds precisely.
struct Cell {
    float x;  // from the container's left edge, pixels (scale 1)
    float y;  // from its top edge, downwards
    bool operator==(const Cell&) const = default;
};

// Has to stand in the same namespace as Cell so that gtest finds it by argument-dependent lookup;
// a failure then prints coordinates instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Cell& c)
{
    return out << "(" << c.x << ", " << c.y << ")";
}

struct GridWorld : World {
    // The children get no size here, since the grid gives them its cell size. Settings changed
    // after construction must therefore still reach children that already exist.
    GridWorld(Vec2 containerSize, int children)
    {
        container = Canvas()->CreateChild("grid");
        container->Transform().SetFixed({0.5f, 0.5f}, containerSize);
        grid = container->AddComponent<Grid>();
        for (int i = 0; i < children; ++i) {
            container->CreateChild("cell" + std::to_string(i))->AddComponent<Image>();
        }
    }
    std::vector<Cell> Cells() const
    {
        const Rect box = container->Transform().WindowRect();
        std::vector<Cell> cells;
        for (std::size_t i = 0; i < container->ChildCount(); ++i) {
            const SceneObject* child = container->Child(i);
            // Inactive children are left out, so an index in the result can differ from the child
            // index.
            if (child->ActiveSelf()) {
                const Rect r = child->Transform().WindowRect();
                cells.push_back({r.x - box.x, r.y - box.y});
            }
        }
        return cells;
    }
    SceneObject* container = nullptr;
    Grid* grid = nullptr;
};

}  // namespace

TEST(GridLayout, FillsFromTheStartCornerAlongTheStartAxis)
{
    struct Case {
        const char* name;
        Grid::Corner corner;
        Grid::Axis axis;
        std::vector<Cell> expected;
    };
    // Five cells in three columns make two rows. The block stays at the container's top, so the
    // lower-left case starts at y 100, not 200. Filling by columns puts two cells in each, and the
    // fifth lands at (200, 0).
    const Case cases[] = {
        {"upper left, rows",
         Grid::Corner::UpperLeft,
         Grid::Axis::Horizontal,
         {{0, 0}, {100, 0}, {200, 0}, {0, 100}, {100, 100}}},
        {"upper right, rows",
         Grid::Corner::UpperRight,
         Grid::Axis::Horizontal,
         {{200, 0}, {100, 0}, {0, 0}, {200, 100}, {100, 100}}},
        {"lower left, rows",
         Grid::Corner::LowerLeft,
         Grid::Axis::Horizontal,
         {{0, 100}, {100, 100}, {200, 100}, {0, 0}, {100, 0}}},
        {"upper left, columns",
         Grid::Corner::UpperLeft,
         Grid::Axis::Vertical,
         {{0, 0}, {0, 100}, {100, 0}, {100, 100}, {200, 0}}},
    };
    for (const Case& c : cases) {
        GridWorld world({300, 300}, 5);
        world.grid->SetCellSize({100, 100});
        world.grid->SetConstraint(Grid::Constraint::FixedColumnCount, 3);
        world.grid->SetStartCorner(c.corner);
        world.grid->SetStartAxis(c.axis);
        EXPECT_EQ(world.Cells(), c.expected) << c.name;
    }
}

TEST(GridLayout, ANineByNineBoardLaysOutRowMajorFromTheTopLeft)
{
    GridWorld world({900, 900}, 81);
    world.grid->SetCellSize({100, 100});
    world.grid->SetConstraint(Grid::Constraint::FixedColumnCount, 9);
    const std::vector<Cell> cells = world.Cells();
    ASSERT_EQ(cells.size(), 81u);
    EXPECT_EQ(cells[0], (Cell{0, 0}));
    // Index 8 ends the first row and 9 starts the second; the last, 80, is 8 × 9 + 8.
    EXPECT_EQ(cells[8], (Cell{800, 0}));
    EXPECT_EQ(cells[9], (Cell{0, 100}));
    EXPECT_EQ(cells[80], (Cell{800, 800}));
    // The middle cell, row 4 and column 4, shows that the grid also sets the child's size.
    EXPECT_EQ(world.container->Child(40)->Transform().SizeDelta(), (Vec2{100, 100}));
}

TEST(GridLayout, PaddingSpacingAndAlignmentPlaceTheBlock)
{
    GridWorld world({400, 400}, 3);
    world.grid->SetCellSize({100, 100});
    world.grid->SetSpacing({5, 5});
    // The first value pads the left and the third the top, so the first cell is at (10, 20). Each
    // next one is 105 further on, a cell of 100 plus the spacing of 5.
    world.grid->SetPadding({10, 0, 20, 0});
    world.grid->SetConstraint(Grid::Constraint::FixedColumnCount, 2);
    EXPECT_EQ(world.Cells(), (std::vector<Cell>{{10, 20}, {115, 20}, {10, 125}}));

    // Half of the free room goes before the block: (390 − 205) / 2 + 10 = 102.5 across and (380 −
    // 205) / 2 + 20 = 107.5 down. The block is centred as a whole, so the lone third child keeps
    // to its first column.
    world.grid->SetChildAlignment(Alignment::MiddleCenter);
    // Block 205×205 inside 390 × 380 of padded room: centred.
    EXPECT_EQ(world.Cells(), (std::vector<Cell>{{102.5f, 107.5f}, {207.5f, 107.5f}, {102.5f, 212.5f}}));
}

// Three columns need 3 × 100 + 2 × 10 = 320 of the 350 pixels and a fourth would need 430, so the
// last child wraps to y 110.
TEST(GridLayout, FlexibleFitsAsManyColumnsAsTheWidthTakes)
{
    GridWorld world({350, 400}, 4);
    world.grid->SetCellSize({100, 100});
    world.grid->SetSpacing({10, 10});
    EXPECT_EQ(world.Cells(), (std::vector<Cell>{{0, 0}, {110, 0}, {220, 0}, {0, 110}}));
}

TEST(GridLayout, SkipsInactiveChildrenAndPlacesNewOnesBeforeTheyAreRead)
{
    GridWorld world({300, 300}, 3);
    world.grid->SetCellSize({100, 100});
    world.grid->SetConstraint(Grid::Constraint::FixedColumnCount, 3);
    // Lets the grid finish one layout first, so that the deactivation below has to make it lay out
    // again.
    world.Step();
    world.container->Child(0)->SetActive(false);
    // The two remaining children close the gap and move to the first two columns.
    EXPECT_EQ(world.Cells(), (std::vector<Cell>{{0, 0}, {100, 0}}));

    // As a pool take does: a child added and activated is placed when its rect is read.
    world.container->CreateChild("late")->AddComponent<Image>();
    EXPECT_EQ(world.Cells(), (std::vector<Cell>{{0, 0}, {100, 0}, {200, 0}}));
}

TEST(HorizontalLayout, PlacesChildrenInARowBySizeOrSharedWidth)
{
    World world;
    SceneObject* row = world.Canvas()->CreateChild("row");
    row->Transform().SetFixed({0.5f, 0.5f}, {1000, 200});
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->SetPadding({20, 20, 10, 10});
    layout->SetSpacing(10);
    for (int i = 0; i < 3; ++i) {
        row->CreateChild("item")->Transform().SetSizeDelta({100, 50});
    }
    // Reads the rects anew at each call, so a changed setting shows up without rebuilding the row.
    const auto cells = [&] {
        const Rect box = row->Transform().WindowRect();
        std::vector<Rect> out;
        for (std::size_t i = 0; i < row->ChildCount(); ++i) {
            const Rect r = row->Child(i)->Transform().WindowRect();
            out.push_back({r.x - box.x, r.y - box.y, r.width, r.height});
        }
        return out;
    };
    EXPECT_EQ(cells(), (std::vector<Rect>{{20, 10, 100, 50}, {130, 10, 100, 50}, {240, 10, 100, 50}}));

    // Three items and two gaps take 320 of the padded 960 × 180, so the first starts at (960 −
    // 320) / 2 + 20 = 340 and (180 − 50) / 2 + 10 = 75.
    layout->SetChildAlignment(Alignment::MiddleCenter);
    EXPECT_EQ(cells(), (std::vector<Rect>{{340, 75, 100, 50}, {450, 75, 100, 50}, {560, 75, 100, 50}}));

    // Equal shares of the padded row, full height (a row of number buttons).
    layout->SetControlChildSize(true, true);
    const std::vector<Rect> shared = cells();
    // The gaps come off before the division, so each child gets about 313.33 and the lefts are 20,
    // about 343.33 and about 666.67.
    const float share = (960.0f - 20.0f) / 3.0f;
    for (std::size_t i = 0; i < shared.size(); ++i) {
        EXPECT_NEAR(shared[i].x, 20.0f + static_cast<float>(i) * (share + 10.0f), 1e-3f);
        EXPECT_NEAR(shared[i].width, share, 1e-3f);
        EXPECT_EQ(shared[i].height, 180.0f);
    }
}

// Buttons that must stay at least so wide wrap into the fewest rows, balanced, a shorter last
// row centred; the rows share the height up to a cap (nine numbers in a narrow pad: five and
// four; six fit one row).
TEST(WrappingRowLayout, WrapsIntoTheFewestBalancedRowsOfWideEnoughChildren)
{
    struct Case {
        int children;
        // Five children need 5 × 90 + 4 × 10 = 490 and still fit one row, each (500 − 40) / 5 = 92
        // wide. Seven split into four and three: the longer row sets the width, (500 − 30) / 4 =
        // 117.5, and the shorter one, 372.5 wide, starts at 63.75. Two rows share the height as
        // (210 − 10) / 2 = 100, while a single row stops at the cap of 120.
        std::vector<Rect> expected;
    };
    // A 500 x 210 pad, children at least 90 wide, 10 apart each way, rows up to 120 tall.
    const std::vector<Case> cases = {
        {3, {{0, 0, 160, 120}, {170, 0, 160, 120}, {340, 0, 160, 120}}},
        {5, {{0, 0, 92, 120}, {102, 0, 92, 120}, {204, 0, 92, 120}, {306, 0, 92, 120}, {408, 0, 92, 120}}},
        {7, {{0, 0, 117.5f, 100}, {127.5f, 0, 117.5f, 100}, {255, 0, 117.5f, 100}, {382.5f, 0, 117.5f, 100},
             {63.75f, 110, 117.5f, 100}, {191.25f, 110, 117.5f, 100}, {318.75f, 110, 117.5f, 100}}},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps the children of the previous one out of the count.
        World world;
        SceneObject* pad = world.Canvas()->CreateChild("pad");
        pad->Transform().SetFixed({0.5f, 0.5f}, {500, 210});
        auto* layout = pad->AddComponent<WrappingRowLayoutGroup>();
        layout->SetMinChildWidth(90);
        layout->SetMaxRowHeight(120);
        layout->SetSpacing({10, 10});
        for (int i = 0; i < c.children; ++i)
            pad->CreateChild("item")->AddComponent<Image>();
        const Rect box = pad->Transform().WindowRect();
        // Stops before the loop indexes children when the counts differ.
        ASSERT_EQ(pad->ChildCount(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            const Rect r = pad->Child(i)->Transform().WindowRect();
            const Rect& e = c.expected[i];
            EXPECT_NEAR(r.x - box.x, e.x, 1e-3f) << c.children << " children, child " << i;
            EXPECT_NEAR(r.y - box.y, e.y, 1e-3f) << c.children << " children, child " << i;
            EXPECT_NEAR(r.width, e.width, 1e-3f) << c.children << " children, child " << i;
            EXPECT_NEAR(r.height, e.height, 1e-3f) << c.children << " children, child " << i;
        }
    }
}
