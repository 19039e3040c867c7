#pragma once

namespace platform {

// The logical canvas every layout, touch and screen position refers to; the window scales it.
struct Canvas {
    static constexpr float WIDTH = 1280.0f;
    static constexpr float HEIGHT = 720.0f;
};

} // namespace platform
