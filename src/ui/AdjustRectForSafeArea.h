#pragma once

#include "services/UIElement.h"

namespace ui {

// The device's insets at the top and bottom of the window (status bar, cut-outs, gesture
// bar), in the units of the canvas `component` is drawn in; zero outside a scene.
struct SafeInsets {
    float top = 0.0f;
    float bottom = 0.0f;
};
SafeInsets SafeInsetsOf(const engine::Component& component);

// Base of the full-screen pages: when first active, pulls the page's top and bottom edges
// inside the device's safe area (status bar, cut-outs, gesture bar). Horizontal edges stay.
class AdjustRectForSafeArea : public services::UIElement {
public:
    void AdjustScreen();

protected:
    void Start() override { AdjustScreen(); }
};

}  // namespace ui
