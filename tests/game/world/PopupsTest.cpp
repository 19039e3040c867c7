/*
 * Checks the popups: the store and its two offers, the confirmation in front of a purchase, the
 * alarms and the gifts they carry, and how popups close or are refused. A purchase takes two
 * steps, as the offer's button opens a sub popup and the stars are spent when that one is
 * confirmed. The result is read from the stars, the gold, the alarm text and the history, so a
 * refused purchase must leave stars, gold and history as they were.
 */
#include <gtest/gtest.h>
#include <limits>

#include "game/data/GameDataManager.h"
#include "game/skills/SkillOneTouchManager.h"
#include "game/world/GameManager.h"
#include "game/world/WorldFixture.h"
#include "support/TestWorld.h"

namespace {

// The stars are put in the data before the world starts; the number is captured by value, because
// the lambda runs after this function has returned.
TestWorld::Options WithStars(double stars) {
    TestWorld::Options options;
    options.prepare = [stars](GameData& data) { data.m_dUserStar = stars; };
    return options;
}

TEST(PopupsTest, TheStoreOffersGrowWithTheTotalDepth) {
    TestWorld world;
    world.Step(1);
    // The rig is held still, so the depth stays at 0 and the offers at their base amounts.
    world.Gm().m_fRepairTime = 1000.0f;
    world.Tap("HUD/Menu/Button_Store");
    EXPECT_TRUE(world.IsShown("Popups/popups[6]"));
    EXPECT_NEAR(world.Gm().m_dStoreGold1, 100000.0, 1e-6);
    EXPECT_NEAR(world.Gm().m_dStoreGold2, 300000.0, 1e-6);
    EXPECT_EQ(world.TextOf("Popups/popups[6]/storeOffer[0]/textStoreGold1"), "100.00K");
    // The depth is spread over two planets, because it is the sum that counts.
    world.Data().m_fKMeter[1] = 1.0f;
    world.Data().m_fKMeter[2] = 1.0f;
    world.Gm().ShowPopup("store");
    // This is a sum with a growth of 0.5 % per step: 100000 * (1 + 1.005) = 200500.
    EXPECT_NEAR(world.Gm().m_dStoreGold1, 100000.0 * (1.005 * 1.005 - 1) / 0.005, 1e-6);
}

TEST(PopupsTest, StarsBuyGoldOnlyWhenThereAreEnough) {
    // The first offer costs 50 stars, so 49 is one too few.
    TestWorld world(WithStars(49));
    world.Step(1);
    world.Gm().ShowPopup("store");
    world.ClearSounds();
    world.Tap("Popups/popups[6]/storeOffer[0]/BuyOK_0");
    world.Tap("Messages/subPopups[0]/Button_BuyOK");
    EXPECT_EQ(world.TextOf("Messages/alarmPopup/textAlarm"), "Text 7");
    EXPECT_EQ(world.EffectCount(25), 1);
    EXPECT_DOUBLE_EQ(world.Data().m_dUserStar, 49);
    EXPECT_DOUBLE_EQ(world.Data().m_dUserGold, 0);
    EXPECT_TRUE(world.Data().arLabHistoryData.empty());

    // The second offer costs 100 stars, which leaves 50 of the 150.
    world.Data().m_dUserStar = 150;
    world.Tap("Popups/popups[6]/storeOffer[1]/BuyOK_1");
    world.Tap("Messages/subPopups[0]/Button_BuyOK");
    EXPECT_DOUBLE_EQ(world.Data().m_dUserStar, 50);
    EXPECT_NEAR(world.Data().m_dUserGold, 300000.0, 1e-6);
    EXPECT_EQ(world.TextOf("Messages/alarmPopup/textAlarm"), "Text 4");
    ASSERT_EQ(worldtest::HistoryKinds(world.Data()), std::vector<int>{17});
    EXPECT_EQ(world.Data().arLabHistoryData[0].textGold, "300.00K");
}

TEST(PopupsTest, AnOfferIsBoughtOnlyThroughItsConfirmation) {
    TestWorld world(WithStars(500));
    world.Step(1);
    world.Gm().ShowPopup("store");
    world.Tap("Popups/popups[6]/storeOffer[0]/BuyOK_0");
    EXPECT_TRUE(world.IsShown("Messages/subPopups[0]"));
    // The name remembers which offer the open confirmation is asking about.
    EXPECT_EQ(world.Gm().m_sCurSubPopupName, "BuyOK_0");
    EXPECT_DOUBLE_EQ(world.Data().m_dUserStar, 500) << "the first click only asks";
    world.Tap("Messages/subPopups[0]/Button_BuyCancel");
    EXPECT_FALSE(world.IsShown("Messages/subPopups[0]"));
    EXPECT_DOUBLE_EQ(world.Data().m_dUserStar, 500);

    world.Tap("Popups/popups[6]/storeOffer[0]/BuyOK_0");
    world.Tap("Messages/subPopups[0]/Button_BuyOK");
    EXPECT_FALSE(world.IsShown("Messages/subPopups[0]"));
    EXPECT_DOUBLE_EQ(world.Data().m_dUserStar, 450);
    EXPECT_NEAR(world.Data().m_dUserGold, 100000.0, 1e-6);
    // The button is tapped again after its popup has closed; a second purchase would show as 400
    // stars.
    world.Tap("Messages/subPopups[0]/Button_BuyOK");
    EXPECT_DOUBLE_EQ(world.Data().m_dUserStar, 450) << "a closed confirmation buys nothing";
}

TEST(PopupsTest, PurchaseNamesOtherThanTheTwoOffersDoNothing) {
    TestWorld world(WithStars(500));
    world.Step(1);
    world.Gm().ShowPopup("store");
    // The names are near misses: a wrong or missing number, a wrong start, an extra letter and an
    // empty name. 500 stars would pay for either offer, so it is the name that stops the purchase.
    for (const char* name : {"BuyOK_2", "BuyOK_", "Buy_0", "BuyOK", "BuyOK_1x", ""}) {
        world.Gm().ShowSubPopup(name);
        EXPECT_DOUBLE_EQ(world.Data().m_dUserStar, 500) << name;
    }
}

TEST(PopupsTest, AnAlarmShowsForThreeSecondsAndATapClosesItATenthLater) {
    TestWorld world;
    world.Step(1);
    world.Gm().ShowAlarm(111);
    // 178 frames are just under three seconds, and the three after them make 181, just over.
    world.Step(60 * 3 - 2);
    EXPECT_TRUE(world.IsShown("Messages/alarmPopup"));
    world.Step(3);
    EXPECT_FALSE(world.IsShown("Messages/alarmPopup"));

    world.Gm().ShowAlarm(111);
    world.Tap("Messages/alarmPopup");
    // Six frames at 1/60 s are the tenth of a second that the tap leaves.
    world.Step(6);
    EXPECT_FALSE(world.IsShown("Messages/alarmPopup"));
}

TEST(PopupsTest, AlarmsGrantWhatTheyAnnounce) {
    TestWorld world;
    world.Step(1);
    world.ForgetAchievement();
    // 150 stars ask for no achievement and 50 ask for number 24. Both gifts are paid, which makes
    // 200.
    world.Gm().ShowAlarm9(150);
    EXPECT_EQ(world.LastAchievement(), -1);
    world.Gm().ShowAlarm9(50);
    EXPECT_EQ(world.LastAchievement(), 24);
    EXPECT_EQ(world.TextOf("Messages/alarmPopup/textAlarm"), "Text 9");
    EXPECT_DOUBLE_EQ(world.Data().m_dUserStar, 200);
    world.Gm().ShowAlarm10(4, 7);
    EXPECT_EQ(world.Data().arMineralState[0].state[4], 7);
    // A gift fills a stock up to the int range it is saved in and no further.
    world.Data().arMineralState[0].state[5] = std::numeric_limits<int>::max() - 3;
    world.Gm().ShowAlarm10(5, 7);
    EXPECT_EQ(world.Data().arMineralState[0].state[5], std::numeric_limits<int>::max());
    world.Gm().ShowAlarm11(2500);
    EXPECT_DOUBLE_EQ(world.Data().m_dUserGold, 2500);
}

TEST(PopupsTest, ClosingHidesEveryPanelAndOnlyANamedCloseSounds) {
    TestWorld world;
    world.Step(1);
    world.Gm().ShowPopup("quest");
    // A second popup opens while the first is still up, so closing has to hide both and not just
    // the one named last.
    world.Gm().ShowPopup("gamesetup");
    EXPECT_TRUE(world.IsShown("Popups/popups[4]"));
    world.ClearSounds();
    world.Gm().ClosePopup("");
    EXPECT_TRUE(world.Effects().empty());
    EXPECT_FALSE(world.IsShown("Popups/panel_Popup"));
    EXPECT_FALSE(world.IsShown("Popups/popups[4]"));
    EXPECT_FALSE(world.IsShown("Popups/popups[2]"));
    world.Gm().ShowPopup("quest");
    world.Gm().ClosePopup("quest");
    // Opening the popup plays effect 0 once and closing it by name plays it a second time; the
    // empty name above played nothing.
    EXPECT_EQ(world.EffectCount(0), 2);
    EXPECT_EQ(world.Gm().m_sCurPopupName, "");
}

TEST(PopupsTest, TheTouchSkillPopupIsRefusedWhileTheSkillRuns) {
    TestWorld world;
    world.Step(1);
    // The flag is set directly, which stands for a running skill without starting one.
    SkillOneTouchManager::instance->isUseSkill = true;
    world.Gm().ShowPopup("touchskill");
    EXPECT_EQ(world.Gm().m_sCurPopupName, "");
    EXPECT_FALSE(world.IsShown("Popups/panel_Popup"));
    EXPECT_FALSE(world.IsShown("Popups/popups[8]"));
    // The click is still heard once, although no popup and no panel appear.
    EXPECT_EQ(world.EffectCount(0), 1);
}

} // namespace
