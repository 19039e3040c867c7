#include <functional>
#include <gtest/gtest.h>

#include "game/state/GameDataRepair.h"

namespace {

TEST(GameDataRepairTest, OneSkillLevelIsBetweenOneAndFifty) {
    for (const auto& [stored, repaired] :
         {std::pair{0, 1}, {-3, 1}, {1, 1}, {6, 6}, {50, 50}, {51, 50}, {2147483647, 50}}) {
        GameData data;
        data.m_iOneSkillLevel = stored;
        GameDataRepair::RepairOneSkillLevel(data);
        EXPECT_EQ(data.m_iOneSkillLevel, repaired) << stored;
    }
}

TEST(GameDataRepairTest, ASkillUseStateOutsideReadyActiveRechargingBecomesReady) {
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
    const Case cases[] = {
        {{1, -1, -1, -1, -1}, {1, 0, -1, -1, -1}}, {{1, 2, -1, -1, -1}, {1, 2, 0, -1, -1}},
        {{3, 1, 1, 1, -1}, {3, 1, 1, 1, 0}},       {{0, -1, -1, -1, -1}, {0, -1, -1, -1, -1}},
        {{-1, 1, -1, -1, -1}, {-1, 1, 0, -1, -1}}, {{1, 0, -1, 2, -1}, {1, 0, -1, 2, 0}},
    };
    for (const Case& c : cases) {
        GameData data;
        std::copy(c.labs15to19.begin(), c.labs15to19.end(), data.arLabState[0].state.begin() + 15);
        GameDataRepair::RepairLabChain(data);
        EXPECT_EQ(std::vector<int>(data.arLabState[0].state.begin() + 15, data.arLabState[0].state.end()),
                  c.repaired);
        EXPECT_EQ(data.arLabState[0].state[14], 0) << "labs below 15 are left alone";
    }
}

TEST(GameDataRepairTest, ShapeCheckNamesWhatTheGameCouldNotUse) {
    EXPECT_EQ(GameDataRepair::CheckShape(GameData()), "");
    const std::pair<const char*, std::function<void(GameData&)>> cases[] = {
        {"arQuestState has 245 entries, not 246", [](GameData& d) { d.arQuestState.pop_back(); }},
        {"arLabState[0] has 19 entries, not 20", [](GameData& d) { d.arLabState[0].state.pop_back(); }},
        {"arMineralRock[4] has 19 entries", [](GameData& d) { d.arMineralRock[4].state.push_back(0); }},
        {"m_iAchievement has 0 entries", [](GameData& d) { d.m_iAchievement.clear(); }},
        {"m_iPlanetKind is 5, outside 0..4", [](GameData& d) { d.m_iPlanetKind = 5; }},
        {"m_iDrillLv is -1", [](GameData& d) { d.m_iDrillLv = -1; }},
        {"m_iCargoLv is 36, outside 0..35", [](GameData& d) { d.m_iCargoLv[2] = 36; }},
    };
    for (const auto& [fault, mutate] : cases) {
        GameData data;
        mutate(data);
        EXPECT_NE(GameDataRepair::CheckShape(data).find(fault), std::string::npos)
            << fault << " / " << GameDataRepair::CheckShape(data);
    }
    GameData longLog;
    longLog.arLabHistoryData.resize(60);
    EXPECT_EQ(GameDataRepair::CheckShape(longLog), "");
}

} // namespace
