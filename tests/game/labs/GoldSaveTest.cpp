/*
 * Checks the gold-save arithmetic alone, with no scene running: a stamp and a fixed present become
 * a time away, whose whole minutes decide whether gold is offered and what percentage of the
 * maximum it is.
 */
#include <gtest/gtest.h>

#include "game/labs/GoldSave.h"
#include "platform/core/DateTimeText.h"

namespace {

using std::chrono::seconds;
using std::chrono::sys_seconds;

const sys_seconds NOW = *DateTimeText::Parse("12/24/2026 12:00:00");

TEST(GoldSaveTest, TheOfferAndTheShareByTimeAway) {
    struct Case {
        long long secondsAway;
        bool offer;
        int percent;
    };
    // Every full ten minutes adds 4 percent: 29:59 holds two tens and gives 8, 250 minutes give
    // 100, and from 300 minutes on the share stays at 120. A stamp later than the present offers
    // nothing, even by 59 seconds.
    const Case cases[] = {
        {9 * 60 + 59, false, 0}, {10 * 60, true, 4},    {29 * 60 + 59, true, 8}, {60 * 60, true, 24},
        {250 * 60, true, 100},   {300 * 60, true, 120}, {600 * 60, true, 120},   {86400, true, 120},
        {0, false, 0},           {-60 * 60, false, 0},  {-3 * 86400, false, 0},  {-59, false, 0},
    };
    for (const Case& c : cases) {
        const GoldSave::TimeAway away = GoldSave::TimeAway::Between(NOW - seconds(c.secondsAway), NOW);
        EXPECT_EQ(away.IsOffer(), c.offer) << c.secondsAway << " s";
        EXPECT_EQ(GoldSave::Percent(away.TotalMinutes()), c.percent) << c.secondsAway << " s";
    }
}

TEST(GoldSaveTest, ADayAwayCountsItsMinutes) {
    const GoldSave::TimeAway away = GoldSave::TimeAway::Between(NOW - seconds(86400 + 3600 + 120), NOW);
    EXPECT_EQ(away.days, 1);
    EXPECT_EQ(away.hours, 1);
    EXPECT_EQ(away.minutes, 2);
    EXPECT_EQ(away.TotalMinutes(), 1440 + 60 + 2);
}

TEST(GoldSaveTest, TheGoldIsAWholePercentOfTheMaximum) {
    EXPECT_EQ(GoldSave::Gold(20000, 9), 0);
    EXPECT_EQ(GoldSave::Gold(20000, 10), 800);
    EXPECT_EQ(GoldSave::Gold(20000, 60), 4800);
    EXPECT_EQ(GoldSave::Gold(20000, 600), 24000);
    // The cap also holds for an enormous count: 120 percent of 20000 is 24000.
    EXPECT_EQ(GoldSave::Gold(20000, 1'000'000'000), 24000);
}

TEST(GoldSaveTest, AStampThatDoesNotReadGivesNothing) {
    EXPECT_FALSE(GoldSave::Since("", NOW));
    EXPECT_FALSE(GoldSave::Since("yesterday", NOW));
    const std::optional<GoldSave::TimeAway> away =
        GoldSave::Since(DateTimeText::Format(NOW - seconds(600)), NOW);
    ASSERT_TRUE(away);
    EXPECT_TRUE(away->IsOffer());
}

} // namespace
