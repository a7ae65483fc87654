#pragma once

#include "services/UIElement.h"

namespace ui {

// Base of the full-screen pages: when first active, pulls the page's top and bottom edges
// inside the device's safe area (status bar, cut-outs, gesture bar). Horizontal edges stay.
class AdjustRectForSafeArea : public services::UIElement {
public:
    void AdjustScreen();

protected:
    void Start() override { AdjustScreen(); }
};

}  // namespace ui
