/*
 * Drives DesktopAdvertising through placements, rewarded videos and interstitials. Results and
 * events travel through the ServiceAnswers queue, so each test makes a call, delivers some frames
 * and then compares what was recorded. In the other modes the outcome is settled by the Mode given
 * at construction; in Cards mode a shown ad stays up until EndCard passes the verdict. Placements
 * need Initialize first, while rewarded videos and interstitials need LoadAd before Show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/DesktopAdvertising.h"
#include "platform/services/ServiceAnswers.h"

using platform::AdRequest;
using platform::DesktopAdvertising;
using platform::ServiceAnswers;
using Mode = DesktopAdvertising::Mode;
using ShowResult = platform::VideoAdService::ShowResult;

namespace {

// One advertising service over its answer queue, with every event written down as it arrives.
struct AdsFixture {
    // The reward given here comes back through the events as "rewarded:stars". The handlers
    // capture this, so a fixture must not be copied or moved.
    explicit AdsFixture(Mode mode) : ads(answers, {mode, 2, {"stars", 5.0}}) {
        // Handlers are matched by position: swapping two of the same signature would compile and
        // record the wrong names.
        ads.RewardBasedVideo().SetEvents({
            [this] { heard.push_back("loaded"); },
            [this](const std::string& m) { heard.push_back("failed:" + m); },
            [this] { heard.push_back("opening"); },
            [this] { heard.push_back("started"); },
            [this](const platform::AdReward& r) { heard.push_back("rewarded:" + r.type); },
            [this] { heard.push_back("closed"); },
            [this] { heard.push_back("left"); },
        });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            answers.Deliver();
        }
    }
    // Answers are appended, not overwritten, so a second answer to one show would be noticed.
    platform::VideoAdService::ShowOptions Options() {
        return {[this](ShowResult r) { results.push_back(r); }};
    }

    // Declared before ads, which takes it in its constructor. Members are destroyed in reverse
    // order, so the queue also outlives the service.
    ServiceAnswers answers;
    DesktopAdvertising ads;
    std::vector<std::string> heard;
    std::vector<ShowResult> results;
};

} // namespace

TEST(DesktopAdvertisingTest, ParsesTheModeNames) {
    EXPECT_EQ(DesktopAdvertising::ParseMode("finish"), Mode::Finish);
    EXPECT_EQ(DesktopAdvertising::ParseMode("skip"), Mode::Skip);
    EXPECT_EQ(DesktopAdvertising::ParseMode("fail"), Mode::Fail);
    EXPECT_EQ(DesktopAdvertising::ParseMode("unavailable"), Mode::Unavailable);
    EXPECT_EQ(DesktopAdvertising::ParseMode("no-reward"), Mode::NoReward);
    // Mode::Cards exists but cannot be reached by name; the tests that need it pass the enum
    // value.
    EXPECT_FALSE(DesktopAdvertising::ParseMode("cards"));
    EXPECT_FALSE(DesktopAdvertising::ParseMode(""));
}

TEST(DesktopAdvertisingTest, PlacementsAreReadyOnlyAfterInitialisingAndAnswerEachModeOnALaterFrame) {
    struct Case {
        Mode mode;
        bool isReady;
        ShowResult result;
    };
    // Skip and NoReward look the same to a placement: both answer Skipped. Unavailable never
    // becomes ready, yet a show still gets its answer, Failed.
    for (const Case c :
         {Case{Mode::Finish, true, ShowResult::Finished}, Case{Mode::Skip, true, ShowResult::Skipped},
          Case{Mode::Fail, true, ShowResult::Failed}, Case{Mode::Unavailable, false, ShowResult::Failed},
          Case{Mode::NoReward, true, ShowResult::Skipped}}) {
        AdsFixture f(c.mode);
        // Passing time alone must not make a placement ready, so these frames run before
        // Initialize.
        f.Frames(5);
        EXPECT_FALSE(f.ads.IsReady("rewardedVideo")) << "never ready before initialising";
        f.ads.Initialize("game-id", true);
        EXPECT_FALSE(f.ads.IsReady("rewardedVideo")) << "readiness is an answer too";
        f.Frames(2);
        EXPECT_EQ(f.ads.IsReady("rewardedVideo"), c.isReady);

        // Show takes the readiness away at once, but its result waits for the next delivery.
        f.ads.Show("rewardedVideo", f.Options());
        EXPECT_TRUE(f.results.empty());
        EXPECT_FALSE(f.ads.IsReady("rewardedVideo"));
        f.Frames(1);
        ASSERT_EQ(f.results.size(), 1u);
        EXPECT_EQ(f.results[0], c.result);
        // These frames do two jobs: a surplus answer would turn up in them, and the next ad has
        // time to become ready.
        f.Frames(3);
        EXPECT_EQ(f.results.size(), 1u) << "one answer per show";
        EXPECT_EQ(f.ads.IsReady("video"), c.isReady) << "the next video is fetched after a show";
    }
}

TEST(DesktopAdvertisingTest, TheRewardedVideoRaisesEachModesEventsInOrder) {
    struct Case {
        Mode mode;
        std::vector<std::string> events;
    };
    // Skip closes without "started", and NoReward starts but pays nothing. In the last two modes
    // the load itself fails, so the Show that follows adds no event.
    const std::vector<Case> cases{
        {Mode::Finish, {"loaded", "opening", "started", "rewarded:stars", "closed"}},
        {Mode::Skip, {"loaded", "opening", "closed"}},
        {Mode::NoReward, {"loaded", "opening", "started", "closed"}},
        {Mode::Fail, {"failed:Internal error"}},
        {Mode::Unavailable, {"failed:No fill"}},
    };
    for (const Case& c : cases) {
        AdsFixture f(c.mode);
        f.ads.RewardBasedVideo().LoadAd(AdRequest{{"SIMULATOR"}}, "unit-r");
        EXPECT_TRUE(f.heard.empty());
        f.Frames(2);
        f.ads.RewardBasedVideo().Show();
        // False in each mode: either the load failed and there was nothing to show, or Show has
        // used up the loaded ad.
        EXPECT_FALSE(f.ads.RewardBasedVideo().IsLoaded());
        f.Frames(6);
        EXPECT_EQ(f.heard, c.events);
        EXPECT_EQ(f.ads.lastUnitId, "unit-r");
        EXPECT_EQ(f.ads.lastRequest.testDevices, std::vector<std::string>{"SIMULATOR"});
    }
}

TEST(DesktopAdvertisingTest, CardsWaitForThePlayersVerdict) {
    AdsFixture f(Mode::Cards);
    f.ads.Initialize("game-id", false);
    f.ads.RewardBasedVideo().LoadAd({}, "unit-r");
    f.Frames(2);
    f.ads.RewardBasedVideo().Show();
    // Far more frames than the other modes need: without a verdict, nothing may follow "started".
    f.Frames(10);
    EXPECT_EQ(f.ads.ShownCard(), DesktopAdvertising::CardKind::RewardedVideo);
    EXPECT_EQ(f.heard, (std::vector<std::string>{"loaded", "opening", "started"}));
    EXPECT_FALSE(f.ads.IsReady("rewardedVideo")) << "one card at a time";
    // The card goes away at once, but its events are queued: heard still has 3 entries after this
    // call and 5 after two more frames.
    f.ads.EndCard(true);
    EXPECT_FALSE(f.ads.ShownCard());
    EXPECT_EQ(f.heard.size(), 3u);
    f.Frames(2);
    EXPECT_EQ(f.heard,
              (std::vector<std::string>{"loaded", "opening", "started", "rewarded:stars", "closed"}));

    // A placement reports the verdict as a ShowResult instead of events, and false becomes
    // Skipped. Since the second EndCard finds no card, results holds a single entry.
    f.ads.Show("rewardedVideo", f.Options());
    EXPECT_EQ(f.ads.ShownCard(), DesktopAdvertising::CardKind::Placement);
    f.ads.EndCard(false);
    f.ads.EndCard(true); // no card any more: nothing
    f.Frames(2);
    EXPECT_EQ(f.results, std::vector<ShowResult>{ShowResult::Skipped});
}

TEST(DesktopAdvertisingTest, AnInterstitialClosesAfterItsCardAndIsSilentOnceDestroyed) {
    AdsFixture f(Mode::Cards);
    std::vector<std::string> heard;
    auto interstitial = f.ads.CreateInterstitial("unit-i");
    // Empty slots are handlers left unset; the first, third and fourth are the ones this test
    // listens to.
    interstitial->SetEvents({[&] { heard.push_back("loaded"); },
                             {},
                             [&] { heard.push_back("opening"); },
                             [&] { heard.push_back("closed"); },
                             {}});
    interstitial->LoadAd({});
    f.Frames(2);
    ASSERT_TRUE(interstitial->IsLoaded());
    interstitial->Show();
    EXPECT_EQ(f.ads.ShownCard(), DesktopAdvertising::CardKind::Interstitial);
    f.ads.EndCard(true);
    f.Frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opening", "closed"}));

    auto next = f.ads.CreateInterstitial("unit-i");
    bool isHeard = false;
    next->SetEvents({[&] { isHeard = true; }, {}, {}, {}, {}});
    next->LoadAd({});
    // The answer to LoadAd is still queued at this point. Destroy has to silence it, and the ad
    // must not count as loaded afterwards.
    next->Destroy();
    f.Frames(3);
    EXPECT_FALSE(isHeard);
    EXPECT_FALSE(next->IsLoaded());

    auto dropped = f.ads.CreateInterstitial("unit-i");
    dropped->SetEvents({[&] { isHeard = true; }, {}, {}, {}, {}});
    dropped->LoadAd({});
    // Here the object is let go without Destroy, again with an answer pending, so the delivery
    // must not reach its handlers.
    dropped.reset();
    f.Frames(3);
    EXPECT_FALSE(isHeard);
}
