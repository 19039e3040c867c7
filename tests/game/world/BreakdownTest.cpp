/*
 * Covers a ship breakdown from its start to its end by a tap, a shake, a repair kit or the passing
 * of time. Tests set the depth, cargo and delay on GameManager, queue the random roll and call
 * CheckRepair, then look at the repair time, the sign on screen and the history.
 */
#include <gtest/gtest.h>

#include "EventsWorld.h"
#include "game/state/GameData.h"
#include "game/world/GameManager.h"
#include "game/world/WorldFixture.h"
#include "platform/scene/SceneObject.h"

namespace {

// The cases sit on the edges: a roll of 49 breaks and 50 does not, a cargo of 49.9 breaks and 50
// does not. Depths 6 and 12 qualify, 7 does not, and a delay still running prevents it.
struct BreakdownCase {
    float km;
    float cargo;
    int roll;
    float delay;
    bool breaks;
};

class BreakdownStartTest : public ::testing::TestWithParam<BreakdownCase> {};

TEST_P(BreakdownStartTest, StartsOnlyAtSixKmWithTheCargoUnderHalf) {
    const BreakdownCase c = GetParam();
    EventsWorld w;
    GameManager& gm = w.Gm();
    gm.m_fKMeter = c.km;
    gm.m_fMineralTotalCount = c.cargo;
    gm.m_fRepairDelayTime = c.delay;
    // The roll has to be queued before CheckRepair draws it.
    w.services.random.Push(c.roll);
    gm.CheckRepair();
    EXPECT_EQ(gm.m_fRepairTime, c.breaks ? 1800.0f : 0.0f);
    EXPECT_EQ(w.IsShown("HUD/Ship/labRepair"), c.breaks);
    EXPECT_EQ(worldtest::HistoryKinds(w.Data()), c.breaks ? std::vector<int>{2} : std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BreakdownStartTest,
    ::testing::Values(BreakdownCase{6, 0, 49, 0, true}, BreakdownCase{12, 49.9f, 0, 0, true},
                      BreakdownCase{7, 0, 0, 0, false}, BreakdownCase{6, 50, 0, 0, false},
                      BreakdownCase{6, 0, 50, 0, false}, BreakdownCase{6, 0, 0, 5, false}));

// Meets the conditions of a breakdown with the lowest roll, so it starts for certain.
void BreakDown(EventsWorld& w) {
    w.Gm().m_fKMeter = 6;
    w.Gm().m_fRepairDelayTime = 0;
    w.services.random.Push(0);
    w.Gm().CheckRepair();
}

TEST(BreakdownTest, TappingTheSignRepairsSavesAndCounts) {
    EventsWorld w;
    w.ShowQuests({{2, 8}});
    BreakDown(w);
    w.Frame();
    // Nothing is saved before the tap, so the save seen at the end comes from the repair.
    ASSERT_FALSE(w.IsSaved());
    w.Tap(w.Find("HUD/Ship/labRepair"));
    EXPECT_FLOAT_EQ(w.Gm().m_fRepairTime, 0.0f);
    EXPECT_FALSE(w.IsShown("HUD/Ship/labRepair"));
    EXPECT_EQ(w.Alarm(), w.Text(149));
    EXPECT_EQ(w.Data().m_iAchievement[28], 1);
    EXPECT_DOUBLE_EQ(w.Data().arQuestState[2].state[1], 1.0);
    // The newest entry comes first: 3 is the repair, 2 the breakdown before it.
    EXPECT_EQ(worldtest::HistoryKinds(w.Data()), (std::vector<int>{3, 2}));
    EXPECT_TRUE(w.IsSaved());
}

TEST(BreakdownTest, AShakeRepairsOnlyWithTheEventOption) {
    EventsWorld w;
    w.ShowQuests({{5, 33}});
    BreakDown(w);
    w.Run(1.0f);
    w.Shake();
    EXPECT_GT(w.Gm().m_fRepairTime, 0.0f);
    // A setting of 0 means the option is on; the shake before this line changed nothing.
    w.Data().gameSetting[GameManager::SETTING_EVENT] = 0;
    w.Run(1.0f);
    w.Shake();
    EXPECT_FLOAT_EQ(w.Gm().m_fRepairTime, 0.0f);
    EXPECT_DOUBLE_EQ(w.QuestProgress(5), 1.0); // the shake-touch quest's action is done
}

TEST(BreakdownTest, RepairKitsFixTheNextFrameUntilTheLastIsUsed) {
    EventsWorld w;
    w.SetLab(13, 2);
    // One kit goes per breakdown, so the count falls from 2 to 1 and then to 0.
    for (int kitsLeft : {1, 0}) {
        BreakDown(w);
        w.Frame();
        EXPECT_FLOAT_EQ(w.Gm().m_fRepairTime, 0.0f);
        EXPECT_EQ(w.Data().arLabState[0].state[13], kitsLeft);
        EXPECT_EQ(w.Alarm(), w.Text(149));
        EXPECT_EQ(w.Data().arLabHistoryData.front().m_iKind, 3) << "a kit's repair is logged";
    }
    BreakDown(w);
    w.Frame();
    // Without a kit the time stays at 1800 less the one frame that ran.
    EXPECT_GT(w.Gm().m_fRepairTime, 1799.0f);
    EXPECT_EQ(w.Data().arLabState[0].state[13], 0);
}

TEST(BreakdownTest, LastsHalfAnHourUnrepaired) {
    EventsWorld w(0.5f);
    BreakDown(w);
    w.Run(1799.0f);
    EXPECT_TRUE(w.IsShown("HUD/Ship/labRepair"));
    // 1799 and 1.5 make 1800.5 seconds, just past the half hour.
    w.Run(1.5f);
    EXPECT_FLOAT_EQ(w.Gm().m_fRepairTime, 0.0f);
    EXPECT_FALSE(w.IsShown("HUD/Ship/labRepair"));
    // A breakdown that runs out is not a repair.
    EXPECT_EQ(w.Data().m_iAchievement[28], 0);
    EXPECT_EQ(worldtest::HistoryKinds(w.Data()), std::vector<int>{2});
}

} // namespace
