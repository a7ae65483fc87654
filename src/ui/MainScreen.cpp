#include "ui/MainScreen.h"

#include "game/GameManager.h"

void MainScreen::Show(bool back, bool immediate)
{
    Screen::Show(back, immediate);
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
