/*
 * Fills the home page with the daily note and the continue button, and guards the start of a new
 * game. RequestNewGame passes its start action to ConfirmNewGame, which runs it at once or hands
 * it to the popup to run after a confirming answer. ChoseAction reads that answer, and
 * ChoseNewGame offers the same test to other screens.
 */
#include "ui/MainScreen.h"

#include <any>
#include <string>
#include <vector>

#include "game/DailyPuzzles.h"
#include "game/GameManager.h"
#include "ui/PopupManager.h"

namespace ui {

using namespace game;

void MainScreen::Show(bool back, bool immediate)
{
    Screen::Show(back, immediate);
    // Comes before the early return below, so the daily note is updated even when there is no
    // puzzle to continue.
    ShowDailyDetail();
    const GameManager* game = GameManager::Instance();
    const bool hasActivePuzzle = game != nullptr && game->ActivePuzzleData() != nullptr;
    if (engine::SceneObject* button = continueButton.Get())
        button->SetActive(hasActivePuzzle);
    if (!hasActivePuzzle)
        return;
    if (engine::Text* text = continueDifficultyText.Get())
        text->SetText("Difficulty: " + game->ActivePuzzleDifficultyStr());
    if (engine::Text* text = continueTimeText.Get())
        text->SetText("Time: " + game->ActivePuzzleTimeStr());
}

namespace {

// The first output value must hold exactly a std::string. The pointer form of any_cast gives null
// for another type, a string literal included, so such an answer counts as no instead of throwing.
bool ChoseAction(bool cancelled, const std::vector<std::any>* outData, const char* action)
{
    if (cancelled || outData == nullptr || outData->empty())
        return false;
    const auto* chosen = std::any_cast<std::string>(&outData->front());
    return chosen != nullptr && *chosen == action;
}

}  // namespace

bool MainScreen::ChoseNewGame(bool cancelled, const std::vector<std::any>* outData)
{
    return ChoseAction(cancelled, outData, NewGameAction);
}

// For a solved day in a band named Easy with a streak of 5, the text is "✓ Easy · streak 5"; at
// streak 0 the last part is left out.
void MainScreen::ShowDailyDetail()
{
    engine::Text* text = dailyDetailText.Get();
    const DailyPuzzles* daily = DailyPuzzles::Instance();
    if (text == nullptr || daily == nullptr)
        return;
    const DailyPuzzles::Today now = daily->Now();
    const int streak = daily->Record().CurrentStreak(now.date, now.utcDay);
    const std::string today = daily->Record().IsSolved(now.date) ? "✓ " + daily->BandName(now.date)
                                                                   : daily->BandName(now.date);
    text->SetText(streak > 0 ? today + " · streak " + std::to_string(streak) : today);
}

// Without a puzzle in progress, or without the popup to ask with, nothing can be lost by
// asking less, so the game starts at once.
void MainScreen::RequestNewGame(int groupIndex)
{
    // The group index is copied and the manager looked up again, because this may run long after
    // the tap.
    ConfirmNewGame(newGamePopupId, [groupIndex] {
        if (GameManager* live = GameManager::Instance())
            live->PlayNewGame(groupIndex);
    });
}

void MainScreen::ConfirmNewGame(const std::string& popupId, std::function<void()> start)
{
    const GameManager* game = GameManager::Instance();
    if (game == nullptr)
        return;
    PopupManager* popups = PopupManager::Exists() ? PopupManager::Instance() : nullptr;
    if (game->ActivePuzzleData() == nullptr || popups == nullptr || popupId.empty() ||
        popups->GetPopupById(popupId) == nullptr) {
        start();
        return;
    }
    // The popup's callback owns `start` from here on, so whatever it captures must outlive this
    // call.
    popups->Show(popupId, nullptr, [start = std::move(start)](bool cancelled, const std::vector<std::any>* outData) {
        if (ChoseAction(cancelled, outData, NewGameAction))
            start();
    });
}

}  // namespace ui
