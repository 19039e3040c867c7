/*
 * Follows a treasure cube from its arrival at a depth to its end by fading, tapping, shaking or
 * the cube finder, and checks what it pays. PlaceCube forces an arrival by clearing the cool-down
 * and queueing the pick of a free slot. Random values are used up in the order they are pushed, so
 * a reward's draws are queued after the cube has been placed.
 */
#include <gtest/gtest.h>

#include "EventsWorld.h"
#include "game/state/GameData.h"
#include "game/world/GameManager.h"
#include "game/world/WorldFixture.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneObject.h"

namespace {

std::string Slot(int i) {
    return "HUD/Ship/animCube[" + std::to_string(i) + "]";
}

// A cube placed in `slot` of the free ones, at the depth given.
void PlaceCube(EventsWorld& w, float km, int freeSlotPick = 0) {
    GameManager& gm = w.Gm();
    gm.m_fKMeter = km;
    gm.m_fCubeDelayTime = 0;
    // The pick counts through the free slots only. With slot 0 taken, a pick of 0 lands in slot 1.
    w.services.random.Push(freeSlotPick);
    gm.CheckCube();
}

int ShownCubes(const EventsWorld& w) {
    int shown = 0;
    for (int i = 0; i < GameManager::CUBE_SLOTS; ++i) {
        shown += w.IsShown(Slot(i)) ? 1 : 0;
    }
    return shown;
}

TEST(CubeTest, ComesAtThreeKmAndItsCoolDownCountsOnlyAtRollOvers) {
    EventsWorld w;
    GameManager& gm = w.Gm();
    w.SetLab(0, 1);
    // Depth 4 brings no cube although no cool-down is running.
    gm.m_fKMeter = 4;
    gm.CheckCube();
    EXPECT_EQ(ShownCubes(w), 0);
    PlaceCube(w, 3, 2);
    EXPECT_TRUE(w.IsShown(Slot(2)));
    EXPECT_FLOAT_EQ(gm.m_fCubeTime[2], 60.0f);
    EXPECT_EQ(gm.animCube[2]->GetInteger("state"), 0);
    EXPECT_EQ(w.EventTip(), 73);
    // The roll-over that placed it already took one frame off.
    const float afterPlacing = gm.m_fCubeDelayTime;
    EXPECT_NEAR(afterPlacing, 30.0f - TestServices::DEFAULT_DT, 1e-4);
    // Ten seconds of frames leave the cool-down as it was; only the call at 6 km below takes off
    // one more frame. Since almost 30 seconds remain, that call places no second cube.
    w.Run(10.0f);
    EXPECT_FLOAT_EQ(gm.m_fCubeDelayTime, afterPlacing);
    gm.m_fKMeter = 6;
    gm.CheckCube();
    EXPECT_EQ(ShownCubes(w), 1);
    EXPECT_NEAR(gm.m_fCubeDelayTime, afterPlacing - TestServices::DEFAULT_DT, 1e-4);
}

TEST(CubeTest, FullSlotsPlaceNothingButStillCoolDown) {
    EventsWorld w;
    GameManager& gm = w.Gm();
    // A pick of 0 takes the first free slot, so the four rounds fill slots 0 to 3 in turn.
    for (int i = 0; i < GameManager::CUBE_SLOTS; ++i) {
        PlaceCube(w, 3);
    }
    EXPECT_EQ(ShownCubes(w), 4);
    gm.m_fCubeDelayTime = 0;
    gm.m_fKMeter = 9;
    gm.CheckCubeFind(3);
    // The delay reads a full 30 because CheckCubeFind is called directly, without the frame that
    // CheckCube takes off.
    EXPECT_FLOAT_EQ(gm.m_fCubeDelayTime, 30.0f);
    EXPECT_EQ(ShownCubes(w), 4);
}

TEST(CubeTest, ACubeLeftAloneFadesAfterAMinuteAndGivesNothing) {
    EventsWorld w(0.1f);
    GameManager& gm = w.Gm();
    PlaceCube(w, 3);
    const double gold = w.Data().m_dUserGold;
    w.Run(59.9f);
    EXPECT_EQ(gm.animCube[0]->GetInteger("state"), 0);
    // In all 60.2 seconds have passed, so the cube has begun to fade; it is hidden a little over a
    // second later.
    w.Run(0.3f);
    EXPECT_EQ(gm.animCube[0]->GetInteger("state"), 1);
    w.Run(1.2f);
    EXPECT_FALSE(w.IsShown(Slot(0)));
    EXPECT_EQ(w.EventTip(), -1);
    EXPECT_EQ(w.Alarm(), "");
    EXPECT_DOUBLE_EQ(w.Data().m_dUserGold, gold);
    EXPECT_TRUE(w.Data().arLabHistoryData.empty());
}

TEST(CubeTest, AShakeTakesTheCubeClosestToFading) {
    EventsWorld w;
    GameManager& gm = w.Gm();
    w.Data().gameSetting[GameManager::SETTING_BOMUL] = 0;
    w.ShowQuests({{3, 34}});
    PlaceCube(w, 3, 0);
    w.Run(1.0f);
    PlaceCube(w, 6, 0);
    w.Run(1.0f);
    PlaceCube(w, 9, 0);
    // Slots 1 and 2 tie at 20 seconds and the lower one is taken. Slot 3 has the smallest time, 0,
    // but it is empty and must not be chosen.
    gm.m_fCubeTime = {50.0f, 20.0f, 20.0f, 0.0f};
    w.Shake();
    EXPECT_FALSE(w.IsShown(Slot(1)));
    EXPECT_TRUE(w.IsShown(Slot(0)));
    EXPECT_TRUE(w.IsShown(Slot(2)));
    EXPECT_TRUE(w.IsShown("Overlay/gobCubeGet"));
    EXPECT_TRUE(w.IsShown("Overlay/gobNotTouch"));
    EXPECT_DOUBLE_EQ(w.QuestProgress(3), 1.0); // the treasure shake quest's action is done
}

// The first draw picks the kind of reward: 59 gives minerals, 60 gold and 90 stars. The second
// sets the amount, so a draw of 4 pays 5 stars on planet 0 at 3 km but 10 on planet 4 at 30 km.
struct RewardCase {
    int planet;
    float km;
    std::vector<double> draws; // the reward roll, then its own draw
    int stars;
    double gold;
    int minerals;
};

class CubeRewardTest : public ::testing::TestWithParam<RewardCase> {};

TEST_P(CubeRewardTest, TheOpeningPaysStarsGoldOrMinerals) {
    const RewardCase c = GetParam();
    EventsWorld w;
    GameManager& gm = w.Gm();
    gm.m_iNowPlanet = c.planet;
    PlaceCube(w, c.km);
    w.Tap(w.Find(Slot(0)));
    EXPECT_FALSE(w.IsShown(Slot(0)));
    ASSERT_TRUE(w.IsShown("Overlay/gobCubeGet"));
    for (double d : c.draws) {
        w.services.random.Push(d);
    }
    // The reward is drawn while the opening plays, and after 1.1 seconds its overlay has closed.
    w.Run(1.1f);
    EXPECT_FALSE(w.IsShown("Overlay/gobCubeGet"));
    EXPECT_FALSE(w.IsShown("Overlay/gobNotTouch"));
    EXPECT_DOUBLE_EQ(w.Data().m_dUserStar, c.stars);
    EXPECT_DOUBLE_EQ(w.Data().m_dUserGold, c.gold);
    // The mineral's index moves with the planet: planet 2 pays into state[14] of its own entry.
    EXPECT_EQ(w.Data().arMineralState[c.planet].state[12 + c.planet], c.minerals);
    // The log names the reward and its amount.
    ASSERT_EQ(worldtest::HistoryKinds(w.Data()), std::vector<int>{9});
    const GameHistoryData& entry = w.Data().arLabHistoryData.front();
    // The icon tells the kinds apart: -2 for stars, -1 for gold, otherwise the index of the
    // mineral.
    if (c.stars > 0) {
        EXPECT_EQ(entry.m_iMineralIcon, -2);
        EXPECT_EQ(worldtest::RewardAmount(entry), std::to_string(c.stars));
    } else if (c.gold > 0) {
        EXPECT_EQ(entry.m_iMineralIcon, -1);
        EXPECT_EQ(worldtest::RewardAmount(entry), w.numbers.GetNumber(c.gold, true));
    } else {
        EXPECT_EQ(entry.m_iMineralIcon, 12 + c.planet);
        EXPECT_EQ(worldtest::RewardAmount(entry), std::to_string(c.minerals));
    }
    EXPECT_TRUE(w.IsSaved());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CubeRewardTest,
    ::testing::Values(RewardCase{0, 3, {90, 4}, 5, 0, 0}, RewardCase{4, 30, {99, 4}, 10, 0, 0},
                      RewardCase{1, 300, {60, 3}, 0, 300.0 / 3 * 200, 0}, RewardCase{0, 99, {59, 0}, 0, 0, 1},
                      RewardCase{2, 1002, {0, 5}, 0, 0, 5}, RewardCase{3, 3003, {10, 6}, 0, 0, 6}));

TEST(CubeTest, TheCubeFinderFliesTheCubeInThenCoolsDown) {
    EventsWorld w;
    GameManager& gm = w.Gm();
    w.SetLab(11, 1);
    w.ShowQuests({{3, 34}});
    gm.SetLab11Icon();
    EXPECT_TRUE(w.IsShown("HUD/labCube"));
    PlaceCube(w, 3);
    // State 2 is the flight to the finder, which needs no tap.
    EXPECT_EQ(gm.animCube[0]->GetInteger("state"), 2);
    // With the treasure shake option off the pickup does not count for the shake quest.
    EXPECT_DOUBLE_EQ(w.QuestProgress(3), 0.0);
    // The first 0 picks minerals and the second the smallest amount, which is 1.
    w.services.random.Push(0);
    w.services.random.Push(0);
    w.Run(2.0f);
    EXPECT_FALSE(w.IsShown(Slot(0)));
    EXPECT_EQ(w.Data().arMineralState[0].state[12], 1);

    // While it cools down (as long as the lab controller says) the next cube waits for a tap.
    w.Data().m_fLab11Time = 90.0f;
    gm.CheckCubeFineEnable();
    // The icon is half transparent while the finder cools down and solid again at 0.
    EXPECT_FLOAT_EQ(gm.labCubeIcon[0]->color.a, 0.5f);
    PlaceCube(w, 6);
    // The first cube has left slot 0, so the new one lands there and stays in state 0, waiting.
    EXPECT_EQ(gm.animCube[0]->GetInteger("state"), 0);
    w.Run(90.0f);
    EXPECT_FLOAT_EQ(w.Data().m_fLab11Time, 0.0f);
    EXPECT_FLOAT_EQ(gm.labCubeIcon[0]->color.a, 1.0f);
}

TEST(CubeTest, APlanetSetUpClearsTheSlots) {
    EventsWorld w;
    PlaceCube(w, 3);
    // Both the picture and the remaining time have to go, or an empty slot would still hold a
    // running time.
    w.Gm().SetCubeOFF();
    EXPECT_EQ(ShownCubes(w), 0);
    EXPECT_FLOAT_EQ(w.Gm().m_fCubeTime[0], 0.0f);
}

} // namespace
