#include <functional>
#include <gtest/gtest.h>

#include "game/state/GameDataRepair.h"

namespace {

TEST(GameDataRepairTest, OneSkillLevelIsAtLeastOne) {
    for (const auto& [stored, repaired] : {std::pair{0, 1}, {-3, 1}, {1, 1}, {6, 6}}) {
        GameData data;
        data.m_iOneSkillLevel = stored;
        GameDataRepair::RepairOneSkillLevel(data);
        EXPECT_EQ(data.m_iOneSkillLevel, repaired) << stored;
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

TEST(GameDataRepairTest, QuestIndexesAreTheirPositions) {
    GameData data;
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
