/*
 * Checks how touches bring minerals into the cargo, and how the cargo fills, locks and sells,
 * along with what else a touch sets off: history entries, an achievement, rain and worker speed.
 * Most tests go through GatherWorld, which fixes the chances and holds the rig in place, so that
 * one pushed roll decides what one touch brings. Gathering and the full state show up in frames,
 * so a change to the stock or a touch is followed by a Step before its effect is read.
 */
#include <gtest/gtest.h>

#include "game/data/GameDataManager.h"
#include "game/data/NumberManager.h"
#include "game/shell/TipManager.h"
#include "game/shell/WorkerGrpManager.h"
#include "game/shell/WorkerManager.h"
#include "game/world/GameManager.h"
#include "game/world/WorldFixture.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Text.h"

namespace {

// A world standing still at 0 km whose current band has the given chances.
struct GatherWorld {
    // The first step lets the world start up before its values are overwritten. Options are handed
    // on, so a test can still prepare the save data first.
    explicit GatherWorld(std::vector<float> chances, TestWorld::Options options = {})
        : world(std::move(options)) {
        world.Step(1);
        // A long repair time keeps the rig from moving, so the depth does not change under the
        // test.
        world.Gm().m_fRepairTime = 1000.0f;
        // Kinds without a given chance get 0, and every band gets the same list, so it does not
        // matter which band is current.
        chances.resize(GameManager::MINERAL_CNT, 0.0f);
        for (auto& band : world.Gm().m_fMineralPer) {
            band = chances;
        }
    }
    // One touch, then the frame that gathers with roll `roll`.
    void Gather(int roll) {
        // The touch completes the timer, and the frame after it draws the roll and adds the
        // mineral. The roll is pushed right before that frame.
        world.Gm().TouchScreenGetMinerals();
        world.services.random.Push(roll);
        world.Step(1);
    }
    // This is a reference into the live data of planet 0, so a test can write to it; a copy is
    // needed to remember an earlier state.
    std::vector<int>& Stock() { return world.Data().arMineralState[0].state; }
    TestWorld world;
};

TEST(MineralsTest, TheRollPicksTheFirstKindWhoseRunningSumExceedsIt) {
    // The running sums are 50, 80 and 100. A roll of 49 is below 50 and gives kind 0; 50 is not,
    // but is below 80, and gives kind 1; 80 gives kind 2.
    GatherWorld w({50, 30, 20});
    const struct {
        int roll;
        int kind;
    } CASES[] = {{0, 0}, {49, 0}, {50, 1}, {79, 1}, {80, 2}, {99, 2}};
    for (const auto& c : CASES) {
        const std::vector<int> before = w.Stock();
        w.Gather(c.roll);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(w.Stock()[k] - before[k], k == c.kind ? 1 : 0) << "roll " << c.roll << " kind " << k;
        }
        w.Stock().assign(GameManager::MINERAL_CNT, 0);
    }
    EXPECT_TRUE(w.world.IsShown("HUD/MineralBar/mineralsGetBox[2]"));
}

TEST(MineralsTest, ChancesBelowAHundredGatherNothingOnHighRollsButRestartTheTimer) {
    // The sums end at 80, so a roll of 80 finds no kind and 79 is the last that gives kind 1.
    GatherWorld w({50, 30});
    w.Gather(80);
    EXPECT_EQ(w.world.Owner().GetMineralTotalCnt1(0), 0.0f);
    // The timer has started over although nothing was gathered, so the miss costs a full wait.
    EXPECT_LT(w.world.Gm().m_fMineralSpeedCur, 0.1f);
    w.Gather(79);
    EXPECT_EQ(w.Stock()[1], 1);
}

TEST(MineralsTest, EachOwnedMineralLabAddsOneUnitEvenPastTheCapacity) {
    TestWorld::Options options;
    options.prepare = [](GameData& data) {
        // Five labs add one unit each to the one gathered, and 8 + 6 = 14 goes past the capacity
        // of 10 without being cut.
        for (int lab = 15; lab <= 19; ++lab) {
            data.arLabState[0].state[lab] = 1;
        }
        data.arMineralState[0].state[0] = 8; // capacity 10 at cargo level 0
    };
    GatherWorld w({100}, options);
    w.Gather(0);
    EXPECT_EQ(w.Stock()[0], 14);
    // The full state must also hold for a stock above the capacity, not just for one equal to it.
    w.world.Step(1);
    EXPECT_EQ(w.world.Gm().animSelling->GetInteger("state"), 1);
}

