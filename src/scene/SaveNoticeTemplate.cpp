#include "scene/SaveNoticeTemplate.h"

#include "engine/CanvasGroup.h"
#include "scene/UiKit.h"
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

// The notice object, its fading group and its label.
template <typename Notice>
void BuildNotice(engine::SceneObject& canvas, const char* name)
{
    engine::SceneObject* notice = UiKit::Fill(canvas, name);
    auto* group = notice->AddComponent<engine::CanvasGroup>();
    engine::SceneObject* panel = UiKit::Place(*notice, "panel", UiKit::Top, kPanelSize, kPanelPosition);
    UiKit::Paint(*panel, "text_primary", UiKit::CardRadius);
    engine::Text* text =
        UiKit::Write(*UiKit::Fill(*panel, "text", kPadding, kPadding, kPadding, kPadding), "", kFontSize, "surface");
    text->SetWrap(true);
    notice->AddComponent<Notice>(*group, *text);
}

}  // namespace

void BuildSaveNotice(engine::SceneObject& canvas)
{
    BuildNotice<ui::SaveProblemNotice>(canvas, "save_notice");
}

void BuildUpdateNotice(engine::SceneObject& canvas)
{
    BuildNotice<ui::UpdateNotice>(canvas, "update_notice");
}

}  // namespace scene
