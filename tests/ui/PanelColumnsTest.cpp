#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "support/GameWorld.h"
#include "ui/PanelColumns.h"

namespace {

using engine::Rect;
using engine::SceneObject;

enum class Kind { Control, Caption, Note };

struct Piece {
    const char* name;
    Kind kind;
    // Room above it, from the piece before (or the panel's top edge).
    float gap;
};

constexpr float ControlHeight = 132.0f;

float HeightOf(Kind kind)
{
    return kind == Kind::Control ? ControlHeight : kind == Kind::Caption ? 60.0f : 40.0f;
}

// A 900-unit panel of 800-unit rows stacked from the top, in the middle of a landscape
// window (1920×1080 at one pixel a unit), too tall for it.
class PanelColumnsTest : public testing::Test {
protected:
    PanelColumnsTest() : world({}, {1920.0f, 1080.0f})
    {
        auto* canvas = world.Canvas().GetComponent<engine::Canvas>();
        canvas->SetFit(engine::Canvas::Fit::Expand);
        canvas->SetTurnsInLandscape(true);
    }

    SceneObject& Build(const std::vector<Piece>& pieces)
    {
        float y = 0.0f;
        for (const Piece& piece : pieces) y += piece.gap + HeightOf(piece.kind);
        SceneObject* panel = world.Canvas().CreateChild("panel");
        panel->Transform().SetFixed({0.5f, 0.5f}, {900.0f, y + 40.0f});
        y = 0.0f;
        for (const Piece& piece : pieces) {
            y += piece.gap;
            SceneObject* child = panel->CreateChild(piece.name);
            child->Transform().SetFixed({0.5f, 1.0f}, {800.0f, HeightOf(piece.kind)}, {0.0f, -y});
            y += HeightOf(piece.kind);
            if (piece.kind == Kind::Control) {
                child->AddComponent<engine::Image>();
                child->AddComponent<engine::Button>();
            } else if (piece.kind == Kind::Caption) {
                child->AddComponent<engine::Text>()->SetFontSize(40.0f);
            } else {
                child->AddComponent<engine::Image>();
            }
        }
        panel->AddComponent<ui::PanelColumns>();
        world.Step();
        return *panel;
    }

    static Rect RectOf(const SceneObject& panel, const char* name)
    {
        return panel.Find(name)->Transform().WindowRect();
    }

    testsupport::GameWorld world;
};

// Where the columns would come out most even, a caption would end one column and its control
// start the next, or a note start a column away from what it is about.
TEST_F(PanelColumnsTest, ACaptionStaysWithItsControlAndANoteWithWhatItSitsUnder)
{
    struct Case {
        const char* what;
        std::vector<Piece> pieces;
        const char* upper;
        const char* lower;
    };
    const std::vector<Case> cases = {
        {"caption",
         {{"b1", Kind::Control, 40}, {"b2", Kind::Control, 10}, {"b3", Kind::Control, 10},
          {"caption", Kind::Caption, 10}, {"b4", Kind::Control, 10}, {"b5", Kind::Control, 10},
          {"b6", Kind::Control, 10}, {"b7", Kind::Control, 10}},
         "caption", "b4"},
        {"note",
         {{"b1", Kind::Control, 40}, {"b2", Kind::Control, 10}, {"b3", Kind::Control, 10},
          {"b4", Kind::Control, 10}, {"note", Kind::Note, 16}, {"b5", Kind::Control, 10},
          {"b6", Kind::Control, 10}, {"b7", Kind::Control, 10}},
         "b4", "note"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject& panel = Build(c.pieces);
        const Rect first = RectOf(panel, "b1");
        const Rect last = RectOf(panel, "b7");
        ASSERT_GE(last.x, first.x + first.width) << "two columns";
        const Rect upper = RectOf(panel, c.upper);
        const Rect lower = RectOf(panel, c.lower);
        EXPECT_FLOAT_EQ(upper.x, lower.x) << "one column";
        EXPECT_NEAR(lower.y - (upper.y + upper.height), c.what == std::string("note") ? 16.0f : 10.0f, 0.01f)
            << "with the template's gap";
        panel.SetActive(false);
    }
}

}  // namespace
