/*
 * Checks the path from a rect's anchors, pivot, position and size to canvas units and on to window
 * pixels, and back again for points. Canvas y grows upwards and window y downwards, so many
 * expected values contain a flip. The first tests keep the canvas at scale 1, later ones vary the
 * window, the safe area, rotation and scale, and the last moves an object between parents. Rects
 * are read straight after a change, without stepping the world.
 */
#include <gtest/gtest.h>

#include <optional>

#include "EngineTestSupport.h"

using namespace engine;

using enginetest::World;

namespace {

// The tolerance covers rounding from factors such as one third, which a float cannot hold exactly.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

// The size delta is added to the span between the anchors, so it is the full size where they
// coincide and a negative inset where they stretch.
struct PlacementCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect canvasRect;  // in canvas units, y up, origin bottom-left
};

}  // namespace

TEST(RectTransform, PlacesByAnchorsPivotPositionAndSize)
{
    // For the top strip, the anchors span 1080, so the width is 1080 − 100 = 980 and the left edge
    // 540 − 490 = 50. Its pivot is on the top edge at 1920 − 10 = 1910, which puts the bottom at
    // 1710. The box with pivot (1, 0) hangs left of and above the centre, from 540 − 200 = 340.
    const PlacementCase cases[] = {
        {"centred box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
        {"centred box moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -40}, {200, 100}, {470, 870, 200, 100}},
        {"top-left corner box", {0, 1}, {0, 1}, {0, 1}, {50, -60}, {100, 50}, {50, 1810, 100, 50}},
        {"pivot off centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {0, 0}, {200, 100}, {340, 960, 200, 100}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-100, 200}, {50, 1710, 980, 200}},
        {"fill", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1080, 1920}},
        {"lower half with inset", {0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 5}, {-20, -10}, {10, 10, 1060, 950}},
    };
    World world;
    SceneObject* canvas = world.Canvas();
    for (const PlacementCase& c : cases) {
        // The objects pile up under one canvas, which is harmless because each is placed against
        // the canvas and not against its siblings.
        SceneObject* object = canvas->CreateChild(c.name);
        RectTransform& rt = object->Transform();
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetAnchoredPosition(c.anchoredPosition);
        rt.SetSizeDelta(c.sizeDelta);
        ExpectRect(rt.CanvasRect(), c.canvasRect, c.name);
        // At scale 1 window pixels are canvas units with y flipped.
        const Rect w = rt.WindowRect();
        // The top edge in canvas units becomes the window y: the top strip ends at 1910, so it
        // starts 10 pixels down.
        ExpectRect(w, {c.canvasRect.x, 1920 - c.canvasRect.YMax(), c.canvasRect.width, c.canvasRect.height}, c.name);
    }
}

TEST(RectTransform, EdgeOffsetsMoveOneEdgeAndKeepTheOther)
{
    World world;
    SceneObject* panel = world.Canvas()->CreateChild("panel");
    RectTransform& rt = panel->Transform();
    // The insets are left, bottom, right and top. They shrink the size by 10 + 30 and 20 + 40, and
    // the uneven sides shift the centre by half their difference, (10 − 30) / 2 = −10.
    rt.SetFill(10, 20, 30, 40);
    EXPECT_EQ(rt.SizeDelta(), (Vec2{-40, -60}));
    EXPECT_EQ(rt.AnchoredPosition(), (Vec2{-10, -10}));
    EXPECT_EQ(rt.OffsetMin(), (Vec2{10, 20}));
    EXPECT_EQ(rt.OffsetMax(), (Vec2{-30, -40}));
    ExpectRect(rt.CanvasRect(), {10, 20, 1040, 1860}, "fill with insets");

    // A safe-area style adjustment: only the top edge comes down by 100.
    rt.SetOffsetMax({rt.OffsetMax().x, -100});
    // Moving one edge changes both size and position, or the opposite corner would move too. The
    // top inset grows from 40 to 100, so the height drops by 60 to 1800.
    EXPECT_EQ(rt.OffsetMin(), (Vec2{10, 20}));
    ExpectRect(rt.CanvasRect(), {10, 20, 1040, 1800}, "top edge moved");
}

TEST(RectTransform, CanvasFitsTheWindowAndLetterboxes)
{
    struct WindowCase {
        Vec2 window;
        float scale;
        Rect viewport;
    };
    // The smaller of the two window-to-reference ratios wins: 540×1920 gives 0.5 and 1, so the
    // viewport is 960 high with (1920 − 960) / 2 = 480 above it. At 2000 wide the side bars are
    // (2000 − 1080) / 2 = 460.
    const WindowCase cases[] = {
        {{1080, 1920}, 1.0f, {0, 0, 1080, 1920}},
        {{540, 960}, 0.5f, {0, 0, 540, 960}},
        {{540, 1920}, 0.5f, {0, 480, 540, 960}},     // too narrow: bars above and below
        {{2000, 1920}, 1.0f, {460, 0, 1080, 1920}},  // too wide: bars left and right
    };
    for (const WindowCase& c : cases) {
        World world(c.window);
        SceneObject* canvasObject = world.Canvas();
        SceneObject* box = World::Box(canvasObject, "box", {200, 100});
        // Two levels below the canvas, so finding the nearest one has to climb past a parent that
        // has none.
        SceneObject* deep = box->CreateChild("deep");
        const auto* canvas = canvasObject->GetComponent<Canvas>();
        EXPECT_FLOAT_EQ(canvas->ScaleFactor(), c.scale);
        ExpectRect(canvas->Viewport(), c.viewport, "viewport");
        ExpectRect(canvasObject->Transform().WindowRect(), c.viewport, "canvas rect in window");
        EXPECT_EQ(Canvas::NearestOf(*deep), canvas);

        const Vec2 centre = c.viewport.Center();
        ExpectRect(box->Transform().WindowRect(),
                   {centre.x - 100 * c.scale, centre.y - 50 * c.scale, 200 * c.scale, 100 * c.scale}, "box");
        // Canvas origin is the viewport's bottom-left; the round trip is exact.
        const Vec2 origin = canvas->CanvasToWindow({0, 0});
        EXPECT_NEAR(origin.x, c.viewport.x, 1e-3f);
        // The canvas's bottom edge is the largest y of the viewport in window pixels.
        EXPECT_NEAR(origin.y, c.viewport.YMax(), 1e-3f);
        const Vec2 back = canvas->WindowToCanvas(canvas->CanvasToWindow({123, 456}));
        EXPECT_NEAR(back.x, 123, 1e-3f);
        EXPECT_NEAR(back.y, 456, 1e-3f);
    }
}

TEST(RectTransform, AnExpandingCanvasCoversTheWindowAtTheReferenceScale)
{
    struct WindowCase {
        const char* name;
        Vec2 window;
        std::optional<Rect> safeArea;
        float scale;
        Vec2 size;
        // Off by default, so the first cases stay in portrait fit even when the window is wide.
        bool turnsInLandscape = false;
    };
    // The scale comes from fitting the reference into the safe area, and the size is the whole
    // window divided by it: with insets, 960 / 1920 = 0.5 and 1000 / 0.5 = 2000. A turning canvas
    // fits 1920×1080 instead: 1280×800 gives the smaller ratio 2/3, hence a height of 1200.
    const WindowCase cases[] = {
        {"reference", {1080, 1920}, std::nullopt, 1.0f, {1080, 1920}},
        {"9:16 at a third", {360, 640}, std::nullopt, 1.0f / 3.0f, {1080, 1920}},
        {"taller: grows in height", {540, 1200}, std::nullopt, 0.5f, {1080, 2400}},
        {"wider: grows in width", {1920, 960}, std::nullopt, 0.5f, {3840, 1920}},
        {"insets: the reference fits between them", {540, 1000}, Rect{0, 30, 540, 960}, 0.5f, {1080, 2000}},
        // Landscape turns the reference on its side, so controls keep their portrait size.
        {"turning: the reference on its side", {1920, 1080}, std::nullopt, 1.0f, {1920, 1080}, true},
        {"turning phone: grows in width",
         {915, 412},
         std::nullopt,
         412.0f / 1080.0f,
         {915.0f * 1080.0f / 412.0f, 1080},
         true},
        {"turning desktop window: grows in height", {1280, 800}, std::nullopt, 1280.0f / 1920.0f, {1920, 1200}, true},
        {"turning: the reference fits beside a notch", {1000, 540}, Rect{40, 0, 960, 540}, 0.5f, {2000, 1080}, true},
        {"turning, portrait: as before", {540, 1200}, std::nullopt, 0.5f, {1080, 2400}, true},
    };
    for (const WindowCase& c : cases) {
        World world(c.window);
        world.backend.SetSafeArea(c.safeArea);
        SceneObject* canvasObject = world.Canvas();
        auto* canvas = canvasObject->GetComponent<Canvas>();
        canvas->SetFit(Canvas::Fit::Expand);
        canvas->SetTurnsInLandscape(c.turnsInLandscape);
        SceneObject* top = canvasObject->CreateChild("top");
        top->Transform().SetFixed({0.5f, 1.0f}, {200, 100});
        EXPECT_FLOAT_EQ(canvas->ScaleFactor(), c.scale) << c.name;
        // A wide window alone is not enough: 1920×960 without turning is not landscape.
        EXPECT_EQ(canvas->IsLandscape(), c.turnsInLandscape && c.window.x > c.window.y) << c.name;
        ExpectRect({0, 0, canvas->Size().x, canvas->Size().y}, {0, 0, c.size.x, c.size.y}, c.name);
        // The viewport covers the window to its edges even with a safe area, which limits only the
        // scale.
        ExpectRect(canvas->Viewport(), {0, 0, c.window.x, c.window.y}, c.name);
        ExpectRect(canvasObject->Transform().WindowRect(), {0, 0, c.window.x, c.window.y}, c.name);
        // Anchors follow the grown canvas: a top-centred box sits at the window's top centre.
        ExpectRect(top->Transform().WindowRect(), {c.window.x / 2 - 100 * c.scale, 0, 200 * c.scale, 100 * c.scale},
                   c.name);
        const Vec2 back = canvas->WindowToCanvas(canvas->CanvasToWindow({123, 456}));
        EXPECT_NEAR(back.x, 123, 1e-3f) << c.name;
        EXPECT_NEAR(back.y, 456, 1e-3f) << c.name;
    }
}

TEST(RectTransform, WindowPointsConvertToLocalCoordinatesThroughScaleAndRotation)
{
    World world({540, 960});  // canvas scale 0.5
    SceneObject* canvas = world.Canvas();
    SceneObject* track = World::Box(canvas, "track", {400, 100});
    const Vec2 centre = track->Transform().WindowRect().Center();
    // Filled in by each conversion below, which returns whether it succeeded.
    Vec2 local;
    ASSERT_TRUE(track->Transform().WindowToLocal(centre + Vec2{50, 0}, local));
    EXPECT_NEAR(local.x, 100, 1e-3f) << "50 pixels are 100 canvas units at scale 0.5";
    EXPECT_NEAR(local.y, 0, 1e-3f);
    ASSERT_TRUE(track->Transform().WindowToLocal(centre + Vec2{0, -10}, local));
    EXPECT_NEAR(local.y, 20, 1e-3f) << "up on screen is +y locally";

    // A quarter turn counter-clockwise: local +x points up the screen.
    track->Transform().SetLocalRotation(90);
    ASSERT_TRUE(track->Transform().WindowToLocal(centre + Vec2{0, -25}, local));
    EXPECT_NEAR(local.x, 50, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
    // The 400×100 box is 200×50 pixels at scale 0.5; the quarter turn swaps the sides, and the
    // rect is the upright box around it.
    ExpectRect(track->Transform().WindowRect(), {centre.x - 25, centre.y - 100, 50, 200}, "rotated bounds");

    // Scale applies about the pivot, to the children too.
    track->Transform().SetLocalRotation(0);
    // Added at 100 units before its parent is doubled. The parent's 2 times the canvas's 0.5 is 1,
    // so the knob sits 100 pixels right of the centre and is 40 wide.
    SceneObject* knob = World::Box(track, "knob", {40, 40}, {100, 0});
    track->Transform().SetLocalScale({2, 2});
    ExpectRect(knob->Transform().WindowRect(), {centre.x + 100 - 20, centre.y - 20, 40, 40}, "scaled child");
    EXPECT_TRUE(knob->Transform().ContainsWindowPoint({centre.x + 100, centre.y}));

    // Flattening the parent's x maps many local points to one pixel, so the knob has no single
    // answer although its own scale is untouched.
    track->Transform().SetLocalScale({0, 1});
    EXPECT_FALSE(knob->Transform().WindowToLocal(centre, local)) << "a zero scale cannot be inverted";
}

TEST(RectTransform, ReparentingKeepsLocalValuesOrTheScreenPlacement)
{
    World world;
    SceneObject* canvas = world.Canvas();
    SceneObject* left = World::Box(canvas, "left", {200, 200}, {-300, 0});
    SceneObject* right = World::Box(canvas, "right", {200, 200}, {300, 0});
    SceneObject* item = World::Box(left, "item", {50, 50}, {10, 20});

    const Rect before = item->Transform().WindowRect();
    // The item is 300 left of the canvas centre plus 10, so at −290. Seen from the new parent at
    // +300 that is −590, with the screen rect unchanged.
    item->SetParent(right, true);
    ExpectRect(item->Transform().WindowRect(), before, "world placement kept");
    EXPECT_EQ(item->Transform().AnchoredPosition(), (Vec2{-590, 20}));

    // With false the numbers stay and the picture moves: back under the left box, −590 puts the
    // item 600 units left of where it began.
    item->SetParent(left, false);
    EXPECT_EQ(item->Transform().AnchoredPosition(), (Vec2{-590, 20})) << "local values kept";
}
