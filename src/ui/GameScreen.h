#pragma once

#include "board/NumberLock.h"
#include "board/StepExplainer.h"
#include "engine/CanvasGroup.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "ui/Screen.h"

namespace ui {

// The page of the puzzle in play: difficulty and running time above the board, the board's
// commands and number buttons below it. The time label follows the clock every frame.
//
// Pause: the pause button, or the application going to the background while this page shows
// a puzzle, covers the board with the paused panel, stops the clock (the game manager's
// IsPaused) and writes the save, as the background does. A tap on the panel (or the pause
// button again) resumes; leaving the page resumes too, since the clock only runs here.
class GameScreen : public Screen {
public:
    // --- scene values
    engine::Ref<engine::Text> difficultyText;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::SceneObject> pausePanel;
    // The board's group control: not interactable while paused (no taps, no keys).
    engine::Ref<engine::CanvasGroup> boardGroup;
    // The explained step's banner over the header: back closes it, the pause hides it.
    engine::Ref<board::StepExplainer> stepExplainer;
    // Number-first input: back unlocks a locked number (after closing the banner).
    engine::Ref<board::NumberLock> numberLock;

    void Show(bool back, bool immediate) override;
    void Hide(bool back, bool immediate) override;
    bool TakeBack() override;

    void Pause();
    void Resume();
    void TogglePause();
    bool IsShowingPause() const { return showingPause; }

protected:
    // Runs while the screen object is active, visible or not; a label set to the text it
    // already shows draws nothing new.
    void Update(float deltaSeconds) override;
    void OnApplicationPause(bool paused) override;

private:
    bool CanPause() const;
    void EnterPause();
    void ShowPausePanel(bool shown);

    bool showingPause = false;
};

}  // namespace ui
