/*
 * Signs in to a LocalSocialPlatform, reports progress and scores, and checks the answers, the
 * stored profile and the requested views. Answers come through the ServiceAnswers queue, and the
 * fixture's Answer helper makes one request, checks that nothing was said inside the call and
 * delivers once. Reports count only after a successful sign-in, and the Mode decides which steps
 * succeed. Two tests add a profile file, to see it survive a run and to see a failed write
 * reported.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

#include "platform/core/ManualClock.h"
#include "platform/core/MemoryLog.h"
#include "platform/services/LocalSocialPlatform.h"
#include "platform/services/ServiceAnswers.h"
#include "support/TempFolder.h"

using namespace std::chrono;
using platform::LocalSocialPlatform;
using Mode = LocalSocialPlatform::Mode;
using View = LocalSocialPlatform::View;

namespace {

struct SocialFixture {
    // The clock starts at a fixed moment, so recorded times do not depend on when the tests run.
    explicit SocialFixture(Mode mode, std::filesystem::path profile = {})
        : clock(sys_days{2026y / December / 23} + 6h),
          platform(answers, clock, log, mode, std::move(profile)) {}

    // Asks, then returns what the answer said once it arrived (never inside the call).
    template <class Ask> std::optional<bool> Answer(Ask ask) {
        // Empty means no answer came, which differs from an answer of false. Comparing with false
        // therefore fails for a missing answer too.
        std::optional<bool> result;
        // The callback writes to a local variable, so the request must be answered by the single
        // Deliver below and not on a later one.
        ask([&result](bool isSuccess) { result = isSuccess; });
        EXPECT_FALSE(result) << "answered inside the call";
        answers.Deliver();
        return result;
    }
    std::optional<bool> SignIn() {
        return Answer([this](auto done) { platform.Authenticate(done); });
    }
    // Progress and Score use the fixed ids "ach" and "rank", under which the tests look them up in
    // the profile.
    std::optional<bool> Progress(double percent) {
        return Answer([&](auto done) { platform.ReportProgress("ach", percent, done); });
    }
    std::optional<bool> Score(std::int64_t score) {
        return Answer([&](auto done) { platform.ReportScore(score, "rank", done); });
    }

    // The platform is declared last: the queue, clock and log handed to it are built earlier and
    // destroyed later.
    platform::ServiceAnswers answers;
    platform::ManualClock clock;
    platform::MemoryLog log;
    LocalSocialPlatform platform;
};

} // namespace

TEST(LocalSocialPlatformTest, EachModeAnswersSignInsAndReportsAsItSays) {
    struct Case {
        Mode mode;
        bool isFirstSignIn;
        bool isSecondSignIn;
        bool isReportKept;
    };
    // SignedOut refuses the first sign-in and accepts the second. Fail is the reverse kind of
    // trouble: signing in works, but no report is kept.
    for (const Case c :
         {Case{Mode::Ok, true, true, true}, Case{Mode::Fail, true, true, false},
          Case{Mode::SignedOut, false, true, true}, Case{Mode::SignInFails, false, false, false}}) {
        SocialFixture f(c.mode);
        EXPECT_EQ(f.Progress(10), false) << "nothing is kept before signing in";
        EXPECT_EQ(f.SignIn(), c.isFirstSignIn);
        EXPECT_EQ(f.platform.IsAuthenticated(), c.isFirstSignIn);
        EXPECT_EQ(f.SignIn(), c.isSecondSignIn);
        EXPECT_EQ(f.Progress(40), c.isReportKept);
        EXPECT_EQ(f.Score(105), c.isReportKept);
        EXPECT_EQ(f.platform.Profile().ProgressOf("ach").has_value(), c.isReportKept);
        EXPECT_EQ(f.platform.Profile().ScoresOf("rank").size(), c.isReportKept ? 1u : 0u);

        f.platform.ShowAchievementsUI();
        // Showing a view only leaves a request behind. Taking it clears it, so the second take
        // below comes back empty.
        const auto request = f.platform.TakeViewRequest();
        EXPECT_EQ(request.has_value(), c.isSecondSignIn) << "views open only for a signed-in player";
        EXPECT_FALSE(f.platform.TakeViewRequest());
    }
}

TEST(LocalSocialPlatformTest, KeepsTheProfileInItsFileAcrossRuns) {
    TempFolder folder;
    {
        // The inner block ends the first run before the second fixture opens the same file.
        SocialFixture f(Mode::Ok, folder / "profile.txt");
        f.SignIn();
        EXPECT_EQ(f.Progress(40), true);
        EXPECT_EQ(f.Score(105), true);
        f.platform.ShowLeaderboardUI("rank");
        const auto request = f.platform.TakeViewRequest();
        ASSERT_TRUE(request);
        EXPECT_EQ(request->view, View::Leaderboard);
        EXPECT_EQ(request->leaderboardId, "rank");
    }
    SocialFixture again(Mode::Ok, folder / "profile.txt");
    // This fixture never signs in: the stored profile is readable without it.
    EXPECT_EQ(again.platform.Profile().ProgressOf("ach")->percent, 40);
    EXPECT_EQ(again.platform.Profile().ScoresOf("rank").at(0).value, 105);
}

TEST(LocalSocialPlatformTest, AReportThatCannotBeWrittenFailsAndSigningOutStopsReports) {
    TempFolder folder;
    // The parent folder does not exist, so the file cannot be created. The report then answers
    // false even though the player is signed in and the mode is Ok.
    SocialFixture f(Mode::Ok, folder / "missing-folder" / "profile.txt");
    f.platform.SetDebugLog(true);
    f.SignIn();
    EXPECT_EQ(f.Progress(40), false);
    EXPECT_FALSE(f.log.lines.empty());
    f.platform.SignOut();
    EXPECT_FALSE(f.platform.IsAuthenticated());
    EXPECT_EQ(f.Score(1), false);
}

TEST(LocalSocialPlatformTest, AnAnswerDueAfterThePlatformIsGoneIsDropped) {
    // The queue lives outside the block, so the sign-in's answer is still due when the platform is
    // destroyed. Deliver must drop it.
    platform::ServiceAnswers answers;
    platform::ManualClock clock;
    platform::MemoryLog log;
    bool isCalled = false;
    {
        LocalSocialPlatform platform(answers, clock, log, Mode::Ok, {});
        platform.Authenticate([&](bool) { isCalled = true; });
    }
    answers.Deliver();
    EXPECT_FALSE(isCalled);
}

TEST(LocalSocialPlatformTest, ParsesTheModeNames) {
    EXPECT_EQ(LocalSocialPlatform::ParseMode("ok"), Mode::Ok);
    EXPECT_EQ(LocalSocialPlatform::ParseMode("fail"), Mode::Fail);
    EXPECT_EQ(LocalSocialPlatform::ParseMode("signed-out"), Mode::SignedOut);
    EXPECT_EQ(LocalSocialPlatform::ParseMode("sign-in-fails"), Mode::SignInFails);
    EXPECT_FALSE(LocalSocialPlatform::ParseMode("maybe"));
}
