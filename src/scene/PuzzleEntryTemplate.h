#pragma once

#include <string>

#include "engine/SceneObject.h"

namespace ui {
class PuzzleEntryScreen;
}

namespace scene {

// The "Enter a puzzle" page and the way to it from the home page.
namespace PuzzleEntryTemplate {

// The page (id ui::PuzzleEntryScreen::ScreenId) under `screens`: title, the board of
// givens, the number buttons, Paste / size / Clear, the verdict line and Check-or-Play.
ui::PuzzleEntryScreen* BuildPuzzleEntryScreen(engine::SceneObject& screens, const std::string& newGamePopupId);
// The home page's button that shows the page, in the difficulty buttons' list: its top edge
// `y` below the page's top, `height` tall.
engine::SceneObject* AddEntryButton(engine::SceneObject& mainPage, float y, float height);

}  // namespace PuzzleEntryTemplate

}  // namespace scene
