#pragma once

#include "engine/Ref.h"
#include "engine/Text.h"
#include "ui/Screen.h"

// The page of the puzzle in play: difficulty and running time above the board, the board's
// commands and number buttons below it. The time label follows the clock every frame.
class GameScreen : public Screen {
public:
    // --- scene values
    engine::Ref<engine::Text> difficultyText;
    engine::Ref<engine::Text> timeText;

    void Show(bool back, bool immediate) override;

protected:
    // Runs while the screen object is active, visible or not; a label set to the text it
    // already shows draws nothing new.
    void Update(float deltaSeconds) override;
};
