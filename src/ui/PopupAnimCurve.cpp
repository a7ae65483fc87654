/*
 * Builds an easing function from a list of keys. The slope at each key is worked out once, when
 * the curve is made; a call then only finds the segment around t and blends its two ends. Keys and
 * slopes sit in one shared constant block, so copies of the returned function share it.
 */
#include "ui/PopupAnimCurve.h"

#include <algorithm>
#include <memory>

namespace ui {

using namespace services;

namespace {

// Slope at key i from its neighbours (one-sided at the ends).
float Tangent(const std::vector<engine::Vec2>& keys, std::size_t i)
{
    const std::size_t before = i == 0 ? 0 : i - 1;
    const std::size_t after = i + 1 < keys.size() ? i + 1 : i;
    const float span = keys[after].x - keys[before].x;
    // A single key is its own neighbour on both sides, so the span is 0 and the slope falls back
    // to 0.
    return span > 0.0f ? (keys[after].y - keys[before].y) / span : 0.0f;
}

float Evaluate(const std::vector<engine::Vec2>& keys, const std::vector<float>& tangents, float t)
{
    if (t <= keys.front().x) {
        return keys.front().y;
    }
    if (t >= keys.back().x) {
        return keys.back().y;
    }
    // The returns above leave t strictly between the first and last key, so the search yields
    // neither begin nor end, and both i and i + 1 are valid.
    const auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                       [](float value, const engine::Vec2& key) { return value < key.x; });
    const std::size_t i = static_cast<std::size_t>(next - keys.begin()) - 1;
    const engine::Vec2 a = keys[i];
    const engine::Vec2 b = keys[i + 1];
    const float h = b.x - a.x;
    const float s = (t - a.x) / h;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Slopes are per unit of t while s runs from 0 to 1 within the segment, hence the factor h.
    return (2 * s3 - 3 * s2 + 1) * a.y + (s3 - 2 * s2 + s) * h * tangents[i] + (-2 * s3 + 3 * s2) * b.y +
           (s3 - s2) * h * tangents[i + 1];
}

}  // namespace

UIAnimation::Curve MakePopupAnimCurve(std::vector<engine::Vec2> keys)
{
    if (keys.empty()) {
        return [](float t) { return t; };
    }
    std::vector<float> tangents;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        tangents.push_back(Tangent(keys, i));
    }
    auto shared = std::make_shared<const std::pair<std::vector<engine::Vec2>, std::vector<float>>>(std::move(keys),
                                                                                                   std::move(tangents));
    return [shared](float t) { return Evaluate(shared->first, shared->second, t); };
}

}  // namespace ui
