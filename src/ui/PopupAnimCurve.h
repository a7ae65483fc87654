#pragma once

#include <vector>

#include "engine/Vec2.h"
#include "services/UIAnimation.h"

namespace ui {

// An easing curve through keys (x = t, y = value), t strictly ascending: smooth between
// keys (cubic Hermite, tangents from the neighbouring keys), flat at the first key's value
// before it and at the last key's value after it. No keys: the straight line value = t.
//
//   MakePopupAnimCurve({{0, 0}, {0.7f, 1.05f}, {1, 1}})   // a zoom that overshoots a little
services::UIAnimation::Curve MakePopupAnimCurve(std::vector<engine::Vec2> keys);

}  // namespace ui
