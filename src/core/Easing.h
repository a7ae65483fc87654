#pragma once

namespace core::Utilities {

// The two easing formulas of the tweens, for t in 0..1.
constexpr float EaseIn(float t)
{
    return t * t * t;
}

constexpr float EaseOut(float t)
{
    const float rest = 1.0f - t;
    return 1.0f - rest * rest * rest;
}

}  // namespace core::Utilities
