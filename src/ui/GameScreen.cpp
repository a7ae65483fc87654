#include "ui/GameScreen.h"

#include "game/GameManager.h"
#include "services/SaveManager.h"
#include "ui/ScreenManager.h"

namespace ui {

using namespace game;
using namespace services;

void GameScreen::Show(bool back, bool immediate)
{
    Screen::Show(back, immediate);
    const GameManager* game = GameManager::Instance();
    if (game == nullptr || game->ActivePuzzleData() == nullptr)
        return;
    if (engine::Text* text = difficultyText.Get())
        text->SetText(game->ActivePuzzleHeading());
}

void GameScreen::Hide(bool back, bool immediate)
{
    Resume();
    Screen::Hide(back, immediate);
}

void GameScreen::Update(float deltaSeconds)
{
    (void)deltaSeconds;
    // Without a puzzle (the completion popup over a finished one) the clock keeps the time
    // it last showed: the finished time.
    const GameManager* game = GameManager::Exists() ? GameManager::Instance() : nullptr;
    engine::Text* text = timeText.Get();
    if (text != nullptr && game != nullptr && game->ActivePuzzleData() != nullptr)
        text->SetText(game->ActivePuzzleTimeStr());
}

// Only a puzzle on the page in front can be paused; anywhere else the clock stands already.
bool GameScreen::CanPause() const
{
    const GameManager* game = GameManager::Instance();
    const ScreenManager* screens = ScreenManager::Instance();
    return !showingPause && game != nullptr && game->ActivePuzzleData() != nullptr && screens != nullptr &&
           screens->CurrentScreenId() == Id();
}

void GameScreen::EnterPause()
{
    if (GameManager* game = GameManager::Instance())
        game->SetIsPaused(true);
    ShowPausePanel(true);
}

void GameScreen::Pause()
{
    if (!CanPause())
        return;
    EnterPause();
    if (SaveManager* saves = SaveManager::Instance())
        saves->Save();
}

void GameScreen::Resume()
{
    // Hide calls this whether or not the page is paused; without the check it would also clear a
    // paused flag that this page had not set.
    if (!showingPause)
        return;
    ShowPausePanel(false);
    if (GameManager* game = GameManager::Instance())
        game->SetIsPaused(false);
}

void GameScreen::TogglePause()
{
    if (showingPause)
        Resume();
    else
        Pause();
}

// The save manager writes the save on its own pause; the panel waits for the player's return.
void GameScreen::OnApplicationPause(bool paused)
{
    if (paused && CanPause())
        EnterPause();
}

bool GameScreen::TakeBack()
{
    if (showingPause)
        return false;
    if (board::StepExplainer* explainer = stepExplainer.Get(); explainer != nullptr && explainer->IsShowing()) {
        explainer->Dismiss();
        return true;
    }
    if (board::NumberLock* lock = numberLock.Get(); lock != nullptr && lock->IsLocked()) {
        lock->Unlock();
        return true;
    }
    return false;
}

void GameScreen::ShowPausePanel(bool shown)
{
    showingPause = shown;
    if (board::StepExplainer* explainer = stepExplainer.Get())
        explainer->SetCovered(shown);
    if (engine::SceneObject* panel = pausePanel.Get())
        panel->SetActive(shown);
    if (engine::CanvasGroup* group = boardGroup.Get())
        group->SetInteractable(!shown);
}

}  // namespace ui
