#include <gtest/gtest.h>

#include "game/shell/SoundManager.h"
#include "game/shell/TutorialManager.h"
#include "game/state/GameData.h"
#include "game/world/GameManager.h"
#include "platform/scene/AudioSource.h"
#include "support/TestWorld.h"

// The event pieces inside the whole main scene.
namespace {

TEST(EventsSceneTest, ANewPlayerSeesTheFirstPanelAndAFinishedTutorialNeverReturns) {
    TestWorld world;
    // Step 0 comes with the rig, at the end of the station's arrival.
    world.Step(60);
    EXPECT_TRUE(world.IsShown("Overlay/tutorialStep[0]"));
    // The back key does nothing until the tutorial is finished.
    world.PressBack();
    EXPECT_FALSE(world.IsShown("Messages/exitPopup"));
    TutorialManager::instance->SetStep(13);
    world.Tap(world.FindNamed("tutorialStep[13]")->FindChild("Button_Next"));
    EXPECT_EQ(world.Data().m_iTutorial, 1);
    EXPECT_FALSE(world.IsShown("Overlay/tutorialStep[13]"));
    world.Restart();
    world.Step(60);
    EXPECT_EQ(world.Data().m_iTutorial, 1);
    for (int i = 0; i < TutorialManager::STEP_PANELS; ++i) {
        EXPECT_FALSE(world.IsShown("Overlay/tutorialStep[" + std::to_string(i) + "]")) << i;
    }
}

TEST(EventsSceneTest, SwitchesPersistAndApplyAgainAfterARestart) {
    TestWorld world;
    world.Step(2);
    world.Tap("HUD/Button_Setup");
    world.Tap("Popups/popups[2]/Button_Setting[0]");
    EXPECT_TRUE(SoundManager::instance->BGM->IsMuted());
    world.Restart();
    world.Step(2);
    EXPECT_EQ(world.Data().gameSetting[GameManager::SETTING_BGM], 1);
    EXPECT_TRUE(SoundManager::instance->BGM->IsMuted());
    EXPECT_FALSE(
        world.Find("Popups/popups[2]/Button_Setting[0]/checkBox/gameSettingCheckIcon[0]")->ActiveSelf());
}

} // namespace
