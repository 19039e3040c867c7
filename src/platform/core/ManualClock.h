#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "platform/core/Clock.h"

namespace platform {

// A clock that only moves when told: fixed or scripted time for tests and headless runs.
class ManualClock : public Clock {
public:
    explicit ManualClock(TimePoint start = TimePoint{},
                         std::chrono::minutes localOffset = std::chrono::minutes{0})
        : m_now(start), m_localOffset(localOffset) {}

    TimePoint UtcNow() const override { return m_now; }
    TimePoint LocalNow() const override { return m_now + m_localOffset; }

    void Set(TimePoint now) { m_now = now; }
    void Advance(std::chrono::duration<double> by);
    void SetLocalOffset(std::chrono::minutes offset) { m_localOffset = offset; }

    // The first year a clock set by hand may start in; its four digits end at 9999.
    static constexpr int MIN_YEAR = 1970;

    // Reads "2026-12-23T06:00:00Z" (seconds and the Z are required; no fractions, no
    // offsets), in the years 1970 to 9999.
    static std::optional<TimePoint> ParseUtc(std::string_view text);

private:
    TimePoint m_now;
    std::chrono::minutes m_localOffset;
};

} // namespace platform
