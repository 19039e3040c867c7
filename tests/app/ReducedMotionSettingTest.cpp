#include <gtest/gtest.h>

#include "app/ReducedMotionSetting.h"
#include "game/world/GameManager.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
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

} // namespace
