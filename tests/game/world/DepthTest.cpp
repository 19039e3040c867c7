/*
 * Plays the world frame by frame and checks how drilled metres roll over into kilometres, and what
 * the depth drives: the record, the history log, the top bar and the mineral band. Each test runs
 * one frame first, because that frame also does the set-up. Tests that need a certain depth then
 * write it straight into the controller and step again, so the next frame works from the planted
 * value.
 */
#include <gtest/gtest.h>

#include "game/data/GameDataManager.h"
#include "game/world/GameManager.h"
#include "game/world/WorldFixture.h"
#include "platform/scene/Animator.h"

namespace {

TestWorld::Options FastDrillWorld() {
    TestWorld::Options options;
    options.editAssets = worldtest::FastDrill;
    return options;
}

TEST(DepthTest, FiftyMetresAFrameGainOneKilometreEveryTwentyFrames) {
    TestWorld world(FastDrillWorld());
    world.Step(1); // first frame: set-up, then the first 50 m
    ASSERT_FLOAT_EQ(world.Gm().m_fMeter1000, 50.0f);
    world.Step(18);
    EXPECT_FLOAT_EQ(world.Gm().m_fKMeter, 0.0f);
    EXPECT_FLOAT_EQ(world.Gm().m_fMeter1000, 950.0f);
    world.Step(1);
    EXPECT_FLOAT_EQ(world.Gm().m_fKMeter, 1.0f);
    EXPECT_FLOAT_EQ(world.Gm().m_fMeter1000, 0.0f);
    world.Step(20);
    EXPECT_FLOAT_EQ(world.Gm().m_fKMeter, 2.0f);
    // The record follows every frame.
    EXPECT_FLOAT_EQ(world.Data().m_fKMeter[0], 2.0f);
    EXPECT_DOUBLE_EQ(world.Data().m_dMeter[0], 2000.0);
}

TEST(DepthTest, MetresPastTheKilometreAreDropped) {
    TestWorld world(FastDrillWorld());
    world.Step(1);
    world.Gm().m_fMeter1000 = 960.0f; // +50 reaches 1010
    world.Step(1);
    EXPECT_FLOAT_EQ(world.Gm().m_fKMeter, 1.0f);
    EXPECT_FLOAT_EQ(world.Gm().m_fMeter1000, 0.0f);
}

// 999.75 + 0.5 passes 1000, so kilometre 99,999 is reached and the metres go to 0. At 0.5 m a
// frame the 40 further frames would show 20 m if the cap did not hold.
TEST(DepthTest, DepthStopsAtTheCapAfterOneLastRollOver) {
    TestWorld world(FastDrillWorld());
    world.Step(1);
    world.Gm().m_fKMeter = 99998.0f; // this deep the drill makes its least, 0.5 m a frame
    world.Gm().m_fMeter1000 = 999.75f;
    world.Step(1);
    EXPECT_FLOAT_EQ(world.Gm().m_fKMeter, 99999.0f);
    EXPECT_FLOAT_EQ(world.Gm().m_fMeter1000, 0.0f);
    world.Step(40);
    EXPECT_FLOAT_EQ(world.Gm().m_fKMeter, 99999.0f);
    EXPECT_FLOAT_EQ(world.Gm().m_fMeter1000, 0.0f);
    EXPECT_EQ(world.TextOf("HUD/TopBar/textMeter"), "99,999 Km\n<size=18>0 m</size>");
}

// 990 + 50 passes 1000, so kilometre 99 becomes 100 and one entry of kind 19 appears. Kilometre
// 101 must leave the list as it is.
TEST(DepthTest, EveryHundredthKilometreIsLoggedWithPlanetAndDepth) {
    TestWorld world(FastDrillWorld());
    world.Step(1);
    world.Gm().m_fKMeter = 99.0f;
    world.Gm().m_fMeter1000 = 990.0f;
    world.Step(1);
    ASSERT_EQ(worldtest::HistoryKinds(world.Data()), std::vector<int>{19});
    EXPECT_EQ(world.Data().arLabHistoryData[0].textInfo, "Text 165 100 Text 419");
    world.Step(20); // kilometre 101
    EXPECT_EQ(worldtest::HistoryKinds(world.Data()), std::vector<int>{19});
}

TEST(DepthTest, ABrokenDrillStandsStillButTheDisplayStillRefreshes) {
    TestWorld world(FastDrillWorld());
    world.Step(1);
    world.Gm().m_fKMeter = 1234.0f;
    world.Gm().m_fMeter1000 = 567.8f;
    world.Gm().m_fRepairTime = 5.0f;
    world.Step(3);
    EXPECT_FLOAT_EQ(world.Gm().m_fMeter1000, 567.8f);
    EXPECT_FLOAT_EQ(world.Gm().animDrill->speed, 0.0f);
    EXPECT_FLOAT_EQ(world.Gm().animStone->speed, 0.0f);
    // The display cuts the fraction off: 567.8 reads 567, where rounding would give 568.
    EXPECT_EQ(world.TextOf("HUD/TopBar/textMeter"), "1,234 Km\n<size=18>567 m</size>");
    world.Gm().m_fRepairTime = 0.0f;
    world.Step(1);
    EXPECT_FLOAT_EQ(world.Gm().animDrill->speed, 1.0f);
    EXPECT_GT(world.Gm().m_fMeter1000, 567.8f);
}

TEST(DepthTest, ADepthOnABandLimitBelongsToTheLowerBand) {
    // The fixture's bands of planet 0 end at 100, 200, ... 900 km.
    TestWorld world;
    world.Step(1);
    world.Gm().m_fRepairTime = 1000.0f; // keep the depth where it is put
    // A limit still counts as part of the band it ends: 100 gives band 0 and 101 gives band 1.
    // Beyond the last limit the index stays at 8, as 5000 shows.
    const struct {
        float km;
        int band;
    } CASES[] = {{0, 0}, {100, 0}, {101, 1}, {800, 7}, {801, 8}, {5000, 8}};
    for (const auto& c : CASES) {
        world.Gm().m_fKMeter = c.km;
        world.Step(1);
        EXPECT_EQ(world.Gm().m_iMineralPerIdx, c.band) << c.km << " km";
    }
}

} // namespace
