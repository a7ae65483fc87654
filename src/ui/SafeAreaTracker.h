#pragma once

#include <functional>

#include "engine/LayoutGroup.h"
#include "ui/AdjustRectForSafeArea.h"

namespace ui {

// Follows the safe area as the window changes: on a layout pass whose insets differ from
// the last ones it saw (a phone turned, so its notch moved from the top to a side), it calls
// `refit`, which pulls its object back inside them. The first pass always refits.
class SafeAreaTracker : public engine::LayoutGroup {
public:
    explicit SafeAreaTracker(std::function<void()> refit) : refit(std::move(refit)) {}

    void Layout() override;

private:
    std::function<void()> refit;
    SafeInsets seen;
    bool fitted = false;
};

}  // namespace ui