TEST(MineralsTest, ACargoExactlyAtCapacityIsFullAndPulsesOnce) {
    GatherWorld w({100});
    w.Stock()[0] = 9;
    w.Gather(0);
    ASSERT_EQ(w.Stock()[0], 10);
    // The sound is counted from here, so the frame that notices the full cargo must play it once
    // and the later frames must not repeat it.
    w.world.ClearSounds();
    w.world.Step(1);
    EXPECT_EQ(w.world.Gm().animSelling->GetInteger("state"), 1);
    EXPECT_EQ(w.world.EffectCount(19), 1);
    EXPECT_EQ(w.world.TextOf("HUD/animSelling/text_sellCount"), "Text 109\n<size=15>Text 110</size>");
    // A touch while full completes the timer, but nothing comes in until there is room.
    w.Gather(0);
    w.world.Step(5);
    EXPECT_EQ(w.Stock()[0], 10);
    EXPECT_EQ(w.world.EffectCount(19), 1);
    // Selling makes room, and the next frame takes the full state back.
    w.world.Gm().SellingMineral();
    w.world.Step(1);
    EXPECT_EQ(w.world.Gm().animSelling->GetInteger("state"), 0);
}

TEST(MineralsTest, ACargoOfLockedMineralsSaysWhyNothingSells) {
    GatherWorld w({100});
    w.world.Tap("HUD/MineralBar/mineralCell[1]/buttonLock[1]");
    // The stock is written directly; locked units count toward the capacity like any others.
    w.Stock()[1] = 10; // full, and all of it locked
    w.world.Step(2);
    EXPECT_EQ(w.world.Gm().animSelling->GetInteger("state"), 1);
    EXPECT_EQ(TipManager::instance->textTip->GetText().find("Text 72"), std::string::npos)
        << "no call to sell what cannot be sold";
    // The tap on the full cargo explains itself with an alarm and leaves both stock and gold as
    // they were.
    w.world.Tap("HUD/animSelling");
    EXPECT_TRUE(w.world.IsShown("Messages/alarmPopup"));
    EXPECT_EQ(w.world.TextOf("Messages/alarmPopup/textAlarm"), "Text 105");
    EXPECT_EQ(w.Stock()[1], 10);
    EXPECT_DOUBLE_EQ(w.world.Data().m_dUserGold, 0);
}

TEST(MineralsTest, EveryCellShowsWhetherItsKindIsLocked) {
    TestWorld::Options options;
    options.prepare = [](GameData& data) {
        // The locks are in the data before the world starts, so the bar has to take its marks from
        // the record and not from a click.
        data.arMineralRock[0].state[3] = 1;
        data.arMineralRock[0].state[17] = 1;
    };
    TestWorld world(options);
    world.Step(2);
    for (int m = 0; m < GameManager::MINERAL_CNT; ++m) {
        const std::string cell = "HUD/MineralBar/mineralCell[" + std::to_string(m) + "]/";
        EXPECT_EQ(world.IsShown(cell + "mineralsRock[" + std::to_string(m) + "]"), m == 3 || m == 17) << m;
        EXPECT_TRUE(world.IsShown(cell + "lockFree")) << "an open kind shows it can be locked: " << m;
    }
}

TEST(MineralsTest, SellingAFullCargoPaysHalfAgainAndKeepsLockedKinds) {
    GatherWorld w({100});
    w.Stock()[0] = 6;
    w.Stock()[1] = 4;
    w.world.Gm().SetLock(1);
    EXPECT_EQ(w.world.Data().arMineralRock[0].state[1], 1);
    w.world.Step(1); // full: 10 of 10
    // The price is read before the sale, and the gold is compared as a difference.
    const double price0 = w.world.Owner().GetMineralValue(0, "value0").ToDouble();
    const double goldBefore = w.world.Data().m_dUserGold;
    w.world.Tap("HUD/animSelling");
    // Six open units are paid at 1.5 times their price because the cargo was full, which comes to
    // 9 times the price of one. The four locked ones helped to fill it but are neither paid nor
    // removed.
    EXPECT_DOUBLE_EQ(w.world.Data().m_dUserGold - goldBefore, 6 * price0 * 1.5);
    ASSERT_EQ(worldtest::HistoryKinds(w.world.Data()), std::vector<int>{0});
    EXPECT_EQ(w.world.Data().arLabHistoryData[0].textGold,
              NumberManager::instance->GetNumber(6 * price0 * 1.5, true));
    EXPECT_EQ(w.Stock()[0], 0);
    EXPECT_EQ(w.Stock()[1], 4);
    EXPECT_EQ(w.world.Owner().GetMineralTotalCnt1(0), 4.0f);
}

