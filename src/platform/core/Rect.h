#pragma once

#include "platform/core/Vector2.h"

namespace platform {

// An axis-aligned rectangle: left/top corner and size (on the canvas y grows downwards).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    constexpr bool Contains(const Vector2& p) const {
        return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h;
    }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace platform
