/*
 * Provides two-float arithmetic that returns new values and leaves its operands unchanged.
 * Equality compares the floats exactly, so results reached by different calculations may differ by
 * rounding and not match.
 */
#pragma once

#include <cmath>

namespace platform {

// A point or size on the plane.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float k) const { return {x * k, y * k}; }
    constexpr bool operator==(const Vector2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

} // namespace platform
