// A frame in which a little changed repaints only the box around the change: the pixels must
// be exactly those a whole repaint of the same scene gives, for changes that grow, shrink,
// move, hide, recolour, fade or turn what is drawn.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/sdl/SdlBackend.h"

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

// A small screen: a background, a clock label, a card with an outline under a faded group,
// a turned badge and a wrapped note.
struct Screen {
    // These point at objects the scene holds, so they are good only as long as the scene is. They
    // are the handles through which a change reaches what was drawn.
    SceneObject* canvas = nullptr;
    engine::Text* clock = nullptr;
    SceneObject* card = nullptr;
    engine::Image* cardImage = nullptr;
    // Sits on the panel around the card, not on the card, so fading it has to repaint a child that
    // was not itself changed.
    engine::CanvasGroup* group = nullptr;
    SceneObject* badge = nullptr;
    engine::Text* note = nullptr;
};

// Anchors the object to the middle of its parent; the position is the offset from there in canvas
// units, with y up.
SceneObject* Child(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position)
{
    SceneObject* object = parent->CreateChild(name);
    object->Transform().SetFixed({0.5F, 0.5F}, size, position);
    return object;
}

// Builds back to front: the background comes first and later siblings are drawn over it. Shapes
// with alpha below 1 are there on purpose, since repainting them is right only if what lies
// beneath is painted again first.
Screen Build(engine::Scene& scene)
{
    Screen s;
    scene.SetClearColor(Color{0.1F, 0.1F, 0.15F, 1.0F});
    s.canvas = scene.CreateObject("Canvas");
    s.canvas->AddComponent<engine::Canvas>();
    SceneObject* background = s.canvas->CreateChild("background");
    background->Transform().SetFill(20, 20, 20, 20);
    background->AddComponent<engine::Image>()->SetColor(Color{0.95F, 0.95F, 0.9F, 1.0F});

    SceneObject* clock = Child(s.canvas, "clock", {300, 80}, {0, 800});
    s.clock = clock->AddComponent<engine::Text>();
    s.clock->SetText("12:03");
    s.clock->SetFontSize(60);
    s.clock->SetColor(Color{0.2F, 0.2F, 0.3F, 1.0F});

    SceneObject* panel = Child(s.canvas, "panel", {800, 600}, {0, 100});
    s.group = panel->AddComponent<engine::CanvasGroup>();
    s.group->SetAlpha(0.8F);
    s.card = Child(panel, "card", {300, 200}, {-150, 0});
    s.cardImage = s.card->AddComponent<engine::Image>();
    // The card is translucent itself and also under a group at 0.8, so colour left over from the
    // previous frame would show through it.
    s.cardImage->SetColor(Color{0.3F, 0.6F, 0.9F, 0.7F});
    s.cardImage->SetCornerRadius(30);
    s.cardImage->SetOutline(6, Color{0.1F, 0.2F, 0.4F, 1.0F});
    auto* cardLabel = Child(s.card, "label", {300, 200}, {})->AddComponent<engine::Text>();
    cardLabel->SetText("Easy");
    cardLabel->SetFontSize(50);
    cardLabel->SetColor(Color{1, 1, 1, 1});

    s.badge = Child(s.canvas, "badge", {160, 60}, {300, -400});
    // A turned shape needs a larger box than its own size: 160 by 60 at 20 degrees spans about 171
    // by 111 units before its corners are rounded.
    s.badge->Transform().SetLocalRotation(20);
    auto* badgeImage = s.badge->AddComponent<engine::Image>();
    badgeImage->SetColor(Color{0.9F, 0.3F, 0.2F, 1.0F});
    badgeImage->SetCornerRadius(12);

    SceneObject* note = Child(s.canvas, "note", {500, 300}, {0, -700});
    s.note = note->AddComponent<engine::Text>();
    s.note->SetWrap(true);
    s.note->SetText("A longer note that wraps over more than one line of the box");
    s.note->SetFontSize(40);
    s.note->SetColor(Color{0, 0, 0, 1});
    return s;
}

struct Change {
    // Also becomes part of the test's name, so it may hold only letters and digits, with no
    // spaces.
    const char* name;
    std::function<void(Screen&)> apply;
};

// GoogleTest finds this by its name and argument type and prints the change's name instead of its
// raw bytes.
void PrintTo(const Change& change, std::ostream* out)
{
    *out << change.name;
}

