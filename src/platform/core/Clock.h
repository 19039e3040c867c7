#pragma once

#include <chrono>

namespace platform {

// Microseconds: the system clock's own nanoseconds end in the year 2262, and a clock that
// is set by hand may be asked for any year up to 9999.
using TimePoint = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;

// Wall-clock time: universal time and the local time of the player's zone.
class Clock {
public:
    virtual ~Clock() = default;
    virtual TimePoint UtcNow() const = 0;
    // Local time expressed on the same time line (UTC shifted by the zone's offset).
    virtual TimePoint LocalNow() const = 0;
};

} // namespace platform
