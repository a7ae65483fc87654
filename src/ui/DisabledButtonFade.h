#pragma once

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace ui {

// Makes a button that is switched off (its own interactable flag false) look switched off:
// fades the alpha of a CanvasGroup on the button's object (added when missing) to
// DisabledAlpha, and back to 1 when the button is switched on again. Sits on the button's
// object; a button hidden by a group above it (screen or popup transitions) is left alone.
class DisabledButtonFade : public engine::Component {
public:
    static constexpr float DisabledAlpha = 0.45f;
    // Seconds of a full fade between the two looks.
    float fadeSeconds = 0.15f;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update(float deltaSeconds) override;

private:
    float TargetAlpha() const;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::CanvasGroup> group;
};

}  // namespace ui
