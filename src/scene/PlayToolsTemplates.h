#pragma once

#include <string>

#include "scene/BoardTemplates.h"
#include "scene/DialogTemplates.h"

namespace engine {
class SceneObject;
}
namespace ui {
class Popup;
}

namespace scene {

// The menu of the player's less frequent tools (1080×1920 canvas), opened by "More" on the
// command row: Mark, Back to mark, Back to before the first mistake, Fill notes.
namespace PlayToolsTemplates {

inline constexpr const char* ToolsPopupId = "play_tools";

// The tools menu, acting on the view's board, and the view's More command that opens it
// (with the mark count as its badge). Its answers when there is nothing to do (no mark, no
// mistake) show in the view's step banner.
ui::Popup* BuildToolsPopup(engine::SceneObject& parent, const std::string& id, const DialogTemplates::Timing& timing,
                           const BoardTemplates::BoardView& view);

}  // namespace PlayToolsTemplates

}  // namespace scene
