/*
 * Small vector arithmetic, passed by value and usable in constant expressions except for Length,
 * which needs std::sqrt. Scalars go on the right, as in v * 2.
 */
#pragma once

#include <cmath>

namespace engine {

// A 2-D vector of floats: positions, sizes, scales. Plain value.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor is not checked: zero gives infinite or NaN components rather than an error.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o)
    {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Compares exactly, with no tolerance, so results of different calculations may differ by
    // rounding. It also provides !=.
    constexpr bool operator==(const Vec2&) const = default;

    // Component-wise product (Unity's Vector2.Scale).
    static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    float Length() const { return std::sqrt(x * x + y * y); }
};

}  // namespace engine
