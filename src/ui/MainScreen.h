#pragma once

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "ui/Screen.h"

// The home page: a button per difficulty group, the continue button for the puzzle in
// progress (shown only while there is one, with its difficulty and time), statistics and
// settings.
class MainScreen : public Screen {
public:
    // --- scene values
    engine::Ref<engine::SceneObject> continueButton;
    engine::Ref<engine::Text> continueDifficultyText;
    engine::Ref<engine::Text> continueTimeText;

    void Show(bool back, bool immediate) override;
};
