#pragma once

#include <string>

#include "engine/SceneObject.h"

namespace ui {
class DailyScreen;
class MainScreen;
}  // namespace ui

namespace scene {

// The daily puzzle's scene pieces, in the 1080×1920 reference canvas.
namespace DailyTemplates {

inline constexpr const char* DailyScreenId = "daily";

// The main screen's "Daily" card, a button like a group's (named "daily") that opens the
// calendar screen; its note shows today's band and the streak.
engine::SceneObject* AddDailyCard(ui::MainScreen& screen, float width, float y, float height);

// "daily": the month calendar (Canvas/screens/daily/calendar/day_I, I = 0 ... 41, Monday
// first), the streak line, the month arrows and the button for today's puzzle.
ui::DailyScreen* BuildDailyScreen(engine::SceneObject& screens, const std::string& newGamePopupId);

}  // namespace DailyTemplates

}  // namespace scene
