/*
 * Calls back when a layout pass finds new insets, recording them first so that a nested pass
 * stops.
 */
#include "ui/SafeAreaTracker.h"

namespace ui {

void SafeAreaTracker::Layout()
{
    const SafeInsets now = SafeInsetsOf(*this);
    if (fitted && now == seen)
        return;
    seen = now;
    fitted = true;
    if (refit)
        refit();
}

}  // namespace ui
