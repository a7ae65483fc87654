#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "ui/Screen.h"

namespace ui {

// The home page: a button per difficulty group, the continue button for the puzzle in
// progress (shown only while there is one, with its difficulty and time), statistics and
// settings.
//
// A group button starts a new puzzle of its group; while a puzzle is in progress it asks
// first, through the popup `newGamePopupId` (closed with the action NewGameAction to go on;
// cancelled, nothing happens). Continue never asks.
class MainScreen : public Screen {
public:
    static constexpr const char* NewGameAction = "new_game";

    // --- scene values
    engine::Ref<engine::SceneObject> continueButton;
    engine::Ref<engine::Text> continueDifficultyText;
    engine::Ref<engine::Text> continueTimeText;
    std::string newGamePopupId;
    // The daily card's note: today's band and the streak.
    engine::Ref<engine::Text> dailyDetailText;

    void Show(bool back, bool immediate) override;
    void RequestNewGame(int groupIndex);
    // The new-game popup was closed by choosing to go on.
    static bool ChoseNewGame(bool cancelled, const std::vector<std::any>* outData);
    // Runs `start` at once without a puzzle in progress (or without the popup); else after
    // the popup `popupId` closed with NewGameAction.
    static void ConfirmNewGame(const std::string& popupId, std::function<void()> start);

private:
    void ShowDailyDetail();
};

}  // namespace ui
