/*
 * Turns a stored time stamp into a time away, then into a percentage and an amount of gold.
 */
#include "game/labs/GoldSave.h"

#include <algorithm>

#include "platform/core/DateTimeText.h"

namespace GoldSave {

namespace {

constexpr long long PERCENT_STEP = 4;
constexpr long long PERCENT_MAX = 120;
constexpr long long STEP_MINUTES = 10;

} // namespace

TimeAway TimeAway::Between(std::chrono::sys_seconds from, std::chrono::sys_seconds to) {
    const long long seconds = (to - from).count();
    TimeAway away;
    away.days = seconds / 86400;
    away.hours = seconds / 3600 % 24;
    away.minutes = seconds / 60 % 60;
    return away;
}

long long TimeAway::TotalMinutes() const {
    // 1 day, 2 hours and 5 minutes give 1440 + 120 + 5 = 1565.
    return minutes + (hours >= 1 ? 60 * hours : 0) + (days >= 1 ? 1440 * days : 0);
}

std::optional<TimeAway> Since(std::string_view stamp, std::chrono::sys_seconds now) {
    const std::optional<std::chrono::sys_seconds> from = DateTimeText::Parse(stamp);
    if (!from) {
        return std::nullopt;
    }
    return TimeAway::Between(*from, now);
}

int Percent(long long minutesAway) {
    if (minutesAway < STEP_MINUTES) {
        return 0;
    }
    // The division comes first and drops unfinished steps: 95 minutes make 9 steps, so 36 percent.
    // The cap is reached at 300 minutes.
    return static_cast<int>(std::min(minutesAway / STEP_MINUTES * PERCENT_STEP, PERCENT_MAX));
}

double Gold(double goldMax, long long minutesAway) {
    return goldMax * Percent(minutesAway) / 100.0;
}

} // namespace GoldSave
