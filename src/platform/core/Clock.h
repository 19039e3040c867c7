#pragma once

#include <chrono>

namespace platform {

using TimePoint = std::chrono::system_clock::time_point;

// Wall-clock time: universal time and the local time of the player's zone.
class Clock {
public:
    virtual ~Clock() = default;
    virtual TimePoint UtcNow() const = 0;
    // Local time expressed on the same time line (UTC shifted by the zone's offset).
    virtual TimePoint LocalNow() const = 0;
};

} // namespace platform