// Each change needs the old place repainted as well as the new one. A narrower clock has to erase
// its old digits, and a moved card covers x -300 to 0 before and -30 to 270 after, so the box
// around both is 570 wide. The turned badge goes from about 171 by 111 to 166 by 141, so neither
// box contains the other.
const Change kChanges[] = {
    {"ClockGetsWider", [](Screen& s) { s.clock->SetText("1:12:03"); }},
    {"ClockGetsNarrower", [](Screen& s) { s.clock->SetText("9"); }},
    {"CardRecoloured",
     [](Screen& s) {
         s.cardImage->SetColor(Color{0.9F, 0.8F, 0.1F, 0.5F});
     }},
    {"CardMoved",
     [](Screen& s) {
         s.card->Transform().SetAnchoredPosition({120, -90});
     }},
    {"CardHidden", [](Screen& s) { s.card->SetActive(false); }},
    {"GroupFaded", [](Screen& s) { s.group->SetAlpha(0.3F); }},
    {"BadgeTurned", [](Screen& s) { s.badge->Transform().SetLocalRotation(-35); }},
    {"NoteRewrapped", [](Screen& s) { s.note->SetText("Short"); }},
};

class PartialRepaint : public ::testing::TestWithParam<Change> {
protected:
    // Takes a copy, because the next repaint writes into the same canvas. Rows are copied one by
    // one since the pitch may be larger than the width; the result has no gaps, so index i is the
    // pixel at x = i % width, y = i / width.
    static std::vector<std::uint32_t> Pixels(const engine::sdl::SdlBackend& backend)
    {
        const engine::sdl::PixelCanvas& canvas = backend.Window().Canvas();
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(canvas.Width()) *
                                          static_cast<std::size_t>(canvas.Height()));
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(canvas.Pixels());
        for (int y = 0; y < canvas.Height(); ++y) {
            std::memcpy(pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(canvas.Width()),
                        bytes + static_cast<std::ptrdiff_t>(y) * canvas.PitchBytes(),
                        static_cast<std::size_t>(canvas.Width()) * sizeof(std::uint32_t));
        }
        return pixels;
    }
};

TEST_P(PartialRepaint, GivesTheSamePixelsAsAWholeRepaint)
{
    engine::sdl::SdlBackendSettings settings;
    settings.headless = true;
    settings.dataDir = ::testing::TempDir();
    engine::sdl::SdlBackend backend(settings);
    ASSERT_TRUE(backend.Ok()) << backend.Error();
    engine::Scene scene(backend);
    Screen screen = Build(scene);
    // The first frame has to paint everything. It gives the partial repaint a complete picture to
    // build on, and the check below confirms that it did.
    scene.DrawNow();
    const engine::sdl::PixelBox whole{0, 0, static_cast<int>(backend.WindowSize().x),
                                      static_cast<int>(backend.WindowSize().y)};
    ASSERT_EQ(engine::sdl::Area(backend.LastRepainted()), engine::sdl::Area(whole));

    GetParam().apply(screen);
    ASSERT_TRUE(scene.Draw());
    const long long repainted = engine::sdl::Area(backend.LastRepainted());
    EXPECT_GT(repainted, 0);
    // Without this bound a backend that repaints the whole window for any change would pass the
    // comparison.
    EXPECT_LT(repainted, engine::sdl::Area(whole) / 2) << "the change should repaint only part";
    const std::vector<std::uint32_t> partial = Pixels(backend);

    // Nothing in the scene changes between the two pictures, so a difference can only come from
    // what the partial repaint left out or blended twice.
    backend.RepaintAll();
    scene.DrawNow();
    ASSERT_EQ(engine::sdl::Area(backend.LastRepainted()), engine::sdl::Area(whole));
    const std::vector<std::uint32_t> full = Pixels(backend);

    ASSERT_EQ(partial.size(), full.size());
    std::size_t differing = 0;
    std::size_t first = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        // The counter goes up only for pixels that differ, because the comparison is evaluated
        // first; its old value is 0 just once, which keeps the index of the first difference.
        if (partial[i] != full[i] && differing++ == 0)
            first = i;
    }
    const auto width = static_cast<std::size_t>(whole.x1);
    EXPECT_EQ(differing, 0U) << "first at (" << first % width << ", " << first / width << "): " << std::hex
                             << partial[first] << " instead of " << full[first];
}

TEST(PartialRepaintFrame, AFrameWithNothingChangedRepaintsNothing)
{
    engine::sdl::SdlBackendSettings settings;
    settings.headless = true;
    settings.dataDir = ::testing::TempDir();
    engine::sdl::SdlBackend backend(settings);
    ASSERT_TRUE(backend.Ok()) << backend.Error();
    engine::Scene scene(backend);
    Build(scene);
    scene.DrawNow();
    // The second frame has nothing to repaint but is still presented, so the frame count reaches
    // 2.
    scene.DrawNow();
    EXPECT_TRUE(backend.LastRepainted().Empty());
    EXPECT_EQ(backend.FramesPresented(), 2U);
}

// Names the tests after their change, so a failure reads as "CardMoved" and not as an index.
INSTANTIATE_TEST_SUITE_P(Changes, PartialRepaint, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

}  // namespace
