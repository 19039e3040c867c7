/*
 * Pins down how a point in time is written as text and read back. Writing has a single form: month
 * first, zero-padded, on a 24-hour clock. Reading accepts that form and several others, with or
 * without a marker for the half of the day, and gives no value for text that fits none of them or
 * names an impossible time.
 */
#include <gtest/gtest.h>

#include "platform/core/DateTimeText.h"

namespace {

using namespace std::chrono;

// Builds the expected UTC time from its calendar parts. Nothing here checks them, so callers pass
// a date that exists.
sys_seconds At(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    return sys_days(year(y) / mo / d) + hours(h) + minutes(mi) + seconds(s);
}

TEST(DateTimeTextTest, WritesTheInvariantForm) {
    EXPECT_EQ(DateTimeText::Format(At(2026, 12, 23, 6, 12, 29)), "12/23/2026 06:12:29");
    EXPECT_EQ(DateTimeText::Format(At(2027, 1, 2, 23, 0, 5)), "01/02/2027 23:00:05");
    EXPECT_EQ(DateTimeText::Format(At(1999, 3, 4, 0, 0, 0)), "03/04/1999 00:00:00");
}

TEST(DateTimeTextTest, ReadsTheFormsEveryBuildWrote) {
    // On the 12-hour clock 12 AM is hour 0 and 12 PM stays 12, while other PM hours gain 12. In
    // the year-first cases the marker stands before the time: the first byte sequence leaves 6 as
    // it is and turns 12 into 0, the second turns 6 into 18. Spaces around the text are ignored.
    const std::pair<const char*, sys_seconds> cases[] = {
        {"12/23/2026 06:12:29", At(2026, 12, 23, 6, 12, 29)},
        {"12/23/2026 6:12:29 AM", At(2026, 12, 23, 6, 12, 29)},
        {"12/23/2026 6:12:29 PM", At(2026, 12, 23, 18, 12, 29)},
        {"1/2/2027 12:00:00 AM", At(2027, 1, 2, 0, 0, 0)},
        {"1/2/2027 12:30:00 PM", At(2027, 1, 2, 12, 30, 0)},
        {"2026-12-23 \xEC\x98\xA4\xEC\xA0\x84 6:12:29", At(2026, 12, 23, 6, 12, 29)},
        {"2026-12-23 \xEC\x98\xA4\xED\x9B\x84 6:12:29", At(2026, 12, 23, 18, 12, 29)},
        {"2026-12-23 \xEC\x98\xA4\xEC\xA0\x84 12:05:00", At(2026, 12, 23, 0, 5, 0)},
        {"2026-01-05 23:59:59", At(2026, 1, 5, 23, 59, 59)},
        {"  02/29/2028 07:08:09  ", At(2028, 2, 29, 7, 8, 9)},
    };
    for (const auto& [text, time] : cases) {
        EXPECT_EQ(DateTimeText::Parse(text), std::optional(time)) << text;
    }
    const sys_seconds now = At(2026, 12, 23, 6, 12, 29);
    EXPECT_EQ(DateTimeText::Parse(DateTimeText::Format(now)), now);
}

TEST(DateTimeTextTest, UnreadableTextIsNoTime) {
    // Besides broken layouts, this covers values out of range: 2027 has no February 29, hour 24
    // and minute 60 do not exist, and a marked hour must lie in 1 to 12, so both 13 PM and 0 AM
    // fail. An hour may have one digit, but a minute may not.
    for (const char* text : {"",
                             " ",
                             "garbage",
                             "12/23/2026",
                             "12/23/2026 06:12",
                             "13/01/2026 06:12:29",
                             "02/29/2027 06:12:29",
                             "12/32/2026 06:12:29",
                             "12/23/2026 24:00:00",
                             "12/23/2026 06:60:00",
                             "12/23/2026 06:12:61",
                             "12/23/2026 13:00:00 PM",
                             "12/23/2026 0:10:00 AM",
                             "12/23/2026 06:12:29 XM",
                             "12/23/26 06:12:29",
                             "12/23/2026 06:12:29 AM AM",
                             "2026-12-23T06:12:29",
                             "12-23-2026 06:12:29",
                             "12/23/2026 06:12:299",
                             "12/23/2026 6:1:29"}) {
        EXPECT_EQ(DateTimeText::Parse(text), std::nullopt) << text;
    }
}

} // namespace
