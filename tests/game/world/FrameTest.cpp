/*
 * Runs the game through whole frames in a TestWorld and checks what happens around them: what a
 * launch shows and plays, the order in which the back key closes things, what still runs under the
 * credits, and what a save keeps over a quit or a restart. The tests set up state directly through
 * Data(), Gm() and Find(), then drive it with Step, PressBack, Tap or Restart and read the result
 * back. A test that needs a special first launch passes Options, because these must be in place
 * before the world is built.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/data/GameDataManager.h"
#include "game/quests/QuestManager.h"
#include "game/world/GameManager.h"
#include "platform/core/FrameTime.h"
#include "platform/scene/SceneObject.h"
#include "support/TestWorld.h"

namespace {

TEST(FrameTest, AFirstLaunchShowsTheOpeningWithTimeStoppedAndNoSoundOrAdvert) {
    TestWorld::Options options;
    options.isOpeningSeen = false;
    TestWorld world(options);
    // Ten frames pass with the time scale at 0, so the distance must still be exactly 0; a later
    // launch has already moved after three.
    world.Step(10);
    EXPECT_TRUE(world.IsShown("FullScreen/Panel_Op"));
    EXPECT_FLOAT_EQ(world.services.time.GetTimeScale(), 0.0f);
    EXPECT_EQ(world.EffectCount(1), 0);
    EXPECT_FALSE(world.Owner().bShowInterstitial);
    EXPECT_FLOAT_EQ(world.Data().m_fMeter1000[0], 0.0f);
}

TEST(FrameTest, ALaterLaunchChimesAndAsksForOneAdvert) {
    TestWorld world;
    world.Step(3);
    EXPECT_EQ(world.Effects().front(), 1);
    EXPECT_TRUE(world.Owner().bShowInterstitial);
    EXPECT_GT(world.Data().m_fMeter1000[0], 0.0f);
}

TEST(FrameTest, TheBackKeyWalksItsRulesOneAtATime) {
    TestWorld world;
    world.Step(1);
    world.Data().m_iTutorial = 0;
    world.PressBack();
    EXPECT_FALSE(world.IsShown("Messages/exitPopup")); // not before the tutorial is done
    world.Data().m_iTutorial = 20;

    world.Gm().ShowPopup("quest");
    world.Gm().ShowAlarm(3);
    // The alarm and the quest popup are both open here. The first press only shortens the alarm,
    // and the popup needs a press of its own.
    world.PressBack();
    // Shortened to 0.1 s, and this frame's countdown has already run.
    EXPECT_FLOAT_EQ(world.Gm().m_fAlarmTime, 0.1f - TestServices::DEFAULT_DT);
    EXPECT_TRUE(world.IsShown("Popups/popups[4]"));
    // Seven frames of 1/60 s are about 0.117 s, enough to use up what is left of the 0.1 s.
    world.Step(7);
    EXPECT_FALSE(world.IsShown("Messages/alarmPopup"));
    world.PressBack();
    EXPECT_FALSE(world.IsShown("Popups/popups[4]"));
    world.PressBack();
    EXPECT_TRUE(world.IsShown("Messages/exitPopup"));
    // With the exit popup open, the key closes it again and does not confirm it.
    world.PressBack();
    EXPECT_FALSE(world.IsShown("Messages/exitPopup"));

    // The quest board's blocker holds the back key while a reward plays.
    platform::SceneObject* blocker = world.CreateObject("panel_not_touch");
    QuestManager::instance->panel_not_touch = blocker;
    world.Gm().ShowPopup("quest");
    world.PressBack();
    EXPECT_TRUE(world.IsShown("Popups/popups[4]"));
    // The review popup ranks before the blocker, so it still closes while the quest board stays
    // held.
    world.Find("Messages/reviewPopup")->SetActive(true);
    world.PressBack();
    EXPECT_FALSE(world.IsShown("Messages/reviewPopup"));
    EXPECT_TRUE(world.IsShown("Popups/popups[4]"));
}

TEST(FrameTest, CreditsStopTheWorldButNotTheAlarm) {
    TestWorld world;
    world.Step(1);
    world.Gm().ShowAlarm(3);
    world.Find("FullScreen/Panel_Credit")->SetActive(true);
    const float metres = world.Gm().m_fMeter1000;
    // 200 frames are about 3.3 s, longer than an alarm's three seconds, so the alarm must run out
    // while the distance stands still.
    world.Step(200);
    EXPECT_FLOAT_EQ(world.Gm().m_fMeter1000, metres);
    EXPECT_FALSE(world.IsShown("Messages/alarmPopup"));
    world.Data().m_iTutorial = 20;
    world.PressBack();
    EXPECT_FALSE(world.IsShown("FullScreen/Panel_Credit"));
}

TEST(FrameTest, QuitAndRestartKeepTheGameButNotTheLab11CoolDown) {
    TestWorld world;
    world.Step(50);
    world.Data().m_dUserGold = 1234;
    world.Data().m_fLab11Time = 30;
    const float km = world.Data().m_fKMeter[0];
    const float metres = world.Data().m_fMeter1000[0];
    world.Restart();
    // One frame after the restart already adds metres, which is why these are compared with GT,
    // while the kilometres must be the same as before.
    world.Step(1);
    EXPECT_DOUBLE_EQ(world.Data().m_dUserGold, 1234);
    EXPECT_FLOAT_EQ(world.Data().m_fLab11Time, 0);
    EXPECT_FLOAT_EQ(world.Data().m_fKMeter[0], km);
    EXPECT_GT(world.Data().m_fMeter1000[0], metres);
}

TEST(FrameTest, TheExitButtonSavesAndAsksToQuit) {
    TestWorld world;
    world.Step(1);
    world.Find("Messages/exitPopup")->SetActive(true);
    world.Data().m_fLab11Time = 12;
    world.Tap("Messages/exitPopup/Button_ExitOK");
    // Quitting is a request that the test reads back, so the world is still there for the checks
    // after it.
    EXPECT_TRUE(world.services.app.IsQuitRequested());
    EXPECT_FLOAT_EQ(world.Data().m_fLab11Time, 0);
    EXPECT_TRUE(std::filesystem::exists(world.DataFolder() / "savedGames.gd"));
}

} // namespace

namespace {

TEST(FrameTest, ADamagedSaveIsKeptAsideAndThePlayerIsToldOnce) {
    TestWorld::Options options;
    // The hook puts the bad file in place before the game loads, so the load meets text that is no
    // save.
    options.editDataFolder = [](const std::filesystem::path& folder) {
        std::ofstream(folder / "savedGames.gd") << "not a save";
    };
    TestWorld world(options);
    world.Step(1);
    EXPECT_EQ(world.TextOf("Messages/alarmPopup/textAlarm"), "Text 12");
    EXPECT_DOUBLE_EQ(world.Data().m_dUserGold, 0);
    bool isKeptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(world.DataFolder())) {
        // Looking for a part of the name leaves the rest of the file name free to change.
        isKeptAside = isKeptAside || entry.path().filename().string().find("damaged") != std::string::npos;
    }
    EXPECT_TRUE(isKeptAside);
    world.Restart();
    world.Step(1);
    EXPECT_FALSE(world.IsShown("Messages/alarmPopup"));
}

} // namespace
