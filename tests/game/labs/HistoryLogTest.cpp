/*
 * Checks how a history entry is built from a kind, a mineral number and a value, and how the log
 * holds such entries. The kind picks the message and decides which of the gold, star and mineral
 * texts are filled; the others stay empty. The texts come from the real table, so the expected
 * sentences depend on its wording.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/data/AssetStore.h"
#include "game/data/NumberManager.h"
#include "game/data/TextManager.h"
#include "game/labs/HistoryLog.h"
#include "platform/core/ManualClock.h"

namespace {

// The shipped English texts, a local time of 24 Dec 2026, 09:05.
class HistoryLogTest : public testing::Test {
protected:
    void SetUp() override {
        texts.SetTableTexts(AssetStore::Embedded());
        texts.LoadLanguage("English");
    }
    // The "12" is the quest count that the quest message prints. The touch index goes in and comes
    // back changed, so successive calls within one test continue the same rotation.
    GameHistoryData Compose(int hKind, int mKind, double val) {
        return HistoryLog::Compose(hKind, mKind, val, {texts, numbers, LOCAL, "12"}, touchIdx);
    }
    const std::string& Text(int idx) const { return texts.GetTextValue(idx); }

    const platform::TimePoint LOCAL = platform::ManualClock::ParseUtc("2026-12-24T09:05:59Z").value();
    TextManager texts;
    NumberManager numbers;
    int touchIdx = 0;
};

TEST_F(HistoryLogTest, EntriesByKind) {
    const GameHistoryData sale = Compose(0, -1, 12345);
    EXPECT_EQ(sale.m_iKind, 0);
    EXPECT_EQ(sale.textInfo, Text(146));
    EXPECT_EQ(sale.textTime, "12/24 09:05");
    EXPECT_EQ(sale.textGold, "12.34K");
    EXPECT_FALSE(sale.textMineral);

    const GameHistoryData depth = Compose(19, 2, 300);
    EXPECT_EQ(depth.textInfo, "Reached 300 km on Dryope!");

    const GameHistoryData factory = Compose(13, 4, -1);
    EXPECT_EQ(factory.textInfo, "Upgraded the factory on Hellawillis.");

    const GameHistoryData quest = Compose(15, -1, -1);
    EXPECT_EQ(quest.textInfo, "Quest complete! Quests done: 12");

    const GameHistoryData stars = Compose(8, -2, 3);
    EXPECT_EQ(stars.m_iMineralIcon, -2);
    EXPECT_EQ(stars.textStar, "3");
    const GameHistoryData crystals = Compose(9, 14, 5);
    EXPECT_EQ(crystals.m_iMineralIcon, 14);
    EXPECT_EQ(crystals.textMineral, "5");
    EXPECT_FALSE(crystals.textGold);

    const GameHistoryData refinery = Compose(18, 6, 40);
    EXPECT_EQ(refinery.m_iMineralIcon, 6);
    EXPECT_EQ(refinery.m_iMineralCnt, 40);
    EXPECT_EQ(refinery.textMineral, "40");

    // A kind without texts of its own: only the message and the time.
    const GameHistoryData other = Compose(3, 7, 99);
    EXPECT_EQ(other.textInfo, Text(149));
    EXPECT_FALSE(other.textGold);
    // The mineral number 7 passed in is not taken over for this kind; the icon stays at 0.
    EXPECT_EQ(other.m_iMineralIcon, 0);
}

TEST_F(HistoryLogTest, AUfoLootEntryNamesGoldOrTheMineralAndSaturatesItsCount) {
    const GameHistoryData gold = Compose(7, -1, 5e12);
    EXPECT_EQ(gold.textInfo, "A UFO got away with 5.00T Gold.");
    EXPECT_EQ(gold.textGold, "5.00T");
    EXPECT_EQ(gold.m_iMineralIcon, -1);
    // The count is an int and 5e12 does not fit, so it stops at the largest int, while the text
    // still shows the full amount.
    EXPECT_EQ(gold.m_iMineralCnt, INT_MAX);

    const GameHistoryData mineral = Compose(7, 5, 120);
    EXPECT_EQ(mineral.textInfo, "A UFO got away with 120 " + texts.GetMineralName(5) + ".");
    EXPECT_EQ(mineral.textMineral, "120");
    EXPECT_EQ(mineral.m_iMineralIcon, 5);
    EXPECT_EQ(mineral.m_iMineralCnt, 120);
}

TEST_F(HistoryLogTest, TouchMilestonesRotateThroughThreeTexts) {
    // This local array hides the fixture's text manager of the same name, which Text still reads.
    // The fourth entry repeats the first, because the index wraps after three, and four calls
    // therefore leave it at 1.
    const std::string texts[] = {Text(166), Text(167), Text(168), Text(166)};
    for (const std::string& text : texts) {
        EXPECT_EQ(Compose(20, -1, 5000).textInfo, TextManager::Replace(text, "%d", "5.00K"));
    }
    EXPECT_EQ(touchIdx, 1);
    touchIdx = 7; // from a damaged save
    EXPECT_EQ(Compose(20, -1, 10000).textInfo, TextManager::Replace(Text(166), "%d", "10.00K"));
    EXPECT_EQ(touchIdx, 1);
}

TEST_F(HistoryLogTest, TheLogKeepsTheNewestFifty) {
    std::vector<GameHistoryData> log;
    // The values run from 0 to 50 and each new entry goes to the front, so the 51st insertion
    // pushes out the entry with value 0.
    for (int n = 0; n < 51; ++n) {
        HistoryLog::Insert(log, Compose(0, -1, n));
    }
    ASSERT_EQ(log.size(), 50u);
    EXPECT_EQ(log.front().textGold, "50");
    EXPECT_EQ(log.back().textGold, "1");
}

TEST(HistoryLogTimeTest, MonthDayHourMinute) {
    using platform::ManualClock;
    // Seconds are dropped, and month, day, hour and minute each keep two digits.
    EXPECT_EQ(HistoryLog::FormatTime(ManualClock::ParseUtc("2027-01-02T23:59:00Z").value()), "01/02 23:59");
    EXPECT_EQ(HistoryLog::FormatTime(ManualClock::ParseUtc("2026-10-31T00:00:30Z").value()), "10/31 00:00");
}

} // namespace
