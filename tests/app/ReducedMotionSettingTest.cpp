#include <gtest/gtest.h>

#include "app/ReducedMotionSetting.h"
#include "app/TitleScene.h"
#include "game/shell/TitleManager.h"
#include "game/world/GameManager.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"
#include "platform/storage/SettingsStore.h"
#include "support/TempFolder.h"
#include "support/TestRunner.h"
#include "support/TestWorld.h"

namespace {

const std::string SWITCH = "Popups/popups[2]/Button_ReducedMotion";
const std::string MARK = SWITCH + "/checkBox/reducedMotionCheckIcon";

TestWorld::Options ShippedTexts() {
    TestWorld::Options options;
    options.isShippedTexts = true;
    return options;
}

TEST(ReducedMotionSettingTest, TheSwitchIsKeptAcrossRunsAndAppliesToTheScene) {
    TestWorld world(ShippedTexts());
    world.Step(2);
    world.Gm().ShowPopup("gamesetup");
    world.Step();
    EXPECT_EQ(world.TextOf(SWITCH + "/caption"), "Reduce Motion and Flashing");
    EXPECT_FALSE(world.IsShown(MARK));
    EXPECT_FALSE(world.Find(SWITCH)->GetScene().isReducedMotion);

    world.Tap(SWITCH);
    world.Step();
    EXPECT_TRUE(world.IsShown(MARK));
    EXPECT_TRUE(world.Find(SWITCH)->GetScene().isReducedMotion);
    EXPECT_EQ(world.services.settings.GetString(ReducedMotionSetting::KEY), "on");
    EXPECT_EQ(world.Effects().back(), 0);

    world.Restart();
    world.Step(2);
    EXPECT_TRUE(world.Find(SWITCH)->GetScene().isReducedMotion) << "the switch outlives the program";
    world.Gm().ShowPopup("gamesetup");
    world.Step();
    EXPECT_TRUE(world.IsShown(MARK));

    world.Tap(SWITCH);
    world.Step();
    EXPECT_FALSE(world.IsShown(MARK));
    EXPECT_FALSE(world.Find(SWITCH)->GetScene().isReducedMotion);
    EXPECT_EQ(world.services.settings.GetString(ReducedMotionSetting::KEY), "off");
}

TEST(ReducedMotionSettingTest, TheTitlesPromptBreathesOnlyWhileMotionIsNotReduced) {
    for (const bool isReduced : {false, true}) {
        TempFolder folder;
        TestRunner t;
        t.services.settings.SetString(ReducedMotionSetting::KEY,
                                      isReduced ? ReducedMotionSetting::ON : ReducedMotionSetting::OFF);
        TitleScene::Config config;
        config.dataFolder = folder.Path();
        t.runner.RegisterScene("Main", [](platform::Scene& scene) { scene.CreateObject("main"); });
        t.Load(TitleScene::NAME, [config](platform::Scene& scene) { TitleScene::Build(scene, config); });
        // Half a breath: the prompt is at its faintest.
        t.Step(static_cast<int>(0.8f / TestServices::DEFAULT_DT));
        const float alpha = TitleManager::instance->textTouch[0]->GetColor().a;
        if (isReduced) {
            EXPECT_FLOAT_EQ(alpha, 1.0f);
        } else {
            EXPECT_LT(alpha, 0.6f);
        }
    }
}

} // namespace
