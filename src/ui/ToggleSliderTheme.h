#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "services/IThemeBehaviour.h"
#include "ui/ToggleSlider.h"

namespace ui {

// Keeps a ToggleSlider in the active theme: its on and off colours and its captions' hues
// come from theme item ids, and the switch is repainted for its state on every theme change.
// The captions are not themed by colour components of their own because the switch owns
// their alpha (the on / off cross-fade).
class ToggleSliderTheme : public engine::Component, public services::IThemeBehaviour {
public:
    // --- scene values
    engine::Ref<ToggleSlider> toggle;
    std::string onColorId = "toggle_on";
    std::string offColorId = "toggle_off";
    std::string onTextColorId = "on_accent";
    std::string offTextColorId = "text_secondary";

    void NotifyThemeChanged() override;

protected:
    void Start() override;
};

}  // namespace ui
