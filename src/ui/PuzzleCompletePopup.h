#pragma once

#include <string>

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
// Input (four elements, a fifth and sixth optional): group display name (std::string), time
// taken (float seconds), best time after this completion (float seconds), new best (bool), the
// hardest technique the puzzle needed (std::string; the line stays empty without it), the
// result line that "Share result" passes on (std::string; the button hides without it).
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
    engine::Ref<engine::SceneObject> shareResultButton;
    // Hidden for a puzzle that has no next one (the daily puzzle, an entered one).
    engine::Ref<engine::SceneObject> nextButton;

    // Hands the result line to the platform's share sheet or clipboard.
    void ShareResult();
    const std::string& ResultLine() const { return resultLine; }

protected:
    void OnShowing(const std::vector<std::any>* inData) override;

private:
    std::string resultLine;
};

}  // namespace ui
