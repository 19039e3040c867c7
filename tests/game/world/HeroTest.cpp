/*
 * Checks the hero that walks through the world and the one that comes with the credits: when they
 * appear, how the walking one moves and counts taps, and what each pays. Chance is scripted, since
 * each Push queues a roll and the game draws them in that order, so the pushes must follow the
 * order of the game's own draws. Rewards are checked in the stock, stars or gold and also in the
 * history entry that reports them.
 */
#include <gtest/gtest.h>

#include "EventsWorld.h"
#include "game/state/GameData.h"
#include "game/world/GameManager.h"
#include "game/world/HeroManager.h"
#include "game/world/WorldFixture.h"
#include "platform/scene/SceneObject.h"

namespace {

// Brings the hero on at the 1500th touch; the touch count then moves on so it comes once.
void Appear(EventsWorld& w) {
    w.Data().m_dTouchCount = 1500;
    w.services.random.Push(79); // the 80 % chance
    w.services.random.Push(1);  // from the left edge
    w.services.random.Push(-9); // its height, the lowest
    w.Frame();
    w.Data().m_dTouchCount = 1501;
    // It takes its place as it is first shown.
    w.Frame();
}

TEST(HeroTest, ComesAtEvery1500thTouchWithAnEightyPercentChance) {
    // 79 still brings the hero and 80 does not. The last two rows carry the lucky roll 0, so there
    // it is the touch count that refuses: 1499 is no multiple of 1500, and 0 is one but must not
    // count.
    for (const auto& [touches, roll, comes] :
         {std::tuple{1500.0, 79, true}, std::tuple{3000.0, 0, true}, std::tuple{1500.0, 80, false},
          std::tuple{1499.0, 0, false}, std::tuple{0.0, 0, false}}) {
        EventsWorld w;
        w.Data().m_dTouchCount = touches;
        w.services.random.Push(roll);
        w.Frame();
        EXPECT_EQ(w.IsShown("World/hero"), comes) << touches << " " << roll;
        EXPECT_EQ(w.Gm().m_fHeroTime > 9.0f, comes);
    }
}

TEST(HeroTest, WalksInFromItsEdgeAndTurnsAtTheOther) {
    EventsWorld w(0.5f);
    Appear(w);
    const HeroManager& hero = *w.Gm().heroManager;
    EXPECT_FALSE(hero.isLeft);
    // It starts beyond the left edge and walks right, so isLeft is false; the rolled height of -9
    // puts it at MIN_Y.
    EXPECT_LT(hero.trf->localPosition.x, -6.0f);
    EXPECT_FLOAT_EQ(hero.trf->localPosition.y, HeroManager::MIN_Y);
    // The hero's time is stretched so that it does not leave before it has reached the far edge.
    w.Gm().m_fHeroTime = 100.0f;
    w.Run(10.5f);
    EXPECT_TRUE(hero.isLeft);
    // The picture is mirrored through the x scale, which has to change together with isLeft.
    EXPECT_FLOAT_EQ(hero.trf->localScale.x, -1.0f);
}

// One row of the reward table: the roll picks the kind of reward and the taps set its size. In the
// rows 0 to 9 gives minerals, 10 to 69 gold and 70 to 99 stars.
struct RewardCase {
    int roll;
    int taps;
    int minerals;
    int stars;
    int goldDivisor; // 0: no gold
};

class HeroRewardTest : public ::testing::TestWithParam<RewardCase> {};

TEST_P(HeroRewardTest, PaysByTheNumberOfTaps) {
    const RewardCase c = GetParam();
    EventsWorld w(0.1f);
    GameManager& gm = w.Gm();
    // The depth is the base of the gold: 40 / 2 * 300 * 10 = 60000. Taps beyond 300 add nothing,
    // so 301 taps pay the same.
    gm.m_fKMeter = 40;
    w.ShowQuests({{7, 10}});
    Appear(w);
    // Standing still, it draws no new height at the edges.
    gm.heroManager->speed = 0;
    // The taps are made without a frame in between, so even 301 of them use up none of the hero's
    // time.
    for (int i = 0; i < c.taps; ++i) {
        gm.SetHeroTouch();
    }
    EXPECT_EQ(gm.m_iHeroTouchCount, c.taps);
    // The first roll picks the kind of reward and the second is the divisor of the gold, so their
    // order matters.
    w.services.random.Push(c.roll);
    w.services.random.Push(c.goldDivisor);
    // The reward comes when the hero leaves, and this run outlasts its walk.
    w.Run(11.5f);
    EXPECT_FALSE(w.IsShown("World/hero"));
    EXPECT_EQ(w.Data().arMineralState[0].state[17], c.minerals);
    EXPECT_DOUBLE_EQ(w.Data().m_dUserStar, c.stars);
    const float gold =
        c.goldDivisor ? 40.0f / c.goldDivisor * static_cast<float>(std::min(c.taps, 300) * 10) : 0;
    EXPECT_DOUBLE_EQ(w.Data().m_dUserGold, gold);
    EXPECT_EQ(w.Data().m_iAchievement[27], 1);
    EXPECT_DOUBLE_EQ(w.Data().arQuestState[7].state[1], 1.0);
    // This is an ASSERT because the next line reads entry 0, which must exist.
    ASSERT_EQ(worldtest::HistoryKinds(w.Data()), std::vector<int>{8});
    const GameHistoryData& entry = w.Data().arLabHistoryData[0];
    // The icon tells the kinds apart in the history: 17 is the mineral paid, -2 stands for stars
    // and -1 for gold.
    if (c.minerals > 0) {
        EXPECT_EQ(entry.m_iMineralIcon, 17);
        EXPECT_EQ(worldtest::RewardAmount(entry), std::to_string(c.minerals));
    } else if (c.stars > 0) {
        EXPECT_EQ(entry.m_iMineralIcon, -2);
        EXPECT_EQ(worldtest::RewardAmount(entry), std::to_string(c.stars));
    } else {
        EXPECT_EQ(entry.m_iMineralIcon, -1);
        EXPECT_EQ(worldtest::RewardAmount(entry), w.numbers.GetNumber(gold, true));
    }
    EXPECT_TRUE(w.IsSaved());
}

// The rows sit on the edges of the ranges. Minerals and stars fit one for each started 20 taps:
// 100 taps give 5 and 101 give 6, 20 give 1 and 21 give 2.
INSTANTIATE_TEST_SUITE_P(Cases, HeroRewardTest,
                         ::testing::Values(RewardCase{0, 10, 1, 0, 0}, RewardCase{9, 100, 5, 0, 0},
                                           RewardCase{5, 101, 6, 0, 0}, RewardCase{10, 300, 0, 0, 2},
                                           RewardCase{69, 301, 0, 0, 2}, RewardCase{70, 20, 0, 1, 0},
                                           RewardCase{99, 21, 0, 2, 0}, RewardCase{80, 51, 0, 3, 0}));

TEST(HeroTest, AHeroWithoutTapsLeavesWithNothing) {
    EventsWorld w(0.1f);
    Appear(w);
    // A roll of 50 would mean gold, so it is the missing taps that leave the player without a
    // reward.
    w.services.random.Push(50);
    w.Run(11.5f);
    EXPECT_FALSE(w.IsShown("World/hero"));
    EXPECT_EQ(w.Alarm(), "");
    EXPECT_FALSE(w.IsSaved());
    EXPECT_EQ(w.Data().m_iAchievement[27], 0);
    EXPECT_TRUE(w.Data().arLabHistoryData.empty());
}

TEST(HeroTest, TapsCountOnlyWhileItWalksAndTurnItEveryFifty) {
    EventsWorld w;
    GameManager& gm = w.Gm();
    Appear(w);
    // The first tap goes through the object to prove that it is wired to the counter; the other 49
    // call the counter directly and bring it to the turn at 50.
    w.Tap(w.Find("World/hero"));
    EXPECT_EQ(gm.m_iHeroTouchCount, 1);
    const bool wasLeft = gm.heroManager->isLeft;
    for (int i = 1; i < 50; ++i) {
        gm.SetHeroTouch();
    }
    EXPECT_NE(gm.heroManager->isLeft, wasLeft);
    // Once the hero is leaving, a further touch must not raise the count above 50.
    gm.heroManager->SetState(HeroManager::STATE_LEAVE);
    gm.SetHeroTouch();
    EXPECT_EQ(gm.m_iHeroTouchCount, 50);
}

// Opens the credits on a roll that brings the hero along.
void ShowCreditsHero(EventsWorld& w) {
    // A roll of 29 brings the hero along, while 30, used further down, opens the credits without
    // it.
    w.services.random.Push(29);
    w.Gm().OnClickGameSetting(GameManager::SETTING_CREDITS);
}

TEST(HeroTest, TheCreditsHeroPaysGoldOnceWhenTapped) {
    EventsWorld w;
    GameManager& gm = w.Gm();
    gm.m_fKMeter = 30;
    ShowCreditsHero(w);
    ASSERT_TRUE(w.IsShown("Popups/heroUI"));
    // This roll is the divisor of the gold: 30 / 3 * 200 = 2000.
    w.services.random.Push(3);
    w.Tap(w.Find("Popups/heroUI"));
    w.Run(1.0f);
    EXPECT_FALSE(w.IsShown("Popups/heroUI"));
    EXPECT_DOUBLE_EQ(w.Data().m_dUserGold, 30.0f / 3 * 200);
    ASSERT_EQ(worldtest::HistoryKinds(w.Data()), std::vector<int>{8});
    EXPECT_EQ(w.Data().arLabHistoryData[0].m_iMineralIcon, -1);
    EXPECT_EQ(w.Data().arLabHistoryData[0].textGold, w.numbers.GetNumber(30.0f / 3 * 200, true));

    w.services.random.Push(30);
    gm.OnClickGameSetting(GameManager::SETTING_CREDITS);
    EXPECT_FALSE(w.IsShown("Popups/heroUI"));
}

TEST(HeroTest, TheCreditsHeroPaysOnlyForATapOfThisShowing) {
    EventsWorld w;
    GameManager& gm = w.Gm();
    gm.m_fKMeter = 30;
    ShowCreditsHero(w);
    w.services.random.Push(3);
    w.Tap(w.Find("Popups/heroUI"));
    w.Tap(w.Find("Popups/heroUI")); // a double tap: the second is left over
    w.Run(1.0f);
    const double paid = w.Data().m_dUserGold;
    EXPECT_DOUBLE_EQ(paid, 30.0f / 3 * 200);

    // The credits are closed first, so that opening them again is a new showing.
    gm.Panel_Credit->SetActive(false);
    ShowCreditsHero(w);
    ASSERT_TRUE(w.IsShown("Popups/heroUI"));
    // The roll is ready in case the leftover tap should pay: that would add another 2000 and break
    // the last check.
    w.services.random.Push(3);
    w.Run(1.0f);
    EXPECT_TRUE(w.IsShown("Popups/heroUI")) << "it waits for a tap";
    EXPECT_DOUBLE_EQ(w.Data().m_dUserGold, paid);
}

} // namespace
