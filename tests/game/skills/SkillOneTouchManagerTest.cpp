/*
 * Plays the one-touch skill in a whole test world and checks its prices, its popup, its countdown
 * and the taps it makes. A test builds a TestWorld from Level, which writes the skill level and
 * stars into the save data, and steps a frame before it uses the HUD or the manager. Runs start
 * through OneSkillAplye or OneSkillAplyeAdFail on the shared manager instance, and Ticks then
 * moves the countdown by whole steps. Results are read back from the scene texts, the manager's
 * fields and the touch count in the save data.
 */
#include <gtest/gtest.h>

#include "game/skills/SkillOneTouchManager.h"
#include "game/state/GameData.h"
#include "game/world/GameManager.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Image.h"
#include "support/TestWorld.h"

namespace {

constexpr const char* ALARM = "Messages/alarmPopup/textAlarm";
constexpr const char* POPUP = "Popups/popups[8]";
constexpr const char* COUNTDOWN = "HUD/Button_OneTouch/textTime";
const platform::Vector2 GROUND{640, 420};

// Dereferences the instance pointer unchecked, so call it once a world has been built and stepped.
SkillOneTouchManager& OneTouch() {
    return *SkillOneTouchManager::instance;
}

TestWorld::Options Level(int level, double stars = 0) {
    TestWorld::Options options;
    // Captures by copy, because the lambda outlives this call inside the returned options.
    options.prepare = [=](GameData& data) {
        data.m_iOneSkillLevel = level;
        data.m_dUserStar = stars;
    };
    return options;
}

// Steps `count` steps of the countdown: a step comes once a second of frame time has added
// up, which at 60 frames a second is every 61st frame.
void Ticks(TestWorld& world, int count) {
    world.Step(61 * count);
}

// Touch gatherings made so far.
double Taps(const TestWorld& world) {
    return world.Data().m_dTouchCount;
}

} // namespace

// A value is the sum of a geometric series with one term per level, cut to a whole number by the
// cast. For level 3 the seconds are 60 + 60.06 + 60.12 = 180.18, read as 180, and the price is 3 +
// 3.15 + 3.31 = 9.46, read as 9.
TEST(SkillOneTouchManagerTest, RunningTimesAndPricesFollowTheirSeries) {
    struct Case {
        int level;
        int seconds;
        int price; // of this level, bought from the one below
    };
    for (const Case c :
         {Case{1, 60, 0}, Case{2, 120, 6}, Case{3, 180, 9}, Case{10, 602, 37}, Case{50, 3074, 628}}) {
        EXPECT_EQ(int(SkillOneTouchManager::GetValue(c.level, 60.0f, 1.001f)), c.seconds) << c.level;
        if (c.level > 1) {
            EXPECT_EQ(int(SkillOneTouchManager::GetValue(c.level, 3.0f, 1.05f)), c.price) << c.level;
        }
    }
    // Level 0 gives the first term, as level 1 does, and not an empty sum of 0.
    EXPECT_EQ(SkillOneTouchManager::GetValue(0, 60.0f, 1.001f),
              SkillOneTouchManager::GetValue(1, 60.0f, 1.001f));
}

TEST(SkillOneTouchManagerTest, TheHudIconOpensThePopupWhichUpgradesForStars) {
    // Six stars are exactly the price of level 2, so the first upgrade leaves 0 and the second, at
    // 9, has to be refused with the level unchanged.
    TestWorld world(Level(1, 6));
    world.Step();
    world.Tap("HUD/Button_OneTouch");
    ASSERT_TRUE(world.IsShown(POPUP));
    EXPECT_EQ(world.TextOf(POPUP + std::string("/title")), "Text 169");
    EXPECT_EQ(world.TextOf(POPUP + std::string("/textInfo")), "Text 170 60");
    EXPECT_EQ(world.TextOf(POPUP + std::string("/Button_Upgrade/textBtn2")), "Text 173 60 120");
    EXPECT_EQ(world.TextOf(POPUP + std::string("/Button_Upgrade/price/textStar")), "- 6");

    world.Tap(POPUP + std::string("/Button_Upgrade"));
    EXPECT_EQ(world.TextOf(ALARM), "Text 174");
    EXPECT_EQ(world.Data().m_iOneSkillLevel, 2);
    EXPECT_DOUBLE_EQ(world.Data().m_dUserStar, 0);
    EXPECT_EQ(world.TextOf(POPUP + std::string("/Button_Upgrade/price/textStar")), "- 9");
    world.Tap(POPUP + std::string("/Button_Upgrade"));
    EXPECT_EQ(world.TextOf(ALARM), "Text 7");
    EXPECT_EQ(world.Data().m_iOneSkillLevel, 2);
    world.Restart();
    EXPECT_EQ(world.Data().m_iOneSkillLevel, 2) << "the upgrade is saved";
}

TEST(SkillOneTouchManagerTest, TheTopLevelShowsNoPriceAndRefusesMore) {
    // By the same series a level 51 would cost 662 stars, so with 1000 in hand the refusal can
    // come from the level alone.
    TestWorld world(Level(50, 1000));
    world.Step();
    world.Gm().ShowPopup("touchskill");
    EXPECT_EQ(world.TextOf(POPUP + std::string("/Button_Upgrade/textBtn2")), "Text 19");
    EXPECT_FALSE(world.IsShown(POPUP + std::string("/Button_Upgrade/price")));
    world.Tap(POPUP + std::string("/Button_Upgrade"));
    EXPECT_EQ(world.TextOf(ALARM), "Text 19");
    EXPECT_DOUBLE_EQ(world.Data().m_dUserStar, 1000);
}

