#pragma once

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "scene/BoardTemplates.h"

namespace ui {
class GameScreen;
class MainScreen;
class ScreenBackButton;
class StatsScreen;
class TopBar;
}  // namespace ui

namespace scene {

// The game's pages as scene pieces, in the 1080×1920 reference canvas, each a child of
// `screens` filling it, with its buttons wired to the managers (found when clicked). Object
// names are stable: input scripts tap them by path, e.g. "Canvas/screens/main/group_easy".
namespace ScreenTemplates {

// What the main screen shows for one difficulty group.
struct GroupEntry {
    std::string id;
    std::string displayName;
    // A short note beside the name, e.g. "9×9".
    std::string detail;
};

struct MainView {
    ui::MainScreen* screen = nullptr;
    engine::SceneObject* continueButton = nullptr;
    std::vector<engine::SceneObject*> groupButtons;
    engine::SceneObject* dailyCard = nullptr;
    engine::SceneObject* statsButton = nullptr;
    engine::SceneObject* settingsButton = nullptr;
};

// "main": title, the continue card, a button per group (starting a new puzzle of it, after
// asking through `newGamePopupId` while a puzzle is in progress), the daily card, and buttons
// for the statistics screen and the settings popup.
MainView BuildMainScreen(engine::SceneObject& screens, const std::vector<GroupEntry>& groups,
                         const std::string& statsScreenId, const std::string& settingsPopupId,
                         const std::string& newGamePopupId);

struct GameView {
    ui::GameScreen* screen = nullptr;
    BoardTemplates::BoardView board;
    engine::SceneObject* settingsButton = nullptr;
};

// "game": difficulty and time at the top, a button for the game-settings popup, the board.
GameView BuildGameScreen(engine::SceneObject& screens, const std::string& gameSettingsPopupId);

// The statistics page with its row template and list container.
ui::StatsScreen* BuildStatsScreen(engine::SceneObject& screens, const std::string& id);

struct TopBarView {
    ui::TopBar* bar = nullptr;
    ui::ScreenBackButton* backButton = nullptr;
};

// The strip above the pages with the back button (invisible on the main screen).
TopBarView BuildTopBar(engine::SceneObject& canvas, float backButtonFade);

}  // namespace ScreenTemplates

}  // namespace scene
