#pragma once

#include "engine/Ref.h"
#include "ui/Popup.h"
#include "ui/ToggleSlider.h"

namespace ui {

// The sound settings: a music switch and a sound-effects switch; and whether the theme
// follows the system's light or dark preference. Like the game-settings
// popup it reads the sound manager once, at its first opening, then follows the switches.
class SettingsPopup : public Popup {
public:
    // --- scene values
    engine::Ref<ToggleSlider> musicToggle;
    engine::Ref<ToggleSlider> soundToggle;
    // "Theme: follow the system"; goes off when a theme is chosen by hand.
    engine::Ref<ToggleSlider> followSystemToggle;

    void OnMusicValueChanged(bool isOn);
    void OnSoundEffectsValueChanged(bool isOn);

protected:
    // First activation = the first opening.
    void Start() override;
    void Update(float deltaSeconds) override;

private:
    void FollowTheThemeSetting();
};

}  // namespace ui
