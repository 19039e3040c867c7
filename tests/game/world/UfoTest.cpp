/*
 * Checks the UFO's visit from the gate that lets it come to the two ways it ends: shot down, when
 * its fall pays gold, or gone with a share of the player's gold or minerals. Arrive sets up a
 * visit that passes the gate, and Run then carries it through hovering, falling or leaving. How it
 * ended is read from the history kinds: 5 for one shot down by hand, 6 for the cannon, 7 for one
 * that got away.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "EventsWorld.h"
#include "app/art/SpriteIds.h"
#include "game/state/GameData.h"
#include "game/world/GameManager.h"
#include "game/world/WorldFixture.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SpriteRenderer.h"

namespace {

// One row of the gate test: the state before CheckUFO, and whether the UFO should come.
struct UfoCase {
    float km;
    double gold;
    float cargo;
    float delay;
    bool comes;
};

class UfoGateTest : public ::testing::TestWithParam<UfoCase> {};

TEST_P(UfoGateTest, ComesAtSevenKmToARichPlayerWithAHalfFullCargo) {
    const UfoCase c = GetParam();
    EventsWorld w;
    GameManager& gm = w.Gm();
    gm.m_fKMeter = c.km;
    gm.m_fMineralTotalCount = c.cargo;
    gm.m_fUFODelayTime = c.delay;
    w.Data().m_dUserGold = c.gold;
    gm.CheckUFO();
    EXPECT_EQ(w.IsShown("World/UFO"), c.comes);
    // An arrival starts a new delay of 120 seconds; a refusal must leave the old delay untouched.
    EXPECT_FLOAT_EQ(gm.m_fUFODelayTime, c.comes ? 120.0f : c.delay);
}

// Each refused row breaks a single condition: depth 8 instead of 7, one gold piece short of 1e5, a
// cargo of 49 instead of 50, or 3 seconds of delay left. Depth 14 shows that 7 is not the only
// depth that works.
INSTANTIATE_TEST_SUITE_P(Cases, UfoGateTest,
                         ::testing::Values(UfoCase{7, 1e5, 50, 0, true}, UfoCase{14, 1e9, 100, 0, true},
                                           UfoCase{8, 1e5, 50, 0, false}, UfoCase{7, 99999, 50, 0, false},
                                           UfoCase{7, 1e5, 49, 0, false}, UfoCase{7, 1e5, 50, 3, false}));

// A UFO that has flown in and hovers.
void Arrive(EventsWorld& w, double gold = 1e5) {
    // The values must be set before CheckUFO, which reads them. The cargo total is set on its own
    // without filling the mineral stock, so a test can have a UFO come while there are no minerals
    // to steal.
    GameManager& gm = w.Gm();
    gm.m_fKMeter = 7;
    gm.m_fMineralTotalCount = 60;
    w.Data().m_dUserGold = gold;
    gm.CheckUFO();
    w.Run(1.1f);
}

// The reward expected for a fall: 1000 for the first kilometre and 1.002 times more for each
// further one, with part kilometres dropped. For 7 km the sum is about 7.04214, which makes about
// 7042.14 gold.
double FallReward(float km) {
    double sum = 0;
    for (int i = 0; i < static_cast<int>(km); ++i) {
        sum += std::pow(1.002, i);
    }
    return 1000.0 * sum;
}

TEST(UfoTest, ATapShootsItDownOnceAndItsFallPays) {
    EventsWorld w;
    GameManager& gm = w.Gm();
    w.ShowQuests({{1, 9}});
    Arrive(w);
    ASSERT_TRUE(gm.isUFO);
    // The tolerance covers the small part of the 1.1 seconds that remains after the flight in.
    EXPECT_NEAR(gm.m_fTimeUFO, 10.0f, 0.2f);
    w.Tap(w.Find("World/UFO"));
    EXPECT_FALSE(gm.isUFO);
    // A second tap during the fall must neither pay nor log again.
    w.Tap(w.Find("World/UFO"));
    w.Run(1.2f);
    EXPECT_FALSE(w.IsShown("World/UFO"));
    EXPECT_NEAR(w.Data().m_dUserGold, 1e5 + FallReward(7), 1e-6);
    EXPECT_DOUBLE_EQ(w.Data().arQuestState[1].state[1], 1.0);
    EXPECT_EQ(w.Data().m_iAchievement[30], 1);
    EXPECT_EQ(worldtest::HistoryKinds(w.Data()), std::vector<int>{5}) << "logged once";
    EXPECT_TRUE(w.IsSaved());
}

// Shot down, the saucer gives way to its wreck for the fall; the next one arrives whole.
TEST(UfoTest, AShotDownUfoFallsAsAWreckAndTheNextArrivesWhole) {
    EventsWorld w;
    GameManager& gm = w.Gm();
    // Reads how opaque an object's sprite is, from 0 for invisible to 1 for solid.
    const auto alpha = [&](const std::string& path) {
        return w.Find(path)->GetComponent<platform::SpriteRenderer>()->color.a;
    };
    for (const float km : {7.0f, 14.0f}) {
        // The first UFO leaves a delay of 120 seconds behind, which would keep the second one
        // away.
        gm.m_fUFODelayTime = 0.0f;
        gm.m_fKMeter = km;
        gm.m_fMineralTotalCount = 60;
        w.Data().m_dUserGold = 1e5;
        gm.CheckUFO();
        w.Run(1.1f);
        ASSERT_TRUE(gm.isUFO) << km;
        // On the second pass this also proves that the wreck of the first UFO was put away.
        EXPECT_FALSE(w.IsShown("World/UFO/wreck"));
        EXPECT_FLOAT_EQ(alpha("World/UFO"), 1.0f);

        gm.SetTouchUFODie();
        // Partway through the fall, when the wreck is fading but can still be seen.
        w.Run(0.4f);
        ASSERT_TRUE(w.IsShown("World/UFO/wreck"));
        EXPECT_EQ(w.Find("World/UFO/wreck")->GetComponent<platform::SpriteRenderer>()->sprite,
                  SpriteIds::UFO_WRECK);
        EXPECT_FLOAT_EQ(alpha("World/UFO"), 0.0f) << "the whole saucer shows beside its wreck";
        EXPECT_GT(alpha("World/UFO/wreck"), 0.2f);
        EXPECT_LT(alpha("World/UFO/wreck"), 1.0f);
        EXPECT_NE(w.Find("World/UFO")->localRotation, 0.0f) << "the wreck tumbles with the saucer";
        w.Run(1.0f);
        EXPECT_FALSE(w.IsShown("World/UFO"));
    }
}

TEST(UfoTest, AUfoHitJustBeforeItsTimeFallsWithoutStealing) {
    EventsWorld w;
    GameManager& gm = w.Gm();
    Arrive(w);
    // About half a second of its 10 is left when it is hit, so its time runs out during the fall,
    // and that must not set off the theft.
    w.Run(9.5f);
    gm.SetTouchUFODie();
    w.Run(2.0f);
    EXPECT_FALSE(w.IsShown("World/UFO"));
    EXPECT_GT(w.Data().m_dUserGold, 1e5);
    // Text 400 is part of the alarm that reports a theft, so its absence shows that nothing was
    // taken.
    EXPECT_EQ(w.Alarm().find(w.Text(400)), std::string::npos) << "it stole: " << w.Alarm();
    EXPECT_EQ(worldtest::HistoryKinds(w.Data()), std::vector<int>{5});
}

TEST(UfoTest, ALeavingUfoCanStillBeShotDownAndThenStealsNothing) {
    EventsWorld w;
    GameManager& gm = w.Gm();
    Arrive(w);
    w.Run(10.3f); // its time is up: it is on its way out
    ASSERT_TRUE(w.IsShown("World/UFO"));
    // It can still be hit on its way out, so the flag has to stay set until then.
    EXPECT_TRUE(gm.isUFO);
    w.Tap(w.Find("World/UFO"));
    EXPECT_FALSE(gm.isUFO);
    w.Run(2.0f);
    EXPECT_FALSE(w.IsShown("World/UFO"));
    EXPECT_NEAR(w.Data().m_dUserGold, 1e5 + FallReward(7), 1e-6);
    EXPECT_EQ(w.Alarm().find(w.Text(400)), std::string::npos) << "it stole: " << w.Alarm();
    EXPECT_EQ(worldtest::HistoryKinds(w.Data()), std::vector<int>{5});
}

TEST(UfoTest, LeavingWithGoldTakesAFifthAndReportsWhatItTook) {
    EventsWorld w;
    Arrive(w, 1e6);
    // The roll picks the loot: 49 takes gold, while 50 and 99 in the tests below take minerals.
    w.services.random.Push(49);
    w.Run(11.0f);
    EXPECT_FALSE(w.IsShown("World/UFO"));
    // The factor is a float widened to double, about 0.800000012, so 800000.012 gold is left. A
    // plain 0.8 would differ by more than EXPECT_DOUBLE_EQ allows.
    const double left = 1e6 * static_cast<double>(0.8f);
    EXPECT_DOUBLE_EQ(w.Data().m_dUserGold, left);
    EXPECT_NE(w.Alarm().find(w.numbers.GetNumber(1e6 - left, true)), std::string::npos) << w.Alarm();
    EXPECT_NE(w.Alarm().find(w.Text(400)), std::string::npos);
    ASSERT_EQ(worldtest::HistoryKinds(w.Data()), std::vector<int>{7});
    const GameHistoryData& entry = w.Data().arLabHistoryData[0];
    // -1 marks an entry about gold, where a theft of minerals stores the kind that was taken.
    EXPECT_EQ(entry.m_iMineralIcon, -1);
    EXPECT_EQ(entry.textGold, w.numbers.GetNumber(1e6 - left, true));
    // The amount taken is about 199999.988, and the cast drops the fraction: 199999, not 200000.
    EXPECT_EQ(entry.m_iMineralCnt, static_cast<int>(1e6 - left));
    EXPECT_TRUE(w.IsSaved());
}

TEST(UfoTest, LeavingWithMineralsTakesFromTheLargestStockHigherKindOnATie) {
    EventsWorld w;
    // A reference into the live record, so the checks below see what the theft left.
    std::vector<int>& stock = w.Data().arMineralState[0].state;
    stock[3] = 10;
    stock[9] = 10;
    stock[1] = 4;
    Arrive(w);
    w.services.random.Push(50);
    w.Run(11.0f);
    // Kinds 3 and 9 tie at 10. The higher kind loses 3 and keeps 7, and the other stocks are not
    // touched.
    EXPECT_EQ(stock[9], 7);
    EXPECT_EQ(stock[3], 10);
    ASSERT_EQ(worldtest::HistoryKinds(w.Data()), std::vector<int>{7});
    const GameHistoryData& entry = w.Data().arLabHistoryData[0];
    EXPECT_EQ(entry.m_iMineralIcon, 9);
    EXPECT_EQ(entry.textMineral, "3");
    EXPECT_EQ(entry.m_iMineralCnt, 3);
}

TEST(UfoTest, LeavingWithMineralsFromAnEmptyCargoTakesAndReportsNothing) {
    EventsWorld w;
    Arrive(w);
    w.services.random.Push(99);
    w.Run(11.0f);
    for (int count : w.Data().arMineralState[0].state) {
        EXPECT_EQ(count, 0);
    }
    EXPECT_DOUBLE_EQ(w.Data().m_dUserGold, 1e5);
    // The visit is still logged as a theft, with a count of 0.
    ASSERT_EQ(worldtest::HistoryKinds(w.Data()), std::vector<int>{7});
    EXPECT_EQ(w.Data().arLabHistoryData[0].m_iMineralCnt, 0);
}

TEST(UfoTest, TheCannonShootsOnArrivalAndIsPutAwayAfterItsLastShell) {
    EventsWorld w;
    GameManager& gm = w.Gm();
    // Lab entry 14 holds the number of shells, here the last one.
    w.SetLab(14, 1);
    gm.CheckShowCannon();
    EXPECT_TRUE(w.IsShown("World/gobCannon"));
    Arrive(w);
    // The shell is spent as soon as the UFO arrives, so the cannon is gone before the fall has
    // ended.
    EXPECT_EQ(w.Data().arLabState[0].state[14], 0);
    EXPECT_FALSE(w.IsShown("World/gobCannon"));
    w.Run(2.0f);
    EXPECT_FALSE(w.IsShown("World/UFO"));
    EXPECT_GT(w.Data().m_dUserGold, 1e5);
    EXPECT_EQ(worldtest::HistoryKinds(w.Data()), std::vector<int>{6});
}

TEST(UfoTest, BuyingTheCannonWhileAUfoHoversFiresAtOnce) {
    EventsWorld w;
    GameManager& gm = w.Gm();
    Arrive(w);
    w.SetLab(14, 20);
    gm.CheckShowCannon();
    // One shell of 20 is used at once, without waiting for another arrival, and the cannon stays
    // out for the other 19.
    EXPECT_EQ(w.Data().arLabState[0].state[14], 19);
    EXPECT_TRUE(w.IsShown("World/gobCannon"));
    w.Run(2.0f);
    EXPECT_FALSE(w.IsShown("World/UFO"));
}

TEST(UfoTest, FinishedAchievementsAreNotCountedAgain) {
    EventsWorld w;
    // -1 marks an achievement as finished: even a value of 100 neither reports it nor changes the
    // entry.
    w.Data().m_iAchievement[30] = -1;
    w.Data().m_iAchievement[27] = 9;
    w.Gm().CheckUnlockAchievement(30, 100);
    EXPECT_EQ(w.LastAchievement(), -1);
    w.Gm().CheckUnlockAchievement(27, 10);
    EXPECT_EQ(w.LastAchievement(), 27);
    // Clears the last report, so that the next check cannot pass on the old one. An entry that has
    // reached 10 but is not yet -1 is reported again and stays at 10.
    w.ForgetAchievement();
    w.Gm().CheckUnlockAchievement(27, 10);
    EXPECT_EQ(w.LastAchievement(), 27);
    EXPECT_EQ(w.Data().m_iAchievement[30], -1);
    EXPECT_EQ(w.Data().m_iAchievement[27], 10);
}

} // namespace
