/*
 * Checks the conditions under which rain starts, how long it lasts and how a touch cuts it short.
 * Depth, gold and cool-down are set straight on the world's state, a roll is queued for the random
 * service, and CheckRain then decides; the roll has to be queued before that call. After that Run
 * moves time on, and the tests read the animation state, the tip, the alarm and the quest
 * counters.
 */
#include <gtest/gtest.h>

#include "EventsWorld.h"
#include "game/state/GameData.h"
#include "game/world/GameManager.h"
#include "game/world/WorldFixture.h"
#include "platform/scene/Animator.h"

namespace {

// One row of the start test: the state before CheckRain, and whether rain should follow.
struct RainCase {
    float km;
    double gold;
    int roll;
    float delay;
    bool starts;
};

class RainStartTest : public ::testing::TestWithParam<RainCase> {};

TEST_P(RainStartTest, StartsOnlyAtFiveKmWithGoldOutsideTheCoolDown) {
    const RainCase c = GetParam();
    EventsWorld w;
    GameManager& gm = w.Gm();
    gm.m_fKMeter = c.km;
    gm.m_fRainDelayTime = c.delay;
    w.Data().m_dUserGold = c.gold;
    w.services.random.Push(c.roll);
    gm.CheckRain();
    EXPECT_EQ(w.IsShown("HUD/Ship/animRain"), c.starts);
    if (c.starts) {
        EXPECT_FLOAT_EQ(gm.m_fRainTime[0], 20.0f);
        EXPECT_FLOAT_EQ(gm.m_fRainDelayTime, 120.0f);
        EXPECT_FLOAT_EQ(gm.m_fWorkerSpeed, 0.5f);
        EXPECT_EQ(gm.animRain->GetInteger("state"), 0);
        EXPECT_EQ(w.EventTip(), 71);
        EXPECT_EQ(w.Effects(), std::vector<int>{10});
    } else {
        EXPECT_FLOAT_EQ(gm.m_fRainTime[0], 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RainStartTest,
                         ::testing::Values(RainCase{5, 1e6, 59, 0, true}, RainCase{10, 1e6, 0, 0, true},
                                           RainCase{5, 1e6, 60, 0, false}, RainCase{6, 1e6, 0, 0, false},
                                           RainCase{5, 999999, 0, 0, false},
                                           RainCase{5, 1e6, 0, 0.01f, false}));

TEST(RainTest, EndsAfterTwentySecondsThroughItsEndingClipAndCoolsDownForTwoMinutes) {
    EventsWorld w(0.1f);
    GameManager& gm = w.Gm();
    gm.m_fKMeter = 5;
    w.Data().m_dUserGold = 1e6;
    w.services.random.Push(0);
    gm.CheckRain();
    w.Run(19.9f);
    EXPECT_EQ(gm.animRain->GetInteger("state"), 0);
    // 19.9 + 0.3 is 20.2 seconds, just past the 20 set at the start, so the ending clip (state 1)
    // is playing while the object is still shown.
    w.Run(0.3f);
    EXPECT_EQ(gm.animRain->GetInteger("state"), 1);
    EXPECT_EQ(w.EventTip(), -1);
    EXPECT_TRUE(w.IsShown("HUD/Ship/animRain"));
    w.Run(1.2f);
    EXPECT_FALSE(w.IsShown("HUD/Ship/animRain"));
    // The workers stay slow until the next planet set-up.
    EXPECT_FLOAT_EQ(gm.m_fWorkerSpeed, 0.5f);
    // No alarm: only a rain stopped by a touch is reported.
    EXPECT_EQ(w.Alarm(), "");

    // Depth and roll would both allow rain here, so the refusal can come only from the cool-down.
    gm.m_fKMeter = 10;
    w.services.random.Push(0);
    gm.CheckRain();
    EXPECT_FALSE(w.IsShown("HUD/Ship/animRain"));
    // The 120 seconds began with the rain itself: 19.9 + 0.3 + 1.2 + 100 is 121.4, and the delay
    // stops at 0 instead of going negative.
    w.Run(100.0f);
    EXPECT_FLOAT_EQ(gm.m_fRainDelayTime, 0.0f);
    w.services.random.Push(0);
    gm.CheckRain();
    EXPECT_TRUE(w.IsShown("HUD/Ship/animRain"));
}

TEST(RainTest, ATouchWithTheRainLabIsReportedOnlyAfterTheEndingClip) {
    EventsWorld w(0.1f);
    GameManager& gm = w.Gm();
    w.SetLab(2, 1);
    // The first number of a pair is the quest's slot, which is why progress is read from
    // arQuestState[4] below.
    w.ShowQuests({{4, 11}, {5, 12}});
    gm.m_fKMeter = 5;
    w.Data().m_dUserGold = 1e6;
    w.services.random.Push(0);
    gm.CheckRain();
    w.Run(2.0f);
    gm.TouchScreenGetMinerals();
    // The touch empties the rain time at once, but the alarm and the quest step wait until the
    // clip has ended.
    EXPECT_FLOAT_EQ(gm.m_fRainTime[0], 0.0f);
    w.Frame();
    EXPECT_EQ(gm.animRain->GetInteger("state"), 1);
    EXPECT_EQ(w.Alarm(), "");
    EXPECT_DOUBLE_EQ(w.Data().arQuestState[4].state[1], 0.0);
    w.Run(1.1f);
    EXPECT_FALSE(w.IsShown("HUD/Ship/animRain"));
    EXPECT_EQ(w.Alarm(), w.Text(3));
    EXPECT_DOUBLE_EQ(w.Data().arQuestState[4].state[1], 1.0);
    EXPECT_FALSE(gm.isTouchRain);
    // Reported and logged once.
    w.Run(4.0f);
    EXPECT_DOUBLE_EQ(w.Data().arQuestState[4].state[1], 1.0);
    EXPECT_EQ(worldtest::HistoryKinds(w.Data()), std::vector<int>{4});
}

} // namespace
