#include <gtest/gtest.h>

#include "StarLedger.h"

namespace {

GameHistoryData Entry(int kind, int icon, std::string stars = {}) {
    GameHistoryData entry;
    entry.m_iKind = kind;
    entry.m_iMineralIcon = icon;
    entry.textStar = std::move(stars);
    return entry;
}

void Log(GameData& data, GameHistoryData entry) {
    data.arLabHistoryData.insert(data.arLabHistoryData.begin(), std::move(entry));
}

} // namespace

TEST(StarLedgerTest, TellsTheSourcesOfStarsApartByWhatTheRecordShowsWithThem) {
    GameData data;
    StarLedger ledger;
    ledger.Watch(data);
    // An advert pays five and writes no history; a cube's or the hero's stars write their entry.
    data.m_dUserStar = 5;
    ledger.Watch(data);
    Log(data, Entry(9, -2, "3"));
    data.m_dUserStar = 8;
    ledger.Watch(data);
    Log(data, Entry(8, -2, "2"));
    data.m_dUserStar = 10;
    ledger.Watch(data);
    // The hero's entry is still the newest when the next advert pays: that is no second hero.
    data.m_dUserStar = 15;
    ledger.Watch(data);
    // A cube of gold and the stars of an advert in the same frame are the advert's.
    Log(data, Entry(9, -1));
    data.m_dUserStar = 20;
    ledger.Watch(data);

    const auto& earned = ledger.Earned();
    ASSERT_EQ(earned.size(), 3u);
    EXPECT_EQ(earned.at("adverts").stars, 15.0);
    EXPECT_EQ(earned.at("adverts").times, 3);
    EXPECT_EQ(earned.at("treasure cubes").stars, 3.0);
    EXPECT_EQ(earned.at("hero").stars, 2.0);
    EXPECT_EQ(ledger.TotalEarned(), 20.0);
    EXPECT_TRUE(ledger.Spent().empty());
}

TEST(StarLedgerTest, TellsTheUsesOfStarsApartAndCountsRefineryBatchesInARow) {
    GameData data;
    data.m_dUserStar = 2000;
    StarLedger ledger;
    ledger.Watch(data);
    // A lab bought (a new level of a leveled one counts as that lab too).
    data.arLabState[0].state[15] = 1;
    data.m_dUserStar = 1000;
    ledger.Watch(data);
    data.arLabState[0].state[7] = 2;
    data.m_dUserStar = 960;
    ledger.Watch(data);
    // Two equal refinery batches, each with its own, equal entry.
    for (double stars : {930.0, 900.0}) {
        Log(data, Entry(18, 12));
        data.m_dUserStar = stars;
        ledger.Watch(data);
    }
    // Stars gone with nothing else to show for them: a skill's recharge skipped.
    Log(data, Entry(0, -1));
    data.m_dUserStar = 895;
    ledger.Watch(data);
    // Gold from the store.
    data.m_dUserGold = 1e6;
    data.m_dUserStar = 845;
    ledger.Watch(data);

    const auto& spent = ledger.Spent();
    EXPECT_EQ(spent.at("lab 15").stars, 1000.0);
    EXPECT_EQ(spent.at("lab 7").stars, 40.0);
    EXPECT_EQ(spent.at("refinery").stars, 60.0);
    EXPECT_EQ(spent.at("refinery").times, 2);
    EXPECT_EQ(spent.at("skill recharge and other").stars, 5.0);
    EXPECT_EQ(spent.at("store gold").stars, 50.0);
    EXPECT_EQ(ledger.TotalSpent(), 1155.0);
}
