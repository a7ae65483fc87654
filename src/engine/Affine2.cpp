/*
 * Computes rotations, products, inverses and bounds for 2-D affine maps, each held as two basis
 * columns, (a, b) and (c, d), plus an offset (tx, ty).
 */
#include "engine/Affine2.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Affine2 Affine2::Rotation(float degrees)
{
    const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const auto cosine = static_cast<float>(std::cos(radians));
    const auto sine = static_cast<float>(std::sin(radians));
    return {cosine, sine, -sine, cosine, 0.0f, 0.0f};
}

Affine2 Affine2::operator*(const Affine2& o) const
{
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

bool Affine2::Inverse(Affine2& out) const
{
    const float determinant = a * d - b * c;
    // The finite test also catches NaN and overflowed products, which a comparison with zero lets
    // through.
    if (determinant == 0.0f || !std::isfinite(determinant)) {
        out = Identity();
        return false;
    }
    const float inv = 1.0f / determinant;
    // The new offset is the old one negated and passed through the inverted 2x2 part: scale 2 with
    // tx 10 gives scale 0.5 and tx -5.
    out = {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    return true;
}

Rect Affine2::ApplyBounds(const Rect& r) const
{
    // All four corners are mapped because a rotation or negative scale can make any of them the
    // extreme.
    const Vec2 corners[4] = {Apply({r.XMin(), r.YMin()}), Apply({r.XMax(), r.YMin()}), Apply({r.XMin(), r.YMax()}),
                             Apply({r.XMax(), r.YMax()})};
    Vec2 min = corners[0];
    Vec2 max = corners[0];
    for (const Vec2& p : corners) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return Rect::FromMinMax(min, max);
}

}  // namespace engine
