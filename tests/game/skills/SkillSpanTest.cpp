/*
 * Checks how a written end time and the current time become the time left, and how that is shown.
 * Left formats the end as text and hands it to SkillSpan::Until, so the parsing is tested along
 * with the sum. SkillEndReader answers the same question but is reused over several calls, so its
 * result has to follow the text it is given now.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "game/skills/SkillSpan.h"
#include "platform/core/DateTimeText.h"

using namespace std::chrono;

namespace {

const sys_seconds NOON = sys_days{2026y / December / 23} + 12h;

// The end has whole seconds while the current time keeps microseconds, which lets a test place it
// inside a second.
SkillSpan Left(sys_seconds end, microseconds afterNoon) {
    return SkillSpan::Until(DateTimeText::Format(end), NOON + afterNoon);
}

} // namespace

TEST(SkillSpanTest, SplitsTheTimeLeftAndDropsTheFraction) {
    // 179.983 seconds are left, cut to 179, which is 2 minutes and 59 seconds.
    const SkillSpan span = Left(NOON + 180s, milliseconds{17});
    EXPECT_EQ(span.totalSeconds, 179);
    EXPECT_EQ(span.minutes, 2);
    EXPECT_EQ(span.seconds, 59);
    EXPECT_FALSE(span.IsReached());

    const SkillSpan hour = Left(NOON + 1h + 2min + 5s, {});
    EXPECT_EQ(hour.hours, 1);
    EXPECT_EQ(SkillSpan::Text(hour.minutes, hour.seconds, hour.hours), "62:05");
}

TEST(SkillSpanTest, IsReachedOnlyWhenNoWholeSecondIsLeftWhateverTheDays) {
    struct Case {
        microseconds end;
        microseconds now;
        bool isReached;
    };
    // The fraction is cut before the comparison, so at 9500ms the half second left counts as
    // nothing.
    for (const Case c :
         {Case{10s, 9s, false}, Case{10s, 9500ms, true}, Case{10s, 10s, true}, Case{10s, 11s, true},
          // whole days left with the hours, minutes and seconds parts all zero
          Case{days{1}, 0s, false}, Case{days{366}, 0s, false},
          // the clock set a year ahead of the end
          Case{10s, days{365}, true}}) {
        EXPECT_EQ(Left(NOON + duration_cast<seconds>(c.end), c.now).IsReached(), c.isReached)
            << duration_cast<seconds>(c.end).count() << " " << duration_cast<milliseconds>(c.now).count();
    }
    EXPECT_EQ(Left(NOON + days{1}, {}).days, 1);
}

TEST(SkillSpanTest, ATimeThatDoesNotParseCountsAsReached) {
    for (const char* text : {"", "soon", "13/45/2026 99:00:00"}) {
        EXPECT_TRUE(SkillSpan::Until(text, NOON).IsReached()) << text;
    }
}

TEST(SkillSpanTest, WritesTwoDigitsAndFoldsHoursIntoMinutes) {
    EXPECT_EQ(SkillSpan::Text(2, 59, 0), "02:59");
    EXPECT_EQ(SkillSpan::Text(0, 0, 0), "00:00");
    EXPECT_EQ(SkillSpan::Text(10, 9, 0), "10:09");
    // 23 * 60 + 59 = 1439, so the minutes may grow past two digits.
    EXPECT_EQ(SkillSpan::Text(59, 59, 23), "1439:59");
}

TEST(SkillSpanTest, TheEndReaderFollowsItsTextWhenItChanges) {
    SkillEndReader reader;
    const std::string first = DateTimeText::Format(NOON + 90s);
    const std::string second = DateTimeText::Format(NOON + 1h);
    EXPECT_EQ(reader.Until(first, NOON).totalSeconds, 90);
    // The same text at a later time must give less, so a reader may keep the parsed end but not
    // the span.
    EXPECT_EQ(reader.Until(first, NOON + 30s).totalSeconds, 60);
    EXPECT_EQ(reader.Until(second, NOON).totalSeconds, 3600);
    EXPECT_TRUE(reader.Until("", NOON).IsReached());
    EXPECT_EQ(reader.Until(first, NOON).totalSeconds, 90);
    EXPECT_TRUE(reader.Until("soon", NOON).IsReached());
}
