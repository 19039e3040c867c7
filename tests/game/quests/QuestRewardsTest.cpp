/*
 * Checks the reward rules as plain functions on numbers and a bare GameData, with no world or
 * frames to step. Deliveries go in two stages: CanDeliver answers whether the gold or cargo is
 * enough, and PayDelivery then takes it out of the record.
 */
#include <gtest/gtest.h>

#include "game/quests/QuestPlanets.h"
#include "game/quests/QuestRewards.h"

namespace {

TEST(QuestRewardsTest, EachLabHasItsOpeningMessage) {
    // The position is the lab number. Labs 13 and 14 have 0, the same answer as for numbers
    // outside 0 to 19.
    const int expected[] = {550, 551, 555, 554, 552, 559, 558, 557, 562, 561,
                            553, 556, 560, 0,   0,   563, 564, 565, 566, 567};
    for (int lab = 0; lab < 20; ++lab) {
        EXPECT_EQ(QuestRewards::LabOpenTextIdx(lab), expected[lab]) << lab;
    }
    EXPECT_EQ(QuestRewards::LabOpenTextIdx(-1), 0);
    EXPECT_EQ(QuestRewards::LabOpenTextIdx(20), 0);
}

TEST(QuestRewardsTest, RewardsOnlyEverOpen) {
    // A lab moves only from -1 to 0 and a refinery only from 0 to 1; higher states come back
    // unchanged, so a reward cannot set progress back.
    for (const auto& [before, after] : {std::pair{-1, 0}, {0, 0}, {1, 1}, {7, 7}}) {
        EXPECT_EQ(QuestRewards::OpenedLabState(before), after) << "lab " << before;
    }
    for (const auto& [before, after] : {std::pair{0, 1}, {1, 1}, {2, 2}}) {
        EXPECT_EQ(QuestRewards::OpenedRefineryState(before), after) << "refinery " << before;
    }
}

TEST(QuestRewardsTest, DeliveriesComeOutOfTheGoldOrTheCurrentCargo) {
    GameData data;
    data.m_dUserGold = 1500;
    data.arMineralState[1].state[3] = 25;
    EXPECT_TRUE(QuestRewards::CanDeliver(data, 5, 0, 1000, 1));
    // Half a unit more than the 1500 held is enough to refuse.
    EXPECT_FALSE(QuestRewards::CanDeliver(data, 5, 0, 1500.5, 1));
    EXPECT_TRUE(QuestRewards::CanDeliver(data, 6, 3, 20, 1));
    EXPECT_FALSE(QuestRewards::CanDeliver(data, 6, 3, 20, 0)) << "another planet's cargo";
    EXPECT_FALSE(QuestRewards::CanDeliver(data, 6, 18, 1, 1)) << "no such mineral";
    EXPECT_TRUE(QuestRewards::CanDeliver(data, 0, 0, 99, 1)) << "not a delivery";

    // Kind 5 leaves 1500 - 1000 = 500 gold and kind 6 leaves 25 - 20 = 5 cargo. Kind 0 is no
    // delivery and must take nothing, or the cargo would not stay at 5.
    QuestRewards::PayDelivery(data, 5, 0, 1000, 1);
    QuestRewards::PayDelivery(data, 6, 3, 20, 1);
    QuestRewards::PayDelivery(data, 0, 3, 20, 1);
    EXPECT_EQ(data.m_dUserGold, 500);
    EXPECT_EQ(data.arMineralState[1].state[3], 5);
}

TEST(QuestRewardsTest, BadgesFollowTheFactoryAndCargoQuestIndexes) {
    for (const auto& [quest, planet] : {std::pair{62, 0}, {60, 1}, {111, 2}, {228, 3}, {241, 4}, {5, 0}}) {
        EXPECT_EQ(QuestPlanets::Badge(quest), planet) << quest;
    }
    EXPECT_EQ(QuestPlanets::Depth(244), 4);
    EXPECT_EQ(QuestPlanets::Depth(62), QuestPlanets::NONE);
}

} // namespace
