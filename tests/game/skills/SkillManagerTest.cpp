/*
 * Checks the three timed skills tied to labs 7, 8 and 9. Each goes from ready (0) to running (1)
 * to recharging (2) and back to ready, and the lab's level sets how long it runs. The times are
 * kept as text in the game data and compared with the clock every frame, so a test can move a
 * skill on by stepping frames, shifting the clock or writing the data itself. State, countdown
 * text, icon fill and speed factors are then read back after a frame.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "game/data/GameDataManager.h"
#include "game/skills/SkillManager.h"
#include "game/state/GameData.h"
#include "game/world/GameManager.h"
#include "platform/core/DateTimeText.h"
#include "platform/scene/Image.h"
#include "platform/scene/Text.h"
#include "support/TestWorld.h"

using namespace std::chrono;

namespace {

constexpr const char* ALARM = "Messages/alarmPopup/textAlarm";
constexpr const char* GOLD = "HUD/Skills/Button_SkillGold";
constexpr const char* GOLD_TIME = "HUD/Skills/textGoldTime";
constexpr const char* AUTO_TIME = "HUD/Skills/textAutoTime";

// The fixture's research rows give labs 7, 8 and 9 60, 90 and 600 seconds per level.
TestWorld::Options Labs(int lab7, int lab8, int lab9, double stars = 0) {
    TestWorld::Options options;
    // The levels are captured by copy because this runs later, when the world prepares its data.
    options.prepare = [=](GameData& data) {
        data.arLabState[0].state[7] = lab7;
        data.arLabState[0].state[8] = lab8;
        data.arLabState[0].state[9] = lab9;
        data.m_dUserStar = stars;
    };
    return options;
}

// Steps whole seconds of game time (and of the clock) at 60 frames a second.
void Seconds(TestWorld& world, int seconds) {
    world.Step(seconds * 60);
}

// Looked up on each call, so it follows the world in use after a restart or when a test makes
// another world.
SkillManager& Skills() {
    return *SkillManager::instance;
}

} // namespace

TEST(SkillManagerTest, TheDrillSkillDoublesForItsTimeThenRechargesFiveMinutes) {
    TestWorld world(Labs(3, 0, 0));
    world.Step();
    EXPECT_EQ(world.TextOf("HUD/Skills/textGoldStar"), "-5");
    EXPECT_EQ(world.TextOf(GOLD + std::string("/textCharging[0]")), "Text 79");
    EXPECT_FLOAT_EQ(Skills().imageIconGold->fillAmount, 1.0f);
    // The tap itself sets the state and doubles the factor; only the countdown needs another
    // frame.
    world.Tap(GOLD);
    EXPECT_EQ(world.TextOf(ALARM), "Text 142");
    EXPECT_EQ(world.Data().m_iUseStateLab7, 1);
    EXPECT_FLOAT_EQ(Skills().m_fDrillSpeed, 2.0f);
    world.Step();
    // Level 3 of 60 seconds: 180 seconds, its parts truncated.
    EXPECT_EQ(world.TextOf(GOLD_TIME), "02:59");
    // The icon uses the same truncated seconds as the text: one frame in, 179.98 seconds are left
    // and count as 179.
    EXPECT_NEAR(Skills().imageIconGold->fillAmount, 179.0f / 180.0f, 1e-6);
    EXPECT_FALSE(world.IsShown(GOLD + std::string("/imageIconGold2")));

    Seconds(world, 177);
    EXPECT_EQ(world.Data().m_iUseStateLab7, 1);
    EXPECT_FLOAT_EQ(Skills().m_fDrillSpeed, 2.0f);
    // A little over 179 of the 180 seconds have now passed. What is left is truncated to 0, which
    // ends the skill.
    Seconds(world, 2);
    EXPECT_EQ(world.Data().m_iUseStateLab7, 2);
    EXPECT_FLOAT_EQ(Skills().m_fDrillSpeed, 1.0f);
    EXPECT_TRUE(world.IsShown("HUD/Skills/textGoldStar"));
    EXPECT_TRUE(Skills().imageSkillGoldStar->enabled);
    world.Step();
    EXPECT_TRUE(world.IsShown(GOLD + std::string("/textCharging[0]")));
    EXPECT_EQ(world.TextOf(GOLD_TIME), "05:00");
    EXPECT_EQ(Skills().textGoldTime->GetColor(), Skills().mColor);

    // The five minutes of recharge. The state is ready again first, and the texts are checked one
    // frame later.
    Seconds(world, 300);
    EXPECT_EQ(world.Data().m_iUseStateLab7, 0);
    world.Step();
    EXPECT_FALSE(world.IsShown(GOLD_TIME));
    EXPECT_FALSE(world.IsShown("HUD/Skills/textGoldStar"));
    EXPECT_FLOAT_EQ(Skills().imageIconGold->fillAmount, 1.0f);
}

TEST(SkillManagerTest, TheReadyMarkBlinksOnceASecond) {
    TestWorld world(Labs(1, 0, 0));
    int shownFrames = 0;
    for (int frame = 0; frame < 120; ++frame) {
        world.Step();
        shownFrames += world.IsShown(GOLD + std::string("/imageIconGold2")) ? 1 : 0;
    }
    // Two seconds with the mark shown for half of each give 60 of 120 frames; the margin allows
    // for frames at the edges.
    EXPECT_NEAR(shownFrames, 60, 3);
}

TEST(SkillManagerTest, EachButtonNeedsItsLab) {
    TestWorld world(Labs(0, 0, 0));
    world.Step();
    // Level 0 means the lab is not bought: each button names its own missing lab, no skill starts
    // and the icon stays empty.
    for (const auto& [button, alarm] :
         {std::pair{"Gold", "Text 177"}, {"Auto", "Text 178"}, {"Speed", "Text 179"}}) {
        world.Tap(std::string("HUD/Skills/Button_Skill") + button);
        EXPECT_EQ(world.TextOf(ALARM), alarm);
    }
    EXPECT_EQ(world.Data().m_iUseStateLab7 + world.Data().m_iUseStateLab8 + world.Data().m_iUseStateLab9, 0);
    EXPECT_FALSE(world.IsShown(GOLD_TIME));
    EXPECT_FLOAT_EQ(Skills().imageIconGold->fillAmount, 0.0f);
}

TEST(SkillManagerTest, SkippingARechargeNeedsMoreThanFiveStars) {
    // The price is 5 stars but exactly 5 is refused; 5.5 passes and leaves 0.5.
    for (const auto& [stars, isSkipped, left] :
         {std::tuple{5.0, false, 5.0}, {5.5, true, 0.5}, {20.0, true, 15.0}}) {
        TestWorld world(Labs(0, 0, 1, stars));
        // The recharge is written by hand with an hour to go, so it cannot run out before the tap.
        world.Data().m_iUseStateLab9 = 2;
        world.Data().m_sTimeLabDelay9 = DateTimeText::Format(world.services.clock.UtcNow() + hours{1});
        world.Step();
        world.Tap("HUD/Skills/Button_SkillSpeed");
        EXPECT_EQ(world.TextOf(ALARM), isSkipped ? "Text 100" : "Text 7") << stars;
        // A refused skip must leave the recharge as it was.
        EXPECT_EQ(world.Data().m_iUseStateLab9, isSkipped ? 0 : 2) << stars;
        EXPECT_DOUBLE_EQ(world.Data().m_dUserStar, left) << stars;
    }
}

TEST(SkillManagerTest, GatheringSpeedsTheWorkersUpWhileItRunsAndBackAfter) {
    TestWorld world(Labs(0, 1, 0));
    world.Step();
    world.Tap("HUD/Skills/Button_SkillAuto");
    EXPECT_EQ(world.TextOf(ALARM), "Text 143");
    EXPECT_FLOAT_EQ(Skills().m_fAutoSpeed, 2.0f);
    // The workers get their own factor of 1.5, apart from the skill's 2. Both must be back at 1
    // when the skill ends.
    EXPECT_FLOAT_EQ(world.Gm().m_fWorkerSpeedPlus2, 1.5f);
    // Level 1 of lab 8 lasts 90 seconds, so this lands just inside the recharge.
    Seconds(world, 91);
    EXPECT_EQ(world.Data().m_iUseStateLab8, 2);
    EXPECT_FLOAT_EQ(Skills().m_fAutoSpeed, 1.0f);
    EXPECT_FLOAT_EQ(world.Gm().m_fWorkerSpeedPlus2, 1.0f);
}

TEST(SkillManagerTest, ARunningSkillIsWhereTheClockSaysAfterARestart) {
    TestWorld world(Labs(0, 1, 0));
    world.Step();
    world.Tap("HUD/Skills/Button_SkillAuto");
    Seconds(world, 30);
    world.Restart();
    world.Step();
    EXPECT_EQ(world.Data().m_iUseStateLab8, 1);
    // 30 of 90 seconds were used before the restart; one more frame makes the remaining 60 show as
    // 59.
    EXPECT_EQ(world.TextOf(AUTO_TIME), "00:59");
    EXPECT_FLOAT_EQ(Skills().m_fAutoSpeed, 2.0f);
    EXPECT_FALSE(world.IsShown("HUD/Skills/textAutoStar")) << "no skip offer while it runs";

    // Closed past both its end and its recharge: one change a frame.
    world.Restart();
    // The clock moves with no frames between, far past 90 seconds plus five minutes. The skill
    // still passes through recharging, one state for each frame.
    world.services.clock.Advance(minutes{20});
    world.Step();
    EXPECT_EQ(world.Data().m_iUseStateLab8, 2);
    EXPECT_TRUE(world.IsShown("HUD/Skills/textAutoStar")) << "the skip offer";
    world.Step();
    EXPECT_EQ(world.Data().m_iUseStateLab8, 0);
    world.Step();
    EXPECT_FLOAT_EQ(Skills().imageIconAuto->fillAmount, 1.0f);
    EXPECT_FLOAT_EQ(Skills().m_fAutoSpeed, 1.0f);
}

TEST(SkillManagerTest, TheClockSetAYearAheadEndsASkillAndAYearBackKeepsItRunning) {
    {
        TestWorld ahead(Labs(1, 0, 0));
        ahead.Step();
        ahead.Tap(GOLD);
        ahead.services.clock.Advance(days{365});
        ahead.Step();
        EXPECT_EQ(ahead.Data().m_iUseStateLab7, 2);
        ahead.Step();
        EXPECT_EQ(ahead.Data().m_iUseStateLab7, 0);
    }
    TestWorld back(Labs(1, 0, 0));
    back.Step();
    back.Tap(GOLD);
    // Turning the clock back adds a year to the time left, so the days must count when deciding
    // whether the skill has ended.
    back.services.clock.Advance(-days{365});
    back.Step();
    // Whole days are left: the skill runs on (the days are not shown).
    EXPECT_EQ(back.Data().m_iUseStateLab7, 1);
    EXPECT_FLOAT_EQ(Skills().m_fDrillSpeed, 2.0f);
    EXPECT_EQ(back.TextOf(GOLD_TIME), "00:59");
}

TEST(SkillManagerTest, AStoredTimeThatIsNotATimeCountsAsReached) {
    TestWorld world(Labs(1, 0, 0));
    world.Data().m_iUseStateLab7 = 1;
    // Unreadable text for the end and no value at all for the recharge: both count as past, so the
    // skill cannot get stuck in either state.
    world.Data().m_sTimeLab7 = "soon";
    world.Data().m_sTimeLabDelay7.reset();
    world.Step();
    EXPECT_EQ(world.Data().m_iUseStateLab7, 2);
    world.Step();
    EXPECT_EQ(world.Data().m_iUseStateLab7, 0);
}

TEST(SkillManagerTest, AnHourAndMoreShowsAsMinutes) {
    TestWorld world(Labs(0, 0, 7));
    world.Step();
    // Written without a tap, so the doubled cargo size checked below comes from the stored state
    // and not from the button.
    world.Data().m_iUseStateLab9 = 1;
    world.Data().m_sTimeLab9 =
        DateTimeText::Format(world.services.clock.UtcNow() + hours{1} + minutes{2} + seconds{6});
    world.Step();
    // One hour is added to the minutes, 60 + 2, and the frame that has passed turns 6 seconds into
    // 5.
    EXPECT_EQ(world.TextOf("HUD/Skills/textSpeedTime"), "62:05");
    EXPECT_FLOAT_EQ(Skills().m_fCargoSize, 2.0f);
}
