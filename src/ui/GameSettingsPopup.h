#pragma once

#include "engine/Ref.h"
#include "engine/Text.h"
#include "ui/Popup.h"
#include "ui/ToggleSlider.h"

namespace ui {

// Switches for the game settings: four that change how the board behaves (show mistakes,
// remove placed numbers from notes, hide a number once all its copies are placed, number-first
// input: a tap on a number button locks it) and "Fresh puzzles after the set" (new puzzles made
// on the device once a group's shipped ones have all been played). On its
// first opening it sets each switch from the game manager (raising nothing towards it),
// then follows the switches; it is the only place those settings change, so the switches
// stay in step without reading them again.
class GameSettingsPopup : public Popup {
public:
    // --- scene values
    engine::Ref<ToggleSlider> mistakesToggle;
    engine::Ref<ToggleSlider> notesToggle;
    engine::Ref<ToggleSlider> numbersToggle;
    engine::Ref<ToggleSlider> numberFirstToggle;
    // Optional: a scene may leave it out.
    engine::Ref<ToggleSlider> largerNotesToggle;
    engine::Ref<ToggleSlider> freshToggle;
    // The "Share puzzle" button's caption, which says what a tap did until the next opening.
    engine::Ref<engine::Text> shareCaption;

    void OnMistakesToggleChanged(bool isOn);
    void OnNotesToggleChanged(bool isOn);
    void OnNumbersToggleChanged(bool isOn);
    void OnNumberFirstToggleChanged(bool isOn);
    void OnFreshToggleChanged(bool isOn);

protected:
    // First activation = the first opening.
    void Start() override;
    void OnShowing(const std::vector<std::any>* inData) override;
};

}  // namespace ui
