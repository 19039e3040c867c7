#pragma once

#include <cmath>
#include <numbers>

#include "platform/core/Vector2.h"

namespace platform {

// A 2D affine map: p' = (a x + c y + tx, b x + d y + ty).
struct Affine2 {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    // Translate, then rotate by `degrees`, then scale (applied to a point in reverse order).
    static Affine2 TranslateRotateScale(const Vector2& t, float degrees, const Vector2& s) {
        if (degrees == 0.0f) {
            // The common case without the conversion: a zero angle, of either sign, stays
            // that zero in radians.
            return {s.x, degrees * s.x, -degrees * s.y, s.y, t.x, t.y};
        }
        const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
        // An angle too small to count comes out as a zero: its sine is that zero, its cosine 1.
        const float cs = rad == 0.0f ? 1.0f : std::cos(rad);
        const float sn = rad == 0.0f ? rad : std::sin(rad);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    Vector2 Apply(const Vector2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // This map after `inner`: (this * inner)(p) = this(inner(p)).
    Affine2 operator*(const Affine2& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    // The inverse map; a degenerate map (zero scale) inverts to the identity.
    Affine2 Inverse() const {
        const float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) {
            return {};
        }
        const float inv = 1.0f / det;
        return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }
};

} // namespace platform
