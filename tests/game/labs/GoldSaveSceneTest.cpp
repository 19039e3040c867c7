#include <gtest/gtest.h>

#include <chrono>

#include "game/data/GameDataManager.h"
#include "game/world/GameManager.h"
#include "platform/core/DateTimeText.h"
#include "support/TestWorld.h"

// The gold save played through its button over the fixture tables: lab 1's maximum at
// level 1 is 1000 gold.
namespace {

using namespace std::chrono;

const std::string BUTTON = "HUD/lab1GoldSave";
const std::string COINS = "HUD/lab1GoldSaveGetAni";

// A game with lab 1 owned whose stamp is `away` old when the world starts.
TestWorld::Options Away(seconds away, int state = 0) {
    TestWorld::Options options;
    options.prepare = [away, state](GameData& data) {
        data.arLabState[0].state[1] = 1;
        data.m_iLab1GoldSaveState = state;
        data.m_iTutorial = 1; // done, so nothing covers the main screen
        data.m_sTimeLab1 = DateTimeText::Format(*DateTimeText::Parse("12/23/2026 06:00:00") - away);
    };
    return options;
}

TEST(GoldSaveSceneTest, AnHourAwayOffersTwentyFourPercentAndTheCollectPaysIt) {
    TestWorld world(Away(hours(1)));
    world.Step(1);
    EXPECT_TRUE(world.IsShown(BUTTON));
    EXPECT_EQ(world.Data().m_iLab1GoldSaveState, 1);
    const std::string stamp = *world.Data().m_sTimeLab1;
    world.Step(5);
    EXPECT_EQ(*world.Data().m_sTimeLab1, stamp); // frozen while offered
    world.Tap(BUTTON);
    EXPECT_FALSE(world.IsShown(BUTTON));
    EXPECT_TRUE(world.IsShown(COINS));
    EXPECT_DOUBLE_EQ(world.Data().m_dUserGold, 0);
    world.Step(120); // the collect animation ends and pays
    EXPECT_FALSE(world.IsShown(COINS));
    EXPECT_DOUBLE_EQ(world.Data().m_dUserGold, 240);
    EXPECT_EQ(world.TextOf("Messages/alarmPopup/textAlarm"), "Text 11");
    EXPECT_EQ(world.Data().m_iLab1GoldSaveState, 0);
    world.Step(1);
    EXPECT_NE(*world.Data().m_sTimeLab1, stamp); // accruing again
}

TEST(GoldSaveSceneTest, NineMinutesAwayOffersNothing) {
    TestWorld world(Away(minutes(9) + seconds(59)));
    world.Step(1);
    EXPECT_FALSE(world.IsShown(BUTTON));
    EXPECT_EQ(world.Data().m_iLab1GoldSaveState, 0);
}

TEST(GoldSaveSceneTest, AnOfferThatCannotBeMadeAgainLetsTheStampRunOn) {
    // Left offered by an earlier run, while the clock now stands before the stamp.
    TestWorld world(Away(-hours(2), 1));
    world.Step(1);
    EXPECT_FALSE(world.IsShown(BUTTON));
    EXPECT_EQ(world.Data().m_iLab1GoldSaveState, 0);
    world.Step(1);
    const sys_seconds stamp = *DateTimeText::Parse(*world.Data().m_sTimeLab1);
    EXPECT_LT(stamp, *DateTimeText::Parse("12/23/2026 06:01:00"));
}

TEST(GoldSaveSceneTest, ARestartAnHourLaterCollectsTheTimeAway) {
    TestWorld world(Away(seconds(0)));
    world.Step(2);
    EXPECT_FALSE(world.IsShown(BUTTON));
    world.Owner().Save();
    world.services.clock.Advance(hours(1));
    world.Restart();
    world.Step(1);
    ASSERT_TRUE(world.IsShown(BUTTON));
    world.Tap(BUTTON);
    world.Step(120);
    EXPECT_DOUBLE_EQ(world.Data().m_dUserGold, 240);
}

} // namespace
