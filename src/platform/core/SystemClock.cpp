/*
 * Reads the system clock and gets local time by adding the zone offset that localtime_r reports
 * for that same moment, daylight saving included.
 */
#include "platform/core/SystemClock.h"

#include <ctime>

namespace platform {

TimePoint SystemClock::UtcNow() const {
    return std::chrono::time_point_cast<TimePoint::duration>(std::chrono::system_clock::now());
}

TimePoint SystemClock::LocalNow() const {
    const TimePoint now = UtcNow();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    return now + std::chrono::seconds{local.tm_gmtoff};
}

} // namespace platform
