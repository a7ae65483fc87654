/*
 * Checks that a layout component swaps the rects registered with it between a portrait and a
 * landscape arrangement as the window turns. A turn reaches the layout through a window event and
 * one world step, so each test steps before it reads the result. Expected rects are snapshots
 * taken from the live transforms at the right moment, or placements built with the same values
 * that were registered.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/Event.h"
#include "engine/LandscapeLayout.h"

using namespace engine;

using enginetest::World;
using Placement = LandscapeLayout::Placement;

namespace {

// Compares the stored values without tolerance, because a restored rect must hold the same numbers
// as before and not merely look alike. Comparing resulting rectangles would miss a different
// anchor and size that happen to cover the same area.
void ExpectSameRect(const RectTransform& actual, const Placement& expected, const char* what)
{
    const Placement now = Placement::Of(actual);
    EXPECT_EQ(now.anchorMin, expected.anchorMin) << what;
    EXPECT_EQ(now.anchorMax, expected.anchorMax) << what;
    EXPECT_EQ(now.pivot, expected.pivot) << what;
    EXPECT_EQ(now.anchoredPosition, expected.anchoredPosition) << what;
    EXPECT_EQ(now.sizeDelta, expected.sizeDelta) << what;
    EXPECT_EQ(now.localScale, expected.localScale) << what;
}

// The event is queued with its type alone, so the new size must already be in the backend when the
// step handles it.
void Turn(World& world, Vec2 window)
{
    world.backend.SetWindowSize(window);
    world.backend.QueueEvent(Event::Of(Event::Type::WindowChanged));
    world.Step();
}

// A turning canvas with a page holding a landscape arrangement for two of its three boxes.
struct Page {
    // The boxes get their portrait rects first and the layout is told only their landscape
    // placements, so the portrait side comes from the transforms themselves. The members point at
    // objects that live in the world's scene, so the world must outlive the page.
    explicit Page(World& world)
    {
        SceneObject* canvas = world.Canvas();
        canvas->GetComponent<Canvas>()->SetFit(Canvas::Fit::Expand);
        canvas->GetComponent<Canvas>()->SetTurnsInLandscape(true);
        page = canvas->CreateChild("page");
        // Filling the canvas lets the page widen with it when it turns, which the list's expected
        // width relies on.
        page->Transform().SetFill();
        title = World::Box(page, "title", {600, 100}, {0, 800});
        list = World::Box(page, "list", {900, 1200}, {0, -200});
        footer = World::Box(page, "footer", {900, 132}, {0, -880});
        layout = page->AddComponent<LandscapeLayout>();
        layout->Add(*title, Placement::Fixed({0.25f, 0.5f}, {600, 100}));
        // Insets of 960 on the left and 40 on the right leave the list the canvas width less 1000.
        // The footer is left out on purpose, as the object that must stay put.
        layout->Add(*list, Placement::Fill(960, 40, 40, 40));
    }
    SceneObject* page = nullptr;
    SceneObject* title = nullptr;
    SceneObject* list = nullptr;
    SceneObject* footer = nullptr;
    LandscapeLayout* layout = nullptr;
};

}  // namespace

TEST(LandscapeLayout, PlacementsMatchTheRectTransformPresets)
{
    World world;
    SceneObject* canvas = world.Canvas();
    SceneObject* preset = World::Box(canvas, "preset", {1, 1});
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*set)(RectTransform&);
        Placement placement;
    } cases[] = {
        {"fixed", [](RectTransform& r) { r.SetFixed({0, 1}, {300, 120}, {40, -60}); },
         Placement::Fixed({0, 1}, {300, 120}, {40, -60})},
        {"fill with insets", [](RectTransform& r) { r.SetFill(10, 20, 30, 240); }, Placement::Fill(10, 20, 30, 240)},
    };
    for (const Case& c : cases) {
        c.set(preset->Transform());
        const Rect expected = preset->Transform().CanvasRect();
        // Puts the transform back to a small centred box, so that the placement has to produce the
        // rect by itself; values left over from the preset would otherwise hide a missing one.
        preset->Transform().SetFixed({0.5f, 0.5f}, {1, 1});
        c.placement.ApplyTo(preset->Transform());
        const Rect placed = preset->Transform().CanvasRect();
        EXPECT_NEAR(placed.x, expected.x, 1e-3f) << c.name;
        EXPECT_NEAR(placed.y, expected.y, 1e-3f) << c.name;
        EXPECT_NEAR(placed.width, expected.width, 1e-3f) << c.name;
        EXPECT_NEAR(placed.height, expected.height, 1e-3f) << c.name;
    }
}

// Portrait → landscape → portrait → landscape: each turn gives the arrangement of the new
// shape, the portrait rects come back exactly (with what changed them after the build),
// and objects the arrangement does not name are never touched.
TEST(LandscapeLayout, TurningAppliesEachArrangementAndRestoresThePortraitRectsExactly)
{
    World world({360, 640});
    Page page(world);
    world.Step();
    // A change made to a portrait rect after the build (a safe-area shift) is kept.
    page.title->Transform().SetAnchoredPosition({0, 790});
    // Taken after the title moved from 800 to 790, so the turns back must bring 790 and not the
    // value it was built with.
    const Placement titlePortrait = Placement::Of(page.title->Transform());
    const Placement listPortrait = Placement::Of(page.list->Transform());
    const Placement footerRect = Placement::Of(page.footer->Transform());
    EXPECT_FALSE(page.layout->InLandscape());

    // The second round catches a layout that saves landscape values as the portrait ones, or saves
    // only once.
    for (int turn = 0; turn < 2; ++turn) {
        Turn(world, {915, 412});
        EXPECT_TRUE(page.layout->InLandscape());
        ExpectSameRect(page.title->Transform(), Placement::Fixed({0.25f, 0.5f}, {600, 100}), "landscape title");
        const Rect list = page.list->Transform().CanvasRect();
        // At 915×412 the canvas is 1080 units high and about 2398.5 wide, which makes the list
        // about 1398.5 wide.
        const Vec2 canvas = page.page->Transform().Size();
        EXPECT_NEAR(list.x, 960, 1e-2f);
        EXPECT_NEAR(list.width, canvas.x - 1000, 1e-2f) << "the list fills the right of the wide canvas";
        ExpectSameRect(page.footer->Transform(), footerRect, "footer is not named");

        Turn(world, {360, 640});
        EXPECT_FALSE(page.layout->InLandscape());
        ExpectSameRect(page.title->Transform(), titlePortrait, "portrait title");
        ExpectSameRect(page.list->Transform(), listPortrait, "portrait list");
        ExpectSameRect(page.footer->Transform(), footerRect, "footer is not named");
    }
}

// The arrangement is already in force when the footer is registered, so adding it has to save its
// portrait rect and apply the landscape one in the same call. The turn at the end proves the
// saving.
TEST(LandscapeLayout, AnObjectAddedWhileLandscapeTakesItsPlacementAtOnce)
{
    World world({915, 412});
    Page page(world);
    world.Step();
    ASSERT_TRUE(page.layout->InLandscape());
    // Read before the add, which overwrites the transform immediately.
    const Placement footerPortrait = Placement::Of(page.footer->Transform());
    page.layout->Add(*page.footer, Placement::Fixed({0.75f, 0}, {800, 132}, {0, 40}));
    ExpectSameRect(page.footer->Transform(), Placement::Fixed({0.75f, 0}, {800, 132}, {0, 40}), "landscape footer");
    Turn(world, {360, 640});
    ExpectSameRect(page.footer->Transform(), footerPortrait, "portrait footer");
}
