#pragma once

#include "services/UIElement.h"

namespace ui {

// The device's insets on each side of the window (status bar, cut-outs, rounded corners,
// gesture bar; a phone in landscape has its notch at the left or right), in the units of the
// canvas `component` is drawn in; zero outside a scene.
struct SafeInsets {
    float top = 0.0f;
    float bottom = 0.0f;
    float left = 0.0f;
    float right = 0.0f;

    bool operator==(const SafeInsets&) const = default;
};
SafeInsets SafeInsetsOf(const engine::Component& component);

// Base of the full-screen pages: when first active, pulls the page's edges inside the
// device's safe area (status bar, cut-outs, gesture bar, a landscape notch). AdjustScreen
// may run again when the insets change (a turned phone); a page in the middle of a slide
// keeps its slide.
class AdjustRectForSafeArea : public services::UIElement {
public:
    void AdjustScreen();
    // The page's anchored x when it is not sliding: the left and right insets move it.
    float RestX() const { return restX; }

protected:
    void Start() override { AdjustScreen(); }

private:
    float restX = 0.0f;
};

}  // namespace ui
