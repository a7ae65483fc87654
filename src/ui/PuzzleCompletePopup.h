#pragma once

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "ui/Popup.h"

namespace ui {

// The summary shown when a puzzle is solved: the group, the time taken, the group's best
// time (with a marker when this one is the new best) and the hints awarded. Its close
// callback belongs to the game manager: closed normally it starts the next puzzle of the
// group, cancelled it goes back.
//
// Input (four elements, a fifth optional): group display name (std::string), time taken
// (float seconds), best time after this completion (float seconds), new best (bool), the
// hardest technique the puzzle needed (std::string; the line stays empty without it).
class PuzzleCompletePopup : public Popup {
public:
    // --- scene values
    engine::Ref<engine::Text> difficultyNameText;
    engine::Ref<engine::Text> puzzleTimeText;
    engine::Ref<engine::Text> bestTimeText;
    engine::Ref<engine::SceneObject> newBestIndicator;
    engine::Ref<engine::Text> awardedHintsText;
    // "Hardest step: X-Wing".
    engine::Ref<engine::Text> hardestTechniqueText;

protected:
    void OnShowing(const std::vector<std::any>* inData) override;
};

}  // namespace ui
