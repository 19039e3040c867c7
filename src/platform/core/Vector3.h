#pragma once

#include <cmath>

#include "platform/core/Vector2.h"

namespace platform {

// A position, scale, rotation or accelerometer reading in three axes.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z = 0.0f) : x(x), y(y), z(z) {}

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float k) const { return {x * k, y * k, z * k}; }
    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector2 XY() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    // The unit vector in this direction; the zero vector stays zero.
    Vector3 Normalized() const {
        const float len = Length();
        return len > 1e-5f ? *this * (1.0f / len) : Vector3{};
    }
    // Equal within the tolerance used for sensor readings (a squared distance below 1e-10).
    bool ApproximatelyEquals(const Vector3& o) const {
        const Vector3 d = *this - o;
        return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
    }
};

} // namespace platform
