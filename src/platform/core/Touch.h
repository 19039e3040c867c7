#pragma once

#include "platform/core/Vector2.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen; positions are canvas coordinates (1280x720, y downwards).
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
};

} // namespace platform