TEST(SkillOneTouchManagerTest, ALevelOneRunCountsDownThroughSixtyAndEndsAfterSixtyOneSeconds) {
    TestWorld world(Level(1));
    world.Step();
    world.Gm().ShowPopup("touchskill");
    OneTouch().OneSkillAplye();
    EXPECT_FALSE(world.IsShown(POPUP));
    EXPECT_EQ(world.TextOf(COUNTDOWN), "01:00");
    EXPECT_FALSE(OneTouch().animStar->enabled);
    // The first step writes the 60 as plain seconds, so the label goes from 01:00 to 00:60 before
    // it falls. The numbers 60 down to 1 take 60 steps and the run ends on the 61st, after 61 * 61
    // = 3721 frames.
    Ticks(world, 1);
    EXPECT_EQ(world.TextOf(COUNTDOWN), "00:60");
    Ticks(world, 1);
    EXPECT_EQ(world.TextOf(COUNTDOWN), "00:59");
    Ticks(world, 58);
    EXPECT_EQ(world.TextOf(COUNTDOWN), "00:01");
    // The icon is empty one step before the run ends, so an empty icon does not yet mean that the
    // skill is off.
    EXPECT_NEAR(OneTouch().imageIcon->fillAmount, 0.0f, 1e-6) << "empty after 60 steps";
    EXPECT_TRUE(OneTouch().isUseSkill);
    Ticks(world, 1);
    EXPECT_FALSE(OneTouch().isUseSkill);
    EXPECT_FALSE(world.IsShown(COUNTDOWN));
    EXPECT_FLOAT_EQ(OneTouch().imageIcon->fillAmount, 1.0f);
    EXPECT_TRUE(OneTouch().animStar->enabled);
}

TEST(SkillOneTouchManagerTest, TheShortRunLastsTenSeconds) {
    TestWorld world(Level(30));
    world.Step();
    // The series would give level 30 far more time, so this run does not depend on the level. It
    // has no extra step either: nine steps lead from 00:10 to 00:01 and the tenth ends it.
    OneTouch().OneSkillAplyeAdFail();
    EXPECT_EQ(world.TextOf(COUNTDOWN), "00:10");
    Ticks(world, 9);
    EXPECT_EQ(world.TextOf(COUNTDOWN), "00:01");
    Ticks(world, 1);
    EXPECT_FALSE(OneTouch().isUseSkill);
}

TEST(SkillOneTouchManagerTest, AHeldFingerTapsEveryFewFramesAndABriefOneAtMostOnce) {
    TestWorld world(Level(1));
    world.Step();
    OneTouch().OneSkillAplye();
    world.Step();
    // Read before the press, so that a tap made by the press itself is counted too.
    double before = Taps(world);
    world.Press(GROUND);
    int frames = 1;
    double last = Taps(world);
    for (; frames < 60; ++frames) {
        world.Step();
        EXPECT_LE(Taps(world) - last, 1.0) << "at most one extra tap a frame";
        last = Taps(world);
    }
    const double held = Taps(world) - before;
    // 15 to 20 taps in about 60 frames means one every three to four frames.
    EXPECT_GE(held, 15);
    EXPECT_LE(held, 20);
    world.Release(GROUND);
    world.Step(30);

    before = Taps(world);
    world.Press(GROUND);
    world.Release(GROUND);
    world.Step(30);
    // The release over the ground is the ordinary tap; the skill adds at most one.
    EXPECT_LE(Taps(world) - before, 2);
}

TEST(SkillOneTouchManagerTest, AFingerHeldAcrossTheEndOfARunDoesNotTapInTheNext) {
    TestWorld world(Level(1));
    world.Step();
    OneTouch().OneSkillAplyeAdFail();
    // The finger stays down through all ten steps and is still down when the second run starts. If
    // the hold carried over, the 60 frames below would bring at least 15 taps.
    world.Press(GROUND);
    Ticks(world, 10);
    ASSERT_FALSE(OneTouch().isUseSkill);
    OneTouch().OneSkillAplyeAdFail();
    const double before = Taps(world);
    world.Step(60);
    EXPECT_EQ(Taps(world), before);
}

TEST(SkillOneTouchManagerTest, ASavedLevelOutsideOneToFiftyIsMended) {
    for (const auto& [saved, loaded, info] :
         {std::tuple{2000000000, 50, "Text 170 3074"}, {-4, 1, "Text 170 60"}}) {
        TestWorld world(Level(saved));
        // The restart sends the stored level through loading, where it is brought to the nearer
        // bound. The popup's text must follow the mended level even though the popup has not been
        // opened.
        world.Restart();
        EXPECT_EQ(world.Data().m_iOneSkillLevel, loaded) << saved;
        world.Step();
        EXPECT_EQ(world.TextOf(POPUP + std::string("/textInfo")), info) << saved;
    }
}
