#pragma once

#include <algorithm>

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
    // The rectangles share some area; a rectangle without width or height shares it when it
    // lies strictly inside the other.
    constexpr bool Overlaps(const Rect& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
    // The common part; without width or height when they do not meet.
    constexpr Rect Intersect(const Rect& o) const {
        const float left = std::max(x, o.x);
        const float top = std::max(y, o.y);
        return {left, top, std::max(0.0f, std::min(x + w, o.x + o.w) - left),
                std::max(0.0f, std::min(y + h, o.y + o.h) - top)};
    }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace platform
