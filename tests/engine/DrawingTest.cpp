/*
 * Builds small scenes on a backend that records draw calls instead of showing them, steps the
 * frames, and checks what was recorded. Scene changes take effect in the record only after a step,
 * so each test edits the scene first, steps, and then reads the last frame or the count of frames
 * drawn. Covered are draw order, redrawing only on change, alpha, scaling to the window, text
 * shrinking, clipping, the frame loop and the scene dump.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EngineTestSupport.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/FrameLoop.h"
#include "engine/SceneDump.h"
#include "engine/Text.h"

using namespace engine;

using enginetest::World;
using Kind = NullBackend::DrawCall::Kind;

namespace {

// The object must already have an Image, as the boxes made by World::Box do; the pointer is used
// unchecked.
Image* Colored(SceneObject* object, Color color)
{
    auto* image = object->GetComponent<Image>();
    image->SetColor(color);
    return image;
}

// The red channel serves as a label for each box, so the returned list shows which boxes were
// drawn and in what order.
std::vector<float> RedsOfLastFrame(const NullBackend& backend)
{
    std::vector<float> reds;
    for (const auto& call : backend.ShapesInLastFrame()) {
        reds.push_back(call.color.r);
    }
    return reds;
}

}  // namespace

TEST(Drawing, ParentsBeforeChildrenSiblingsInOrderSkippingHiddenSubtrees)
{
    World world;
    SceneObject* canvas = world.Canvas();
    SceneObject* a = World::Box(canvas, "a", {100, 100});
    Colored(a, {0.1f, 0, 0});
    Colored(World::Box(a, "a1", {50, 50}), {0.2f, 0, 0});
    SceneObject* b = World::Box(canvas, "b", {100, 100});
    Colored(b, {0.3f, 0, 0});
    SceneObject* inactive = World::Box(canvas, "inactive", {100, 100});
    // The value 0.9 would turn up in the result only if drawing entered a hidden subtree. The
    // hidden parents have images too, so drawing one of them would lengthen the list.
    Colored(World::Box(inactive, "under inactive", {10, 10}), {0.9f, 0, 0});
    inactive->SetActive(false);
    SceneObject* faded = World::Box(canvas, "faded", {100, 100});
    faded->AddComponent<CanvasGroup>()->SetAlpha(0);
    Colored(World::Box(faded, "under faded", {10, 10}), {0.9f, 0, 0});

    world.Step();
    const std::vector<float> expected{0.1f, 0.2f, 0.3f};
    EXPECT_EQ(RedsOfLastFrame(world.backend), expected);
}

TEST(Drawing, AnIdleFrameDrawsNothingAndEveryVisibleChangeRedraws)
{
    World world;
    SceneObject* canvas = world.Canvas();
    SceneObject* box = World::Box(canvas, "box", {100, 100});
    auto* label = World::Box(canvas, "label", {100, 100})->AddComponent<Text>();
    auto* group = canvas->AddComponent<CanvasGroup>();
    world.Step();
    // The first step draws the new scene; this count is the baseline for the idle steps that
    // follow.
    const std::size_t drawn = world.backend.FramesDrawn();
    world.Step();
    world.Step();
    EXPECT_EQ(world.backend.FramesDrawn(), drawn) << "nothing changed";

    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // The changes pile up on one scene, so their order matters: the box is recoloured, moved and
    // scaled while it is still active, and the later entries act on what remains visible.
    const Change changes[] = {
        {"colour",
         [&] {
             box->GetComponent<Image>()->SetColor({0, 1, 0});
         }},
        {"text", [&] { label->SetText("7"); }},
        {"position",
         [&] {
             box->Transform().SetAnchoredPosition({5, 5});
         }},
        {"scale",
         [&] {
             box->Transform().SetLocalScale({1.1f, 1.1f});
         }},
        {"active", [&] { box->SetActive(false); }},
        {"group alpha", [&] { group->SetAlpha(0.5f); }},
        {"new object",
         [&] {
             World::Box(canvas, "new", {10, 10});
         }},
    };
    for (const Change& change : changes) {
        const std::size_t before = world.backend.FramesDrawn();
        change.apply();
        world.Step();
        // One change costs exactly one drawn frame, however many steps follow it.
        EXPECT_EQ(world.backend.FramesDrawn(), before + 1) << change.name;
        world.Step();
        world.Step();
        EXPECT_EQ(world.backend.FramesDrawn(), before + 1) << change.name << ": then idle again";
    }
    const std::size_t before = world.backend.FramesDrawn();
    // The loop above has already left the text at "7" and the alpha at 0.5, so both calls set a
    // value that is already there.
    label->SetText("7");
    group->SetAlpha(0.5f);
    world.Step();
    EXPECT_EQ(world.backend.FramesDrawn(), before) << "setting the same values is no change";
}

TEST(Drawing, GroupAlphaMultipliesDownTheTree)
{
    World world;
    SceneObject* canvas = world.Canvas();
    SceneObject* outer = World::Box(canvas, "outer", {100, 100});
    outer->GetComponent<Image>()->SetColor({1, 1, 1, 0.8f});
    outer->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    SceneObject* inner = World::Box(outer, "inner", {50, 50});
    inner->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    world.Step();
    const auto shapes = world.backend.ShapesInLastFrame();
    ASSERT_EQ(shapes.size(), 2u);
    // The image's own alpha is multiplied by the groups from its object upwards: 0.8 * 0.5 = 0.4
    // for the outer box, and 1 * 0.5 * 0.5 = 0.25 for the inner one.
    EXPECT_FLOAT_EQ(shapes[0].color.a, 0.4f);
    EXPECT_FLOAT_EQ(shapes[1].color.a, 0.25f);
    // Counts the groups alone, without the image's own alpha; the two agree here because the inner
    // image is opaque.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*inner), 0.25f);
}

TEST(Drawing, SizesFollowTheCanvasScale)
{
    // The window is half the canvas's 1080 x 1920 in both directions, so every size below is
    // halved.
    World world({540, 960});
    SceneObject* canvas = world.Canvas();
    SceneObject* panel = World::Box(canvas, "panel", {400, 200});
    auto* image = panel->GetComponent<Image>();
    image->SetCornerRadius(20);
    image->SetOutline(4, {0, 0, 0});
    SceneObject* labelObject = panel->CreateChild("label");
    labelObject->Transform().SetFill();
    auto* label = labelObject->AddComponent<Text>();
    label->SetText("Sudoku");
    label->SetFontSize(60);
    label->SetBold(true);
    label->SetAlignment(Alignment::UpperLeft);
    world.Step();

    const auto frame = world.backend.ShapesInLastFrame();
    ASSERT_EQ(frame.size(), 3u);
    EXPECT_EQ(frame[0].kind, Kind::Fill);
    // The panel becomes 200 x 100 and is centred: x = (540 - 200) / 2 = 170, y = (960 - 100) / 2 =
    // 430.
    EXPECT_EQ(frame[0].rect, (Rect{170, 430, 200, 100}));
    EXPECT_FLOAT_EQ(frame[0].cornerRadius, 10);
    // The outline is a separate call after the fill, and the child's text comes last, on top of
    // both.
    EXPECT_EQ(frame[1].kind, Kind::Outline);
    EXPECT_FLOAT_EQ(frame[1].thickness, 2);
    EXPECT_EQ(frame[2].kind, Kind::Text);
    EXPECT_EQ(frame[2].text, "Sudoku");
    EXPECT_FLOAT_EQ(frame[2].pixelSize, 30);
    EXPECT_TRUE(frame[2].bold);
    EXPECT_EQ(frame[2].alignment, Alignment::UpperLeft);
}

TEST(Drawing, ShrinkToFitScalesALongLineDownToTheRectWidth)
{
    World world;
    SceneObject* canvas = world.Canvas();
    SceneObject* labelObject = World::Box(canvas, "label", {220, 100});
    auto* label = labelObject->AddComponent<Text>();
    label->SetFontSize(40);
    label->SetText("0123456789");  // 10 × 0.55 × 40 = 220: fits exactly
    label->SetShrinkToFit(true, 10);
    world.Step();
    EXPECT_FLOAT_EQ(world.backend.TextsInLastFrame("0123456789").at(0).pixelSize, 40);

    label->SetText("01234567890123456789");  // twice as wide
    world.Step();
    // At size 40 the line would be 440 wide, twice the 220 available, so the size is halved to 20.
    EXPECT_FLOAT_EQ(world.backend.TextsInLastFrame("01234567890123456789").at(0).pixelSize, 20);

    // At size 40 this line would be 2200 wide and would need size 4 to fit, which is below the
    // minimum of 10, so it stays at 10 and overflows.
    label->SetText(std::string(100, 'x'));
    world.Step();
    EXPECT_FLOAT_EQ(world.backend.ShapesInLastFrame().back().pixelSize, 10) << "never below the minimum";
}

TEST(Drawing, ARootCanvasClipsToItsViewport)
{
    // The height fits at scale 1, so the 1080-wide viewport is centred in the wider window with
    // (2000 - 1080) / 2 = 460 left over on each side.
    World world({2000, 1920});
    SceneObject* canvas = world.Canvas();
    World::Box(canvas, "sliding screen", {1080, 1920}, {-700, 0});
    world.Step();
    // Takes the whole frame because the clip calls themselves are checked: they must enclose the
    // box's fill.
    const auto& frame = world.backend.LastFrame();
    ASSERT_EQ(frame.size(), 3u);
    EXPECT_EQ(frame[0].kind, Kind::PushClip);
    EXPECT_EQ(frame[0].rect, (Rect{460, 0, 1080, 1920}));
    // The centred box would start at 460 and is shifted by -700, which gives -240.
    EXPECT_EQ(frame[1].rect.x, -240) << "drawn where it is; the backend clips";
    EXPECT_EQ(frame[2].kind, Kind::PopClip);
}

TEST(Drawing, FrameLoopSleepsWhenIdleAndQuitsThroughShutdown)
{
    class QuitWatcher : public Component {
    public:
        explicit QuitWatcher(bool& seen) : seen(seen) {}

    protected:
        void OnApplicationQuit() override { seen = true; }

    private:
        // Refers to a flag of the test, declared outside the inner block so that it outlives the
        // scene and can be read after the scene is gone.
        bool& seen;
    };
    NullBackend backend;
    bool quitSeen = false;
    {
        Scene scene(backend);
        SceneObject* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        World::Box(canvas, "box", {10, 10});
        canvas->AddComponent<QuitWatcher>(quitSeen);
        FrameLoop loop(backend, scene, {});
        for (int i = 0; i < 5; ++i) {
            ASSERT_TRUE(loop.Step());
        }
        EXPECT_EQ(backend.FramesDrawn(), 1u) << "drawn once, then idle";

        backend.QueueEvent(Event::Of(Event::Type::Quit));
        // The queued quit is handled in the next frame, which makes six after the five stepped by
        // hand. Run then returns 0 and leaves the scene without top-level objects.
        EXPECT_EQ(loop.Run(), 0);
        EXPECT_EQ(loop.FramesRun(), 6u);
        EXPECT_EQ(scene.TopLevelCount(), 0u);
    }
    EXPECT_TRUE(quitSeen);

    Scene scene(backend);
    // The frame limit ends this run without a quit event, and the fixed step makes time
    // independent of the clock: 3 frames * 0.5 = 1.5 seconds.
    FrameLoop limited(backend, scene, {.fixedStep = 0.5f, .maxFrames = 3});
    limited.Run();
    EXPECT_EQ(limited.FramesRun(), 3u);
    EXPECT_DOUBLE_EQ(scene.GetTime().TimeSinceStart(), 1.5);
}

TEST(Drawing, SceneDumpListsEveryObjectWithItsState)
{
    World world({540, 960});
    SceneObject* canvas = world.Canvas();
    SceneObject* panel = World::Box(canvas, "panel", {400, 200});
    panel->GetComponent<Image>()->SetColor({1, 0, 0});
    panel->AddComponent<CanvasGroup>()->SetInteractable(false);
    SceneObject* label = panel->CreateChild("label");
    // The quotes check that the dump escapes text: without that, parsing would fail or the text
    // would come back changed.
    label->AddComponent<Text>()->SetText("Hi \"there\"");
    label->SetActive(false);
    World::Box(canvas, "button", {100, 100})->AddComponent<Button>();
    World::Box(canvas, "switched_off", {100, 100})->AddComponent<Button>()->SetEnabled(false);

    const auto dump = nlohmann::json::parse(DumpSceneJson(world.scene));
    EXPECT_EQ(dump["window"]["width"], 540);
    const auto& objects = dump["objects"];
    // A parent is listed before its children and siblings in creation order: 0 canvas, 1 panel, 2
    // label, 3 button, 4 switched_off. Inactive objects are listed too.
    ASSERT_EQ(objects.size(), 5u);
    EXPECT_FALSE(objects[1].contains("button"));
    EXPECT_EQ(objects[3]["button"], true);
    // The object has a Button, but a disabled one, and the key appears only for an enabled button.
    EXPECT_FALSE(objects[4].contains("button"));
    EXPECT_EQ(objects[1]["path"], "Canvas/panel");
    EXPECT_EQ(objects[1]["interactable"], false);
    EXPECT_EQ(objects[1]["imageColor"], (nlohmann::json{1.0, 0.0, 0.0, 1.0}));
    // Rects are in window pixels, not canvas units: the 400-wide panel is 200 wide at half scale
    // and starts at (540 - 200) / 2 = 170.
    EXPECT_EQ(objects[1]["rect"]["x"], 170);
    EXPECT_EQ(objects[1]["rect"]["width"], 200);
    EXPECT_EQ(objects[2]["path"], "Canvas/panel/label");
    EXPECT_EQ(objects[2]["activeInHierarchy"], false);
    EXPECT_EQ(objects[2]["text"], "Hi \"there\"");
    EXPECT_EQ(objects[2]["alpha"], 1.0);
}
