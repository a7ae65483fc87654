#pragma once

namespace engine {

// A colour as four floats, each nominally 0..1 (r, g, b, a). Default: opaque white, the
// colour a missing theme item paints with.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    constexpr bool operator==(const Color&) const = default;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Component-wise blend; t is clamped to 0..1.
    static constexpr Color Lerp(Color from, Color to, float t)
    {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
    // From 0xRRGGBB (opaque) bytes, for readable colour tables.
    static constexpr Color FromRgb(unsigned rgb, float alpha = 1.0f)
    {
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
    }
};

}  // namespace engine
