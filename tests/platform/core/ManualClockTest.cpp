/*
 * Tests a clock that stands still until it is advanced, and the strict UTC text parser that
 * supplies its starting time. Local time is the UTC time plus an offset fixed at construction.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/core/ManualClock.h"

using namespace std::chrono;
using platform::ManualClock;

TEST(ManualClockTest, ParsesUtcTextsAndRefusesEverythingElse) {
    const auto parsed = ManualClock::ParseUtc("2026-12-23T06:00:00Z");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, sys_days{2026y / December / 23} + 6h);
    EXPECT_EQ(ManualClock::ParseUtc("2024-02-29T23:59:59Z"),
              sys_days{2024y / February / 29} + 23h + 59min + 59s);
    // The ends of the range, and a day past the last, which the clock still holds.
    EXPECT_EQ(ManualClock::ParseUtc("1970-01-01T00:00:00Z"), sys_days{1970y / January / 1});
    const auto last = ManualClock::ParseUtc("9999-12-31T23:59:59Z");
    ASSERT_TRUE(last);
    ManualClock clock(*last);
    // One day past the last readable second falls in year 10000, which a 64-bit count of
    // nanoseconds since 1970 could not reach.
    clock.Advance(duration<double>(86400));
    EXPECT_EQ(floor<days>(clock.UtcNow()), sys_days{year(10000) / January / 1});

    // The layout must match exactly, with the closing Z, no fraction and no sign in the year.
    // Dates must exist, and years outside 1970 to 9999 are refused.
    for (const char* bad :
         {"", "2026-12-23", "2026-12-23T06:00:00", "2026-12-23T06:00:00+09", "2026-13-01T00:00:00Z",
          "2025-02-29T00:00:00Z", "2026-12-23T24:00:00Z", "2026-12-23T06:60:00Z", "2026-12-23 06:00:00Z",
          "2026-12-23T06:00:00.5Z", "+026-12-23T06:00:00Z", "1969-12-31T23:59:59Z", "0000-01-01T00:00:00Z",
          "10000-01-01T00:00:00Z"}) {
        EXPECT_FALSE(ManualClock::ParseUtc(bad)) << bad;
    }
}

TEST(ManualClockTest, MovesOnlyWhenToldAndKeepsItsLocalOffset) {
    ManualClock clock(sys_days{2026y / December / 23} + 6h, hours{9});
    const auto start = clock.UtcNow();
    EXPECT_EQ(clock.UtcNow(), start);
    clock.Advance(duration<double>(1.5));
    // The half second must survive the conversion from a floating-point duration.
    EXPECT_EQ(clock.UtcNow() - start, milliseconds{1500});
    EXPECT_EQ(clock.LocalNow() - clock.UtcNow(), hours{9});
}
