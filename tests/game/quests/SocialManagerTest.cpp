/*
 * Runs sign-in, achievement reports, scores and the service views against a local platform whose
 * Mode decides how it answers. Answers arrive on a later frame, so the tests step the world
 * between a call and its checks. Most tests begin with two steps: the first frame asks for the
 * sign-in and the second has its answer. Results are read from both sides, the game's
 * m_iAchievement record and the profile the platform keeps.
 */
#include <gtest/gtest.h>

#include "game/quests/AchievementTable.h"
#include "game/quests/SocialManager.h"
#include "game/state/GameData.h"
#include "game/world/GameManager.h"
#include "support/TestWorld.h"

namespace {

using Mode = platform::LocalSocialPlatform::Mode;

constexpr const char* ALARM = "Messages/alarmPopup/textAlarm";
constexpr const char* VIEW = "ServiceViews/socialView";

TestWorld::Options With(Mode mode) {
    TestWorld::Options options;
    options.gameServices = mode;
    return options;
}

// Looks the manager up on each call instead of keeping it, so it needs a world that has already
// set the instance.
SocialManager& Social() {
    return *SocialManager::instance;
}

// The best progress the platform keeps for achievement `kind`; -1 when it has none.
double Kept(const TestWorld& world, int kind) {
    // The platform files progress under the entry's name, so `kind` must be a valid index of the
    // table.
    const auto progress = world.services.social->Profile().ProgressOf(AchievementTable::Entries()[kind].name);
    return progress ? progress->percent : -1;
}

} // namespace

TEST(SocialManagerTest, SignsInOnItsFirstFrame) {
    TestWorld world;
    const platform::LocalSocialPlatform& platform = *world.services.social;
    // Building the world asks for nothing; the request belongs to the first frame, and its answer
    // is in after the second.
    EXPECT_EQ(platform.authenticateCount, 0);
    world.Step();
    EXPECT_EQ(platform.authenticateCount, 1);
    ASSERT_TRUE(platform.config);
    EXPECT_TRUE(platform.config->isEmailRequested);
    EXPECT_TRUE(platform.config->isServerAuthCodeRequested);
    EXPECT_FALSE(platform.config->isRefreshTokenForced);
    EXPECT_TRUE(platform.config->isIdTokenRequested);
    EXPECT_TRUE(platform.isDebugLog);
    EXPECT_TRUE(platform.isActive);
    world.Step();
    EXPECT_TRUE(platform.IsAuthenticated());
}

TEST(SocialManagerTest, ConfirmationsMarkOneShotsDoneAndCountedOnesOnlyAtTheirMaximum) {
    TestWorld world;
    world.Step(2);
    GameData& data = world.Data();
    // Counted achievements keep their running count in the record. Number 27 at 3 of 10 reports 30
    // percent, number 2 at 37 of 100 reports 37, and number 25 at 10 reports 100. Number 5 is a
    // one-shot and stays at 0 until it is confirmed.
    data.m_iAchievement[25] = 10;
    data.m_iAchievement[27] = 3;
    data.m_iAchievement[2] = 37;
    for (const int kind : {5, 25, 27, 2}) {
        Social().UnlockAchievement(kind);
    }
    // Holds the number reported last, here 2.
    EXPECT_EQ(Social().m_iNowAchievementNum, 2);
    EXPECT_EQ(data.m_iAchievement[5], 0) << "confirmed on a later frame";
    world.Step();
    // A confirmed one-shot becomes 1 and a counted one at its maximum becomes -1. Counts below the
    // maximum must stay as they are, or later progress would start from a wrong number.
    EXPECT_EQ(data.m_iAchievement[5], 1);
    EXPECT_EQ(data.m_iAchievement[25], -1);
    EXPECT_EQ(data.m_iAchievement[27], 3);
    EXPECT_EQ(data.m_iAchievement[2], 37);
    EXPECT_DOUBLE_EQ(Kept(world, 5), 100);
    EXPECT_DOUBLE_EQ(Kept(world, 25), 100);
    // Partial percentages are compared with a tolerance because the division can leave a rounding
    // error.
    EXPECT_NEAR(Kept(world, 27), 30, 1e-4);
    EXPECT_NEAR(Kept(world, 2), 37, 1e-4);
    world.Restart();
    EXPECT_EQ(world.Data().m_iAchievement[5], 1) << "confirmations are saved";
    EXPECT_EQ(world.Data().m_iAchievement[25], -1);
}

TEST(SocialManagerTest, ALateConfirmationOfALowerCountDoesNotCompleteTheAchievement) {
    TestWorld world(With(Mode::Ok));
    world.Step(2);
    GameData& data = world.Data();
    data.m_iAchievement[26] = 9;
    // This report carries 9 of 10. Its confirmation is judged by the count that was sent, not by
    // the 10 in the record when it arrives; otherwise the achievement would be marked done while
    // the platform still held 90 percent. The second report carries 10 and ends at -1.
    Social().UnlockAchievement(26);
    // The tenth purchase comes before the platform's answer to the ninth.
    data.m_iAchievement[26] = 10;
    world.Step();
    EXPECT_EQ(data.m_iAchievement[26], 10);
    Social().UnlockAchievement(26);
    world.Step();
    EXPECT_EQ(data.m_iAchievement[26], -1);
}