TEST(MineralsTest, TheLockButtonTogglesTheMarkAndTheRecord) {
    GatherWorld w({100});
    // The button and the direct call to SetLock must do the same toggle, and the mark on the cell
    // must agree with the record after each.
    w.world.Tap("HUD/MineralBar/mineralCell[5]/buttonLock[5]");
    EXPECT_TRUE(w.world.IsShown("HUD/MineralBar/mineralCell[5]/mineralsRock[5]"));
    EXPECT_EQ(w.world.Data().arMineralRock[0].state[5], 1);
    EXPECT_EQ(w.world.EffectCount(18), 1);
    w.world.Gm().SetLock(5);
    EXPECT_FALSE(w.world.IsShown("HUD/MineralBar/mineralCell[5]/mineralsRock[5]"));
    EXPECT_EQ(w.world.Data().arMineralRock[0].state[5], 0);
}

TEST(MineralsTest, EveryFiveThousandthTouchIsLoggedWithTheCount) {
    GatherWorld w({100});
    TestWorld& world = w.world;
    // This touch is number 5000 and is logged as 5.00K; number 5001 must leave the history with
    // that one entry.
    world.Data().m_dTouchCount = 4999;
    world.Gm().TouchScreenGetMinerals();
    ASSERT_EQ(worldtest::HistoryKinds(world.Data()), std::vector<int>{20});
    EXPECT_EQ(world.Data().arLabHistoryData[0].textInfo, "Text 166 5.00K");
    world.Gm().TouchScreenGetMinerals();
    EXPECT_EQ(worldtest::HistoryKinds(world.Data()), std::vector<int>{20});
}

TEST(MineralsTest, TouchesAskForTheAchievementFromFiftyThousandUntilItIsGranted) {
    GatherWorld w({100});
    TestWorld& world = w.world;
    // The touches are numbers 49999 to 50002. The first asks for nothing, the next two both ask,
    // and the last does not because the achievement is marked as granted by then.
    world.Data().m_dTouchCount = 49998;
    world.ForgetAchievement();
    world.Gm().TouchScreenGetMinerals();
    EXPECT_EQ(world.LastAchievement(), -1);
    for (int touch = 0; touch < 2; ++touch) {
        world.Gm().TouchScreenGetMinerals();
        EXPECT_EQ(world.LastAchievement(), 36);
        // Forgetting the request lets the next pass prove that it asks again.
        world.ForgetAchievement();
    }
    world.Data().m_iAchievement[36] = 1;
    world.Gm().TouchScreenGetMinerals();
    EXPECT_EQ(world.LastAchievement(), -1);
    EXPECT_DOUBLE_EQ(world.Data().m_dTouchCount, 50002);
}

TEST(MineralsTest, TouchesInTheRainWaitTwicePeriodAndLabTwoStopsTheRain) {
    for (const bool hasLab2 : {false, true}) {
        TestWorld::Options options;
        options.prepare = [hasLab2](GameData& data) { data.arLabState[0].state[2] = hasLab2 ? 1 : 0; };
        GatherWorld w({100}, options);
        w.world.Gm().m_fRainTime[0] = 30.0f;
        w.world.Gm().TouchScreenGetMinerals();
        // This holds in both runs: the touch that stops the rain through lab 2 still gets twice
        // m_fMineralSpeedMin.
        EXPECT_FLOAT_EQ(w.world.Gm().m_fMineralSpeedCur, 2 * w.world.Gm().m_fMineralSpeedMin);
        EXPECT_EQ(w.world.Gm().m_fRainTime[0] == 0.0f, hasLab2);
        EXPECT_EQ(w.world.Gm().isTouchRain, hasLab2);
    }
}

TEST(MineralsTest, WorkerSpeedIsTheProductOfItsFactorsAndTheTouchBoostEndsAfterTwoSeconds) {
    GatherWorld w({100});
    // What the workers walk at.
    const auto speed = [&w] { return w.world.Gm().workerGrpManager->workerManger[0]->m_fDelaySpeed; };
    w.world.Gm().TouchScreenGetMinerals();
    w.world.Gm().SetWorkerSpeedFast2();
    // Two factors of 1.5 multiply to 2.25. When the touch boost ends, the other 1.5 remains until
    // SetWorkerSpeedFastEnd brings the speed back to 1.
    EXPECT_FLOAT_EQ(speed(), 2.25f);
    w.world.Step(119); // just under two seconds at 1/60
    EXPECT_FLOAT_EQ(speed(), 2.25f);
    // That makes 121 frames, just over two seconds.
    w.world.Step(2);
    EXPECT_FLOAT_EQ(speed(), 1.5f);
    w.world.Gm().SetWorkerSpeedFastEnd();
    EXPECT_FLOAT_EQ(speed(), 1.0f);
}

} // namespace
