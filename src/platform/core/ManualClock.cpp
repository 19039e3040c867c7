/*
 * Holds the parts of a hand-driven clock that need computing: stepping by fractional seconds and
 * reading a fixed-width UTC timestamp. Parsing checks the layout first, then the digits, then the
 * calendar, and gives nullopt at the first failure.
 */
#include "platform/core/ManualClock.h"

#include <charconv>

namespace platform {

void ManualClock::Advance(std::chrono::duration<double> by) {
    // If TimePoint counts whole ticks, a remainder smaller than one tick is cut off towards zero.
    m_now += std::chrono::duration_cast<TimePoint::duration>(by);
}

namespace {

bool ReadNumber(std::string_view text, std::size_t at, std::size_t digits, int& out) {
    if (at + digits > text.size()) {
        return false;
    }
    // Digits are checked first because from_chars alone would accept "-5" and would read "1x" as
    // 1.
    for (std::size_t i = at; i < at + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    return std::from_chars(text.data() + at, text.data() + at + digits, out).ec == std::errc{};
}

} // namespace

std::optional<TimePoint> ManualClock::ParseUtc(std::string_view text) {
    // YYYY-MM-DDTHH:MM:SSZ
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != 'Z') {
        return std::nullopt;
    }
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadNumber(text, 0, 4, year) || !ReadNumber(text, 5, 2, month) || !ReadNumber(text, 8, 2, day) ||
        !ReadNumber(text, 11, 2, hour) || !ReadNumber(text, 14, 2, minute) ||
        !ReadNumber(text, 17, 2, second)) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year{year},
                                           std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    // date.ok() turns down days such as 30 February. The fields hold digits alone, so they cannot
    // be negative and need just upper limits; a leap second of 60 is refused.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59 || year < MIN_YEAR) {
        return std::nullopt;
    }
    return std::chrono::sys_days{date} + std::chrono::hours{hour} + std::chrono::minutes{minute} +
           std::chrono::seconds{second};
}

} // namespace platform
