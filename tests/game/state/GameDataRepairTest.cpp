/*
 * Checks the repairs that bring a game record back to values the game can use. Narrow repairs
 * treat the skill level, the skill use states, the lab chain and the quest indexes, while
 * RepairRanges goes over numbers, texts and the history length in one pass. CheckShape mends
 * nothing: it describes a wrong list length as text, and an empty text means that the shape is
 * right. The tests damage a new GameData, call a function and compare the outcome.
 */
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

#include "game/state/GameDataRepair.h"

namespace {

TEST(GameDataRepairTest, OneSkillLevelIsBetweenOneAndFifty) {
    // A level outside the range goes to the nearer bound, so 0 gives 1 and 51 gives 50.
    for (const auto& [stored, repaired] :
         {std::pair{0, 1}, {-3, 1}, {1, 1}, {6, 6}, {50, 50}, {51, 50}, {2147483647, 50}}) {
        GameData data;
        data.m_iOneSkillLevel = stored;
        GameDataRepair::RepairOneSkillLevel(data);
        EXPECT_EQ(data.m_iOneSkillLevel, repaired) << stored;
    }
}

TEST(GameDataRepairTest, ASkillUseStateOutsideReadyActiveRechargingBecomesReady) {
    // The state is a code and not an amount, so 3 becomes 0 rather than being clamped to 2.
    for (const auto& [stored, repaired] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}, {99, 0}}) {
        GameData data;
        data.m_iUseStateLab7 = data.m_iUseStateLab8 = data.m_iUseStateLab9 = stored;
        GameDataRepair::RepairSkillUseStates(data);
        EXPECT_EQ(data.m_iUseStateLab7, repaired) << stored;
        EXPECT_EQ(data.m_iUseStateLab8, repaired) << stored;
        EXPECT_EQ(data.m_iUseStateLab9, repaired) << stored;
    }
}

TEST(GameDataRepairTest, LabChainOpensTheLabAfterEachBoughtOne) {
    struct Case {
        std::vector<int> labs15to19;
        std::vector<int> repaired;
    };
    // A lab above 0 is bought, and the one after it goes from -1 to 0 if it was still closed. In
    // {1, 0, -1, 2, -1} the last lab opens because of the 2, while the third stays at -1 behind an
    // unbought 0. A lab before a bought one is not opened, as {-1, 1, -1, -1, -1} shows.
    const Case cases[] = {
        {{1, -1, -1, -1, -1}, {1, 0, -1, -1, -1}}, {{1, 2, -1, -1, -1}, {1, 2, 0, -1, -1}},
        {{3, 1, 1, 1, -1}, {3, 1, 1, 1, 0}},       {{0, -1, -1, -1, -1}, {0, -1, -1, -1, -1}},
        {{-1, 1, -1, -1, -1}, {-1, 1, 0, -1, -1}}, {{1, 0, -1, 2, -1}, {1, 0, -1, 2, 0}},
    };
    for (const Case& c : cases) {
        GameData data;
        // The list of a new game has 20 entries, so the five values fill positions 15 to 19
        // exactly.
        std::copy(c.labs15to19.begin(), c.labs15to19.end(), data.arLabState[0].state.begin() + 15);
        GameDataRepair::RepairLabChain(data);
        EXPECT_EQ(std::vector<int>(data.arLabState[0].state.begin() + 15, data.arLabState[0].state.end()),
                  c.repaired);
        EXPECT_EQ(data.arLabState[0].state[14], 0) << "labs below 15 are left alone";
    }
}

TEST(GameDataRepairTest, QuestIndexesAreTheirPositions) {
    GameData data;
    // The first number is the quest's own index. Entry 3 claims 245, which belongs to the last
    // quest, so the position has to win over the stored number.
    data.arQuestState[3].state = {245.0, 7.0, 1.0};
    data.arQuestState[10].state = {-4.0, 0.0, 2.0};
    data.arQuestState[245].state[0] = 1e9;
    GameDataRepair::RepairQuestIndexes(data);
    for (size_t i = 0; i < data.arQuestState.size(); ++i) {
        ASSERT_EQ(data.arQuestState[i].state[0], static_cast<double>(i));
    }
    EXPECT_EQ(data.arQuestState[3].state, (std::vector<double>{3.0, 7.0, 1.0})) << "progress and status kept";
    EXPECT_EQ(data.arQuestState[10].state[2], 2.0);
}

TEST(GameDataRepairTest, ShapeCheckNamesWhatTheGameCouldNotUse) {
    EXPECT_EQ(GameDataRepair::CheckShape(GameData()), "");
    const std::pair<const char*, std::function<void(GameData&)>> cases[] = {
        {"arQuestState has 245 entries, not 246", [](GameData& d) { d.arQuestState.pop_back(); }},
        {"arLabState[0] has 19 entries, not 20", [](GameData& d) { d.arLabState[0].state.pop_back(); }},
        {"arMineralRock[4] has 19 entries", [](GameData& d) { d.arMineralRock[4].state.push_back(0); }},
        {"m_iAchievement has 0 entries", [](GameData& d) { d.m_iAchievement.clear(); }},
    };
    for (const auto& [fault, mutate] : cases) {
        GameData data;
        mutate(data);
        EXPECT_NE(GameDataRepair::CheckShape(data).find(fault), std::string::npos)
            << fault << " / " << GameDataRepair::CheckShape(data);
    }
    // A log of 60 entries passes, because its length may vary and RepairRanges cuts it to
    // HISTORY_MAX.
    GameData longLog;
    longLog.arLabHistoryData.resize(60);
    EXPECT_EQ(GameDataRepair::CheckShape(longLog), "");
}

