/*
 * Checks the advertising controller against a simulated service whose mode decides how each advert
 * ends: watched, skipped, unrewarded, failed or unavailable. A test lets the adverts load for some
 * frames, asks for one by button or by call, and steps on until the answer and the delayed reward
 * have arrived. Results are read from the stars, the skill state, the alarm text and exact log
 * lines. The controller is a static instance that outlives scenes, so the tests use it only while
 * their own world or runner exists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <string>

#include "app/MainScene.h"
#include "game/skills/ADMananger.h"
#include "game/skills/SkillOneTouchManager.h"
#include "game/state/GameData.h"
#include "game/world/GameManager.h"
#include "platform/scene/SceneRunner.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

using Mode = platform::DesktopAdvertising::Mode;

// Alarms are recognised by number: the texts in these tests read "Text" followed by their index.
constexpr const char* ALARM = "Messages/alarmPopup/textAlarm";
// Frames for the adverts to load, and for an answer plus the 0.3-second reward wait.
constexpr int LOAD_FRAMES = 5;
// Half a second at 60 frames a second, which leaves 0.2 seconds for the answer on top of the
// reward wait.
constexpr int REWARD_FRAMES = 30;

TestWorld::Options With(Mode mode) {
    TestWorld::Options options;
    options.ads = mode;
    return options;
}

// A runner of the main scene over the built-in content, its save kept in `folder`.
void RegisterMain(platform::SceneRunner& runner, const TempFolder& folder) {
    MainScene::Config config;
    config.dataFolder = folder.Path();
    // The config is captured by copy because the builder runs in a later LoadScene, after this
    // function has returned.
    runner.RegisterScene(MainScene::NAME,
                         [config](platform::Scene& scene) { MainScene::Build(scene, config); });
}

// Counts lines equal to the whole text. Expecting exactly 1 catches a missing event as well as a
// repeated one.
int Lines(const TestWorld& world, const std::string& line) {
    const auto& lines = world.services.log.lines;
    return int(std::count(lines.begin(), lines.end(), line));
}

} // namespace

TEST(ADManangerTest, TheFirstFreeStarButtonAnswersEachModeOnLaterFrames) {
    struct Case {
        Mode mode;
        double stars;
        bool isButtonHidden;
        const char* line;
    };
    for (const Case c : {Case{Mode::Finish, 5, true, "The ad was successfully shown."},
                         Case{Mode::Skip, 0, true, "The ad was skipped before reaching the end."},
                         Case{Mode::NoReward, 0, true, "The ad was skipped before reaching the end."},
                         // The button cools down even when the shown advert then fails.
                         Case{Mode::Fail, 0, true, "The ad failed to be shown."},
                         Case{Mode::Unavailable, 0, false, "Not Ready rewardeVideo"}}) {
        // Each mode gets a new world, so cooldowns, stars and log lines do not carry over.
        TestWorld world(With(c.mode));
        world.Step(LOAD_FRAMES);
        world.Tap("HUD/freeStar1");
        // The button hides as soon as an advert is shown, before its outcome is known. That is why
        // Fail hides it while Unavailable leaves it.
        EXPECT_EQ(world.IsShown("HUD/freeStar1"), !c.isButtonHidden) << int(c.mode);
        EXPECT_DOUBLE_EQ(world.Data().m_dUserStar, 0) << "nothing inside the call";
        world.Step(REWARD_FRAMES);
        EXPECT_DOUBLE_EQ(world.Data().m_dUserStar, c.stars) << int(c.mode);
        EXPECT_EQ(Lines(world, c.line), 1) << c.line;
        EXPECT_EQ(world.TextOf(ALARM), c.stars > 0        ? "Text 9"
                                       : c.isButtonHidden ? ""
                                                          : "Text 122")
            << int(c.mode);
    }
}

TEST(ADManangerTest, TheSecondFreeStarButtonUsesTheNetworksVideoAndLoadsTheNextAfterEachClose) {
    struct Case {
        Mode mode;
        double stars;
        bool isButtonHidden;
        const char* line;
    };
    // Here Fail strikes while the video loads, so nothing is ready at the tap and the button
    // stays, unlike with the first button.
    for (const Case c :
         {Case{Mode::Finish, 5, true, "HandleRewardBasedVideoRewarded event received for 5 stars"},
          Case{Mode::Skip, 0, true, "HandleRewardBasedVideoClosed event received"},
          Case{Mode::NoReward, 0, true, "HandleRewardBasedVideoStarted event received"},
          Case{Mode::Fail, 0, false,
               "HandleRewardBasedVideoFailedToLoad event received with message: Internal error"},
          Case{Mode::Unavailable, 0, false,
               "HandleRewardBasedVideoFailedToLoad event received with message: No fill"}}) {
        TestWorld world(With(c.mode));
        world.Step(LOAD_FRAMES);
        world.Tap("HUD/freeStar2");
        world.Step(REWARD_FRAMES);
        EXPECT_DOUBLE_EQ(world.Data().m_dUserStar, c.stars) << int(c.mode);
        EXPECT_EQ(world.IsShown("HUD/freeStar2"), !c.isButtonHidden) << int(c.mode);
        EXPECT_EQ(Lines(world, c.line), 1) << c.line;
        if (c.isButtonHidden) {
            // One load at the start and one after the close. A video that was skipped or gave no
            // reward is replaced just like a watched one.
            EXPECT_EQ(Lines(world, "HandleRewardBasedVideoLoaded event received"), 2) << int(c.mode);
        } else {
            EXPECT_EQ(world.TextOf(ALARM), "Text 122");
            EXPECT_EQ(Lines(world, "Reward based video ad is not ready yet"), 1);
        }
    }
}

TEST(ADManangerTest, AStarRewardIsSaved) {
    TestWorld world(With(Mode::Finish));
    world.Step(LOAD_FRAMES);
    world.Tap("HUD/freeStar1");
    world.Step(REWARD_FRAMES);
    // The world is built again from its data folder, so the stars seen afterwards must come from
    // the save.
    world.Restart();
    EXPECT_DOUBLE_EQ(world.Data().m_dUserStar, 5);
}

TEST(ADManangerTest, TheNetworksRewardIsFiveStarsOnceWhateverAmountItReports) {
    TestWorld world(With(Mode::Finish));
    // An absurd amount set before the video loads: it turns up in the log line, while the player
    // still gets 5 stars.
    world.services.ads->Reward().amount = 1e300;
    world.Step(LOAD_FRAMES);
    world.Tap("HUD/freeStar2");
    world.Step(REWARD_FRAMES);
    EXPECT_DOUBLE_EQ(world.Data().m_dUserStar, 5);
    EXPECT_EQ(Lines(world, "HandleRewardBasedVideoRewarded event received for 1e+300 stars"), 1);

    ADMananger& ads = *ADMananger::instance;
    // The reported amount is kept as an int: values out of range stop at the nearest limit,
    // not-a-number becomes 0 and 7.9 loses its fraction. Converting such doubles with a plain cast
    // would be undefined behaviour.
    for (const auto& [amount, kept] : {std::pair{1e300, std::numeric_limits<int>::max()},
                                       {-1e300, std::numeric_limits<int>::min()},
                                       {std::nan(""), 0},
                                       {7.9, 7}}) {
        ads.HandleRewardBasedVideoRewarded({"stars", amount});
        EXPECT_EQ(ads.rewarAmount, kept) << amount;
    }
}

TEST(ADManangerTest, TheOneTouchAdvertStartsTheSkillAndGrantsNoStars) {
    {
        // The inner scope ends this world before the next one is made, as both use the same static
        // instances.
        TestWorld world(With(Mode::Finish));
        world.Step(LOAD_FRAMES);
        world.Gm().ShowPopup("touchskill");
        world.Tap("Popups/popups[8]/Button_Watch");
        // Like the stars, the skill must wait for the advert's answer and not start inside the
        // tap.
        EXPECT_FALSE(SkillOneTouchManager::instance->isUseSkill);
        world.Step(REWARD_FRAMES);
        EXPECT_TRUE(SkillOneTouchManager::instance->isUseSkill);
        EXPECT_DOUBLE_EQ(world.Data().m_dUserStar, 0);
    }

    TestWorld none(With(Mode::Unavailable));
    none.Step(LOAD_FRAMES);
    // Asked directly, without the popup: an advert that is not ready raises the alarm and starts
    // nothing.
    ADMananger::instance->ShowAd(ADMananger::KIND_ONE_TOUCH);
    none.Step(REWARD_FRAMES);
    EXPECT_FALSE(SkillOneTouchManager::instance->isUseSkill);
    EXPECT_EQ(none.TextOf(ALARM), "Text 122");
    EXPECT_EQ(Lines(none, "Not Ready rewardedVideo_AutoSkill"), 1);
}

TEST(ADManangerTest, ARewardKeepsTheKindOfItsOwnRequest) {
    TestWorld world(With(Mode::Finish));
    world.Step(LOAD_FRAMES);
    // m_iKind holds the latest kind asked for, not that of the playing advert. If the reward were
    // chosen from it on arrival, this advert would start the skill instead of giving 5 stars.
    ADMananger::instance->ShowAd(ADMananger::KIND_FREE_STAR1);
    // Asked while the first advert plays: nothing is ready, alarm 122 - and the kind changes.
    ADMananger::instance->ShowAd(ADMananger::KIND_ONE_TOUCH);
    EXPECT_EQ(ADMananger::instance->m_iKind, ADMananger::KIND_ONE_TOUCH);
    world.Step(REWARD_FRAMES);
    EXPECT_DOUBLE_EQ(world.Data().m_dUserStar, 5);
    EXPECT_FALSE(SkillOneTouchManager::instance->isUseSkill);
}

TEST(ADManangerTest, TheInterstitialShowsOnceLoadedAndIsReloadedAfterEachClose) {
    TestWorld world(With(Mode::Finish));
    // One frame is too short for the advert to load, so the call below only logs. It is not
    // remembered either: the later count of opened adverts is 1.
    world.Step();
    ADMananger::instance->ShowInterstitial();
    EXPECT_EQ(Lines(world, "Interstitial is not ready yet"), 1);
    world.Step(LOAD_FRAMES);
    ADMananger::instance->ShowInterstitial();
    // Long enough for the advert to open and close and for the next one to load, which gives the
    // second loaded line.
    world.Step(LOAD_FRAMES + 3);
    EXPECT_EQ(Lines(world, "HandleInterstitialOpened event received"), 1);
    EXPECT_EQ(Lines(world, "HandleInterstitialClosed event received"), 1);
    EXPECT_EQ(Lines(world, "HandleInterstitialLoaded event received"), 2);
}

TEST(ADManangerTest, TheServicesAreSetUpFromTheSettingsWithTheDefaultsOtherwise) {
    {
        // No settings are given here, so the built-in values must show up, test mode included.
        TestWorld world;
        world.Step(LOAD_FRAMES);
        const platform::DesktopAdvertising& ads = *world.services.ads;
        EXPECT_EQ(ads.initializedGameId, "stratovex-android");
        EXPECT_TRUE(ads.isTestMode);
        EXPECT_EQ(ads.initializedAppId, "stratovex-desktop-app");
        EXPECT_EQ(ads.lastRequest.testDevices, std::vector<std::string>{"SIMULATOR"});
    }
    TestWorld::Options options;
    // Each of the four keys replaces one default. The file has to be in the data folder before the
    // world starts.
    options.editDataFolder = [](const std::filesystem::path& folder) {
        std::ofstream(folder / "settings.txt") << "ad_game_id_android=game-7\nad_test_mode=0\n"
                                                  "ad_app_id=app-7\nad_test_device=DEVICE-7\n";
    };
    TestWorld world(options);
    world.Step(LOAD_FRAMES);
    const platform::DesktopAdvertising& ads = *world.services.ads;
    EXPECT_EQ(ads.initializedGameId, "game-7");
    EXPECT_FALSE(ads.isTestMode);
    EXPECT_EQ(ads.initializedAppId, "app-7");
    EXPECT_EQ(ads.lastRequest.testDevices, std::vector<std::string>{"DEVICE-7"});
}

TEST(ADManangerTest, OffTheDevicesTheVideoServiceIsNotSetUpAndNeverReady) {
    TempFolder folder;
    TestServices services;
    // Set before the scene loads, since the controller decides on the set-up while starting.
    services.system.platform = platform::PlatformKind::Editor;
    platform::SceneRunner runner(services.Get());
    RegisterMain(runner, folder);
    runner.LoadScene(MainScene::NAME);
    for (int i = 0; i < LOAD_FRAMES; ++i) {
        runner.StepFrame(TestServices::DEFAULT_DT);
    }
    EXPECT_FALSE(services.ads->IsInitialized());
    // The request must be answered with the not-ready line even though the service was never
    // initialized.
    ADMananger::instance->ShowAd(ADMananger::KIND_FREE_STAR1);
    EXPECT_EQ(std::count(services.log.lines.begin(), services.log.lines.end(), "Not Ready rewardeVideo"), 1);
}

TEST(ADManangerTest, OneControllerServesEverySceneOfARun) {
    TempFolder folder;
    TestServices services;
    platform::SceneRunner runner(services.Get());
    RegisterMain(runner, folder);
    runner.LoadScene(MainScene::NAME);
    runner.StepFrame(TestServices::DEFAULT_DT);
    ADMananger* first = ADMananger::instance;
    ASSERT_NE(first, nullptr);
    // Loading the same scene again builds its objects anew; the controller must remain the first
    // one.
    runner.LoadScene(MainScene::NAME);
    runner.StepFrame(TestServices::DEFAULT_DT);
    EXPECT_EQ(ADMananger::instance, first);
    // Hanging under the persistent root is what keeps the controller alive when the scene changes.
    EXPECT_EQ(&runner.GetScene().PersistentRoot(), first->Owner().Parent());
}
