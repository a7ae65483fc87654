#include "scene/SaveNoticeTemplate.h"

#include "engine/CanvasGroup.h"
#include "engine/LandscapeLayout.h"
#include "scene/LandscapePages.h"
#include "scene/UiKit.h"
#include "ui/SafeAreaTracker.h"
#include "ui/SaveProblemNotice.h"
#include "ui/UpdateNotice.h"

namespace {

constexpr engine::Vec2 kPanelSize{960.0f, 200.0f};
// At the very top, over the top bar for its few seconds, clear of the board and buttons.
constexpr engine::Vec2 kPanelPosition{0.0f, -40.0f};
constexpr float kFontSize = 40.0f;
constexpr float kPadding = 40.0f;

}  // namespace

namespace scene {

namespace {

// The notice object, its fading group and its label; `landscapePanel` is where the panel goes
// on a canvas wider than tall.
template <typename Notice>
void BuildNotice(engine::SceneObject& canvas, const char* name, const engine::LandscapeLayout::Placement& landscapePanel)
{
    engine::SceneObject* notice = UiKit::Fill(canvas, name);
    auto* group = notice->AddComponent<engine::CanvasGroup>();
    engine::SceneObject* panel = UiKit::Place(*notice, "panel", UiKit::Top, kPanelSize, kPanelPosition);
    UiKit::Paint(*panel, "text_primary", UiKit::CardRadius);
    engine::Text* text =
        UiKit::Write(*UiKit::Fill(*panel, "text", kPadding, kPadding, kPadding, kPadding), "", kFontSize, "surface");
    text->SetWrap(true);
    auto* shown = notice->AddComponent<Notice>(*group, *text);
    notice->AddComponent<engine::LandscapeLayout>()->Add(*panel, landscapePanel);
    // Clear of the status bar and of a notch at either side.
    notice->AddComponent<ui::SafeAreaTracker>([target = engine::Ref<Notice>(shown)] {
        if (Notice* live = target.Get()) {
            const ui::SafeInsets insets = ui::SafeInsetsOf(*live);
            live->Owner().Transform().SetFill(insets.left, insets.bottom, insets.right, insets.top);
        }
    });
}

}  // namespace

void BuildSaveNotice(engine::SceneObject& canvas)
{
    // Sideways, the game's grid takes the whole height; the top-right corner, over the room
    // above the number pad, hides the least of it.
    BuildNotice<ui::SaveProblemNotice>(
        canvas, "save_notice", engine::LandscapeLayout::Placement::Fixed({1.0f, 1.0f}, {900.0f, 200.0f}, {-40.0f, -40.0f}));
}

void BuildUpdateNotice(engine::SceneObject& canvas)
{
    // Told on the main page only: over its title, as in portrait, which sideways is left of
    // the list.
    BuildNotice<ui::UpdateNotice>(canvas, "update_notice",
                                  engine::LandscapeLayout::Placement::Fixed({0.5f, 1.0f}, {700.0f, 200.0f},
                                                                            {LandscapePages::MainTitleX(), -40.0f}));
}

}  // namespace scene