TEST(SocialManagerTest, RefusedReportsChangeNothingAndAFailedScoreSaysSo) {
    TestWorld world(With(Mode::Fail));
    world.Step(2);
    Social().UnlockAchievement(0);
    world.Step();
    // Without a confirmation the record keeps its 0, so the achievement still counts as not done.
    EXPECT_EQ(world.Data().m_iAchievement[0], 0);
    Social().ReportScore(105);
    world.Step();
    EXPECT_EQ(world.TextOf(ALARM), "Text 1278");
}

TEST(SocialManagerTest, AViewAskedForWhileSignedOutSignsInAndOpensOnce) {
    TestWorld world(With(Mode::SignedOut));
    world.Step(2);
    ASSERT_FALSE(world.services.social->IsAuthenticated()) << "the player declined the first sign-in";
    world.Gm().ShowAchievement();
    // The first request was the one at start-up; asking for the view makes the second. Once that
    // succeeds the view opens by itself, without another call to ShowAchievement.
    EXPECT_EQ(world.services.social->authenticateCount, 2);
    world.Step(2);
    EXPECT_TRUE(world.IsShown(VIEW));
    EXPECT_TRUE(world.IsShown(VIEW + std::string("/frame/achievements")));
    EXPECT_EQ(world.TextOf(ALARM), "");
}

TEST(SocialManagerTest, AFailedSignInForAViewShowsAlarm1278) {
    TestWorld world(With(Mode::SignInFails));
    world.Step(2);
    // The leaderboard takes the same way through the sign-in, but when that fails the alarm
    // appears in place of the view.
    world.Gm().ShowRank();
    world.Step(2);
    EXPECT_FALSE(world.IsShown(VIEW));
    EXPECT_EQ(world.TextOf(ALARM), "Text 1278");
}

TEST(SocialManagerTest, TheRankIsTheKilometresTimesTheFinishedQuestsFromTheRecord) {
    struct Case {
        int finished;
        std::int64_t score;
    };
    // The score is the sum of the kilometres times the finished quests: (12 + 3) * 7 = 105. With
    // no quest finished it is 0, which is still reported and gets its row.
    for (const Case c : {Case{7, 105}, Case{0, 0}}) {
        TestWorld world;
        world.Step(2);
        GameData& data = world.Data();
        data.m_fKMeter = {12, 3, 0, 0, 0};
        for (int q = 0; q < c.finished; ++q) {
            // The value 2 in this slot is what makes a quest count as finished for the score.
            data.arQuestState[std::size_t(q)].state[2] = 2;
        }
        world.Gm().ShowRank();
        world.Step(2);
        const auto& scores = world.services.social->Profile().ScoresOf(AchievementTable::LEADERBOARD);
        ASSERT_EQ(scores.size(), 1u) << c.finished;
        EXPECT_EQ(scores[0].value, c.score) << c.finished;
        EXPECT_TRUE(world.IsShown(VIEW + std::string("/frame/leaderboard")));
        const std::string row = "Text 1455 1 " + std::to_string(c.score) + " ";
        // Only the start of the row is compared, up to the space after the score, so the rest of
        // it is left open.
        EXPECT_EQ(world.TextOf(VIEW + std::string("/frame/leaderboard/score[0]")).substr(0, row.size()), row);
    }
}

TEST(SocialManagerTest, TheAchievementsViewShowsEveryAchievementsProgress) {
    TestWorld world;
    world.Step(2);
    // 25 shows as 50 percent below, so this achievement's maximum is 50.
    world.Data().m_iAchievement[28] = 25;
    Social().UnlockAchievement(0);
    Social().UnlockAchievement(28);
    world.Step();
    world.Gm().ShowAchievement();
    world.Step();
    const std::string rows = VIEW + std::string("/frame/achievements/content/achievement");
    EXPECT_EQ(world.TextOf(rows + "[0]/title"), "Text 1470");
    EXPECT_EQ(world.TextOf(rows + "[0]/info"), "Text 1510");
    // The three rows cover the three forms: finished with its time, under way with its percentage,
    // and not reported. The exact time can only match because the clock is the test's and not the
    // machine's.
    EXPECT_EQ(world.TextOf(rows + "[0]/progress"), "Text 1452 2026-12-23 15:00");
    EXPECT_EQ(world.TextOf(rows + "[28]/progress"), "Text 1453 50");
    EXPECT_EQ(world.TextOf(rows + "[36]/progress"), "Text 1454");
    world.Tap(VIEW + std::string("/frame/Button_Close"));
    EXPECT_FALSE(world.IsShown(VIEW));
}

TEST(SocialManagerTest, AReportOfANumberOutsideTheTableChangesNothing) {
    TestWorld world;
    world.Step(2);
    // A copy of the whole record, so a stray write to any element would show in the comparison.
    const std::vector<int> before = world.Data().m_iAchievement;
    Social().UnlockAchievement(40);
    Social().UnlockAchievement(-1);
    world.Step();
    EXPECT_EQ(world.Data().m_iAchievement, before);
    EXPECT_EQ(Social().AchievementId(40), "");
    // Outside the table the percentage is 100 even for a count of 0, so 100 alone does not prove
    // that an achievement exists.
    EXPECT_FLOAT_EQ(AchievementTable::Percent(40, 0), 100.0f);
}
