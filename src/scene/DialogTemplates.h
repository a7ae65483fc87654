#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/SceneObject.h"

namespace ui {
class GameSettingsPopup;
class Popup;
class PuzzleCompletePopup;
class SettingsPopup;
class ThemeChoice;
class ToggleSlider;
}  // namespace ui

namespace scene {

// The game's popups and their switch as scene pieces (1080×1920 canvas): each popup fills
// `parent` with a dimming overlay that takes every tap, and zooms in its centred panel.
// Buttons are wired to the popup itself; the popups are added to the popup manager by the
// scene builder.
namespace DialogTemplates {

struct Timing {
    // Seconds of a popup's zoom in and fade out.
    float popupSeconds = 0.28f;
    // Seconds of a switch's handle slide.
    float toggleSeconds = 0.15f;
};

// An on/off switch: a pill track that takes the on / off colour, a round handle sliding in
// it, "ON" and "OFF" captions. The object is placed by the caller.
ui::ToggleSlider* BuildToggle(engine::SceneObject& object, float handleSeconds);

// The overlay and the panel of a popup, the popup on `object`; returns the panel.
engine::SceneObject* BuildFrame(engine::SceneObject& object, ui::Popup& popup, engine::Vec2 panelSize, float seconds);

// "Next puzzle" closes it normally (the game starts the next puzzle of the group), "Back"
// and the back key close it as cancelled.
ui::PuzzleCompletePopup* BuildPuzzleCompletePopup(engine::SceneObject& parent, const std::string& id,
                                                  const Timing& timing);
ui::GameSettingsPopup* BuildGameSettingsPopup(engine::SceneObject& parent, const std::string& id, const Timing& timing);
// Music and sound switches and the theme choice: one segment per theme name, in the order
// of the designer's theme list (the theme manager's indices); and "About", which opens the
// licence and notices that go with the designer data in `gameDataDir`.
ui::SettingsPopup* BuildSettingsPopup(engine::SceneObject& parent, const std::string& id, const Timing& timing,
                                      const std::vector<std::string>& themeNames,
                                      const std::filesystem::path& gameDataDir = {});

// Asks before a new game throws the puzzle in progress away: "New game" closes it with the
// action MainScreen::NewGameAction, "Cancel" and the back key close it as cancelled.
ui::Popup* BuildNewGamePopup(engine::SceneObject& parent, const std::string& id, const Timing& timing);

}  // namespace DialogTemplates

}  // namespace scene
