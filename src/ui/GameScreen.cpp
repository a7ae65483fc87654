#include "ui/GameScreen.h"

#include "game/GameManager.h"

void GameScreen::Show(bool back, bool immediate)
{
    Screen::Show(back, immediate);
    const GameManager* game = GameManager::Instance();
    if (game == nullptr || game->ActivePuzzleData() == nullptr)
        return;
    if (engine::Text* text = difficultyText.Get())
        text->SetText(game->ActivePuzzleDifficultyStr());
}

void GameScreen::Update(float deltaSeconds)
{
    (void)deltaSeconds;
    const GameManager* game = GameManager::Exists() ? GameManager::Instance() : nullptr;
    if (engine::Text* text = timeText.Get())
        text->SetText(game != nullptr ? game->ActivePuzzleTimeStr() : "00:00");
}
