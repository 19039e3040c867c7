/*
 * Pins the values of a default-constructed GameData, which is what a new game starts from, along
 * with the lengths of its lists.
 */
#include "game/state/GameData.h"

#include <gtest/gtest.h>

TEST(GameDataTest, NewGameHasTheStartingValues) {
    const GameData data;
    EXPECT_EQ(data.m_iPlanetKind, 0);
    EXPECT_EQ(data.m_dUserGold, 0.0);
    EXPECT_EQ(data.m_dUserStar, 0.0);
    EXPECT_EQ(data.gameSetting, (std::vector<int>{0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(data.m_iTipMaxIdx, 15);
    EXPECT_EQ(data.m_iOneSkillLevel, 1);
    // Lengths are asserted before an entry is read, since a failed ASSERT ends the test and an
    // index past the end is undefined.
    ASSERT_EQ(data.arFactoryState.size(), 5u);
    EXPECT_EQ(data.arFactoryState[4].state.size(), 35u);
    ASSERT_EQ(data.arDrillState.size(), 1u);
    EXPECT_EQ(data.arDrillState[0].state.size(), 20u);
    ASSERT_EQ(data.arMineralRock.size(), 5u);
    EXPECT_EQ(data.arMineralRock[2].state.size(), 18u);

    ASSERT_EQ(data.arQuestState.size(), 246u);
    for (int i = 0; i < 246; ++i) {
        EXPECT_EQ(data.arQuestState[i].state, (std::vector<double>{double(i), 0, 0}));
    }

    // Labs start closed at -1, apart from 13 and 14, which start at 0.
    std::vector<int> labs(20, -1);
    labs[13] = labs[14] = 0;
    ASSERT_EQ(data.arLabState.size(), 1u);
    EXPECT_EQ(data.arLabState[0].state, labs);
    EXPECT_EQ(data.m_iAchievement, std::vector<int>(37, 0));
    EXPECT_EQ(data.m_sTimeLab1, std::string());
    EXPECT_TRUE(data.arLabHistoryData.empty());
}