TEST(GameDataRepairTest, ValuesOutOfRangeComeToTheNearestSoundValue) {
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double INF = std::numeric_limits<double>::infinity();
    GameData data;
    data.m_iPlanetKind = 5;
    // NaN fails every ordered comparison, so a plain clamp could let it through.
    data.m_dUserGold = NaN;
    data.m_dUserStar = -3;
    data.m_dTouchCount = INF;
    data.m_iDrillLv = -1;
    data.m_iCargoLv[2] = 36;
    data.arFactoryState[1].state[4] = 9;
    data.m_fKMeter = {float(NaN), 1e9f, -5, 12.75f, float(-INF)};
    data.m_fMeter1000 = {1000, 2500, float(NaN), 999.5f, -1};
    data.m_dMeter[3] = INF;
    data.arMineralState[0].state[3] = -7;
    data.arMineralRock[4].state[17] = 2;
    data.gameSetting[0] = 7;
    data.m_iTipMaxIdx = 0;
    data.m_iHistoryTouchIdx = 3;
    // One value below both lower limits shows that the limit depends on the position: index 2
    // stops at -1 and index 3 at 0.
    data.m_iAchievement = std::vector<int>(GameData::ACHIEVEMENT_CNT, -9);
    data.m_sTimeLab7 = std::string(100000, '1');
    data.arLabHistoryData.resize(60);
    data.arLabHistoryData[0].m_iMineralIcon = 400;
    // The limit is 256 bytes. Here it falls among the 300 plain letters, so exactly 256 remain.
    data.arLabHistoryData[0].textInfo = std::string(300, 'x') + "\xEA\xB0\x9C";
    // 254 letters and a three-byte character make 257 bytes. A cut at 256 would keep two of the
    // three bytes, so the whole character goes and 254 remain.
    data.arLabHistoryData[1].textInfo = std::string(254, 'x') + "\xEA\xB0\x9C";

    GameDataRepair::RepairRanges(data);
    EXPECT_EQ(data.m_iPlanetKind, 4);
    EXPECT_EQ(data.m_dUserGold, 0);
    EXPECT_EQ(data.m_dUserStar, 0);
    // Infinity comes down to the largest finite double, whereas NaN above becomes 0.
    EXPECT_EQ(data.m_dTouchCount, std::numeric_limits<double>::max());
    EXPECT_EQ(data.m_iDrillLv, 0);
    EXPECT_EQ(data.m_iCargoLv[2], 35);
    EXPECT_EQ(data.arFactoryState[1].state[4], 4);
    // In order: NaN gives 0, 1e9 the upper limit 99999, -5 gives 0, 12.75 is kept and negative
    // infinity gives 0.
    EXPECT_EQ(data.m_fKMeter, (std::vector<float>{0, 99999, 0, 12.75f, 0}));
    // The upper limit itself is excluded, so 1000 becomes the largest float below it.
    EXPECT_EQ(data.m_fMeter1000[0], std::nextafter(1000.0f, 0.0f));
    EXPECT_EQ(data.m_fMeter1000[2], 0);
    EXPECT_EQ(data.m_fMeter1000[3], 999.5f);
    EXPECT_EQ(data.m_fMeter1000[4], 0);
    EXPECT_TRUE(std::isfinite(data.m_dMeter[3]));
    EXPECT_EQ(data.arMineralState[0].state[3], 0);
    EXPECT_EQ(data.arMineralRock[4].state[17], 1);
    EXPECT_EQ(data.gameSetting[0], 1);
    // The result is the value a new game starts with.
    EXPECT_EQ(data.m_iTipMaxIdx, 15);
    EXPECT_EQ(data.m_iHistoryTouchIdx, 0) << "the touch texts start over";
    EXPECT_EQ(data.m_iAchievement[2], -1) << "a counted achievement may be -1";
    EXPECT_EQ(data.m_iAchievement[3], 0);
    EXPECT_EQ(data.m_sTimeLab7, "");
    EXPECT_EQ(data.arLabHistoryData.size(), size_t(GameData::HISTORY_MAX));
    EXPECT_EQ(data.arLabHistoryData[0].m_iMineralIcon, -3) << "no mineral's icon: none";
    EXPECT_EQ(data.arLabHistoryData[0].textInfo->size(), 256u);
    EXPECT_EQ(data.arLabHistoryData[1].textInfo, std::string(254, 'x')) << "no half of a character";

    // A range narrower than the starting values would alter each new game, and this comparison
    // would show it.
    GameData fresh;
    GameDataRepair::RepairRanges(fresh);
    EXPECT_EQ(fresh, GameData()) << "a new game needs no repair";
}

} // namespace
