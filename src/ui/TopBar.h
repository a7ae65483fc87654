#pragma once

#include <string>

#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/AdjustRectForSafeArea.h"

namespace ui {

// The bar above the screens: fades its back button in when the player leaves the main
// screen and out when the player returns to it.
class TopBar : public engine::Component {
public:
    static constexpr float FadeSeconds = 0.5f;

    // --- scene value: the group control of the bar's back button
    void SetBackButton(engine::CanvasGroup* group) { backButton = group; }

    void OnSwitchingScreens(const std::string& fromScreen, const std::string& toScreen);
    // Moves the bar inside the current safe area; again whenever the insets change.
    void FitSafeArea();

protected:
    void Start() override;

private:
    void Fade(float from, float to);

    engine::Ref<engine::CanvasGroup> backButton;
    // The insets the bar was last moved inside.
    SafeInsets fitted;
};

}  // namespace ui
