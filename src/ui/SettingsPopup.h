#pragma once

#include "engine/Ref.h"
#include "ui/Popup.h"
#include "ui/ToggleSlider.h"

namespace ui {

// The sound settings: a music switch and a sound-effects switch. Like the game-settings
// popup it reads the sound manager once, at its first opening, then follows the switches.
class SettingsPopup : public Popup {
public:
    // --- scene values
    engine::Ref<ToggleSlider> musicToggle;
    engine::Ref<ToggleSlider> soundToggle;

    void OnMusicValueChanged(bool isOn);
    void OnSoundEffectsValueChanged(bool isOn);

protected:
    // First activation = the first opening.
    void Start() override;
};

}  // namespace ui
