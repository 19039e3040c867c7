/*
 * Drives the free-star buttons of a test world whose desktop adverts are either cards or
 * unavailable. A tap on a star button asks for an advert, the card shows it, and closing or
 * skipping that card decides the reward. The outcome is read from the star count in the game data,
 * the HUD and the alarm text, after enough steps for it to arrive.
 */
#include <gtest/gtest.h>

#include "game/state/GameData.h"
#include "support/TestWorld.h"

namespace {

constexpr const char* CARD = "ServiceViews/AdCard";
constexpr const char* ALARM = "Messages/alarmPopup/textAlarm";

TestWorld::Options Cards() {
    TestWorld::Options options;
    options.ads = platform::DesktopAdvertising::Mode::Cards;
    return options;
}

} // namespace

TEST(AdCardViewTest, ACardWatchedToItsEndAndClosedGivesFiveStars) {
    TestWorld world(Cards());
    world.Step(5);
    EXPECT_FALSE(world.IsShown(CARD));
    world.Tap("HUD/freeStar1");
    world.Step();
    ASSERT_TRUE(world.IsShown(CARD));
    EXPECT_EQ(world.TextOf(std::string(CARD) + "/countdown"), "Text 1460 5");
    EXPECT_TRUE(world.IsShown(std::string(CARD) + "/Button_Skip"));
    EXPECT_FALSE(world.IsShown(std::string(CARD) + "/Button_Close"));
    // The countdown runs on real time: a stopped game does not stop it.
    world.services.time.SetTimeScale(0.0f);
    // The card opens at 5 with Skip shown and Close hidden. After these 300 steps the two have
    // changed places, which is what makes the tap on Close possible.
    world.Step(5 * 60);
    world.services.time.SetTimeScale(1.0f);
    EXPECT_EQ(world.TextOf(std::string(CARD) + "/countdown"), "Text 1462");
    EXPECT_FALSE(world.IsShown(std::string(CARD) + "/Button_Skip"));
    world.Tap(std::string(CARD) + "/Button_Close");
    EXPECT_FALSE(world.IsShown(CARD));
    // The reward is read some frames after the close, so it need not arrive in the same step.
    world.Step(30);
    EXPECT_DOUBLE_EQ(world.Data().m_dUserStar, 5);
    EXPECT_EQ(world.TextOf(ALARM), "Text 9");
}

TEST(AdCardViewTest, ASkippedCardGivesNothingAndTheNetworksCardCountsToo) {
    TestWorld world(Cards());
    world.Step(5);
    world.Tap("HUD/freeStar2");
    world.Step();
    ASSERT_TRUE(world.IsShown(CARD));
    world.Tap(std::string(CARD) + "/Button_Skip");
    EXPECT_FALSE(world.IsShown(CARD));
    world.Step(30);
    EXPECT_DOUBLE_EQ(world.Data().m_dUserStar, 0);
    // The skip uses the offer up: the button is gone although no star was given.
    EXPECT_FALSE(world.IsShown("HUD/freeStar2"));
}

TEST(AdCardViewTest, WithTheCardsTurnedOffNoAdvertIsReady) {
    TestWorld::Options options;
    options.ads = platform::DesktopAdvertising::Mode::Unavailable;
    TestWorld world(options);
    world.Step(5);
    world.Tap("HUD/freeStar1");
    world.Step(30);
    EXPECT_EQ(world.TextOf(ALARM), "Text 122");
    EXPECT_FALSE(world.FindNamed("AdCard")) << "no card is built without the cards";
}
