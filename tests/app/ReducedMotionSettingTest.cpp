/*
 * Follows the reduced motion switch from the setup popup and the settings file to the things it
 * calms: the title's prompt, the upgrade celebration and the rings of a tap. The effect tests run
 * the same steps with the switch off and on. The full motion run matters as much as the reduced
 * one, since it proves that the effect would have been seen by the same measurement.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "app/ReducedMotionSetting.h"
#include "app/TitleScene.h"
#include "app/feel/Particles.h"
#include "game/shell/TitleManager.h"
#include "game/shell/UpgradeEffect.h"
#include "game/state/GameData.h"
#include "game/world/GameManager.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SpriteRenderer.h"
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

    // The restart builds the program anew over the kept settings. The scene flag is checked before
    // the popup is opened, so it must come from the stored value and not from the popup.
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
    // Switching off stores the word "off" rather than removing the entry.
    EXPECT_EQ(world.services.settings.GetString(ReducedMotionSetting::KEY), "off");
}

TEST(ReducedMotionSettingTest, TheTitlesPromptBreathesOnlyWhileMotionIsNotReduced) {
    for (const bool isReduced : {false, true}) {
        TempFolder folder;
        TestRunner t;
        // The setting is stored before the title is loaded, so the scene is built with it already
        // in place.
        t.services.settings.SetString(ReducedMotionSetting::KEY,
                                      isReduced ? ReducedMotionSetting::ON : ReducedMotionSetting::OFF);
        TitleScene::Config config;
        config.dataFolder = folder.Path();
        t.runner.RegisterScene("Main", [](platform::Scene& scene) { scene.CreateObject("main"); });
        t.Load(TitleScene::NAME, [config](platform::Scene& scene) { TitleScene::Build(scene, config); });
        // Half a breath: the prompt is at its faintest.
        t.Step(static_cast<int>(0.8f / TestServices::DEFAULT_DT));
        // Reduced motion holds the prompt fully opaque, so at the moment when a breathing prompt
        // is faint the alpha is still 1.
        const float alpha = TitleManager::instance->textTouch[0]->GetColor().a;
        if (isReduced) {
            EXPECT_FLOAT_EQ(alpha, 1.0f);
        } else {
            EXPECT_LT(alpha, 0.6f);
        }
    }
}

// A drill level bought from the shop with the switch off and on: the purchase, its sound and
// the new level are the same; with the switch on the celebration's picture never spins,
// swells or flashes out and no dots fly (the drill goes on cutting all the while).
TEST(ReducedMotionSettingTest, ABoughtUpgradeCelebratesWithoutSpinSwellFlashOrDots) {
    for (const bool isReduced : {false, true}) {
        SCOPED_TRACE(isReduced ? "reduced" : "full motion");
        TestWorld::Options options;
        // Gold and minerals far beyond the need, so that the purchase cannot be turned down for
        // its price.
        options.prepare = [](GameData& data) {
            data.m_dUserGold = 1e9;
            data.arMineralState[0].state.assign(GameData::MINERAL_CNT, 1000);
        };
        options.editDataFolder = [isReduced](const std::filesystem::path& folder) {
            if (isReduced) {
                std::ofstream(folder / "settings.txt") << "reduced_motion=on\n";
            }
        };
        TestWorld world(options);
        world.Step(2);
        world.Tap("HUD/Button_UpgradeShip");
        // Clears the sounds made so far, including those of opening the shop, so that the count of
        // 1 below belongs to the purchase.
        world.ClearSounds();
        world.Tap(world.FindNamed("Drill_1"));
        platform::SceneObject* panel = world.Find("FullScreen/Panel_upgradeEff");
        ASSERT_TRUE(panel->ActiveSelf());
        const auto* effect = panel->GetComponent<UpgradeEffect>();
        const Particles* dots = world.Find("HUD/Effects")->GetComponent<Particles>();

        // These start at the values of a picture at rest: no turn, scale 1, no flash, no dots. The
        // loop keeps the largest value seen, so even a single frame of movement shows up in the
        // result.
        float turned = 0.0f;
        float swelled = 1.0f;
        int flashFrames = 0;
        int mostDots = 0;
        // Ends when the panel closes itself, or after 120 frames. The check after the loop tells
        // the two apart: a panel still open means that the celebration did not finish.
        for (int frame = 0; frame < 120 && panel->ActiveSelf(); ++frame) {
            world.Step();
            const platform::SceneObject& front = effect->front->Owner();
            turned = std::max(turned, std::abs(front.localRotation));
            swelled = std::max(swelled, front.localScale.x);
            // A flash counts when it could be seen: the burst has been reached, the image is
            // enabled and not fully transparent, and its object is active along with its parents.
            const bool isFlashing = effect->m_iState >= UpgradeEffect::BURST && effect->front->enabled &&
                                    effect->front->color.a > 0.0f && front.ActiveInHierarchy();
            flashFrames += isFlashing ? 1 : 0;
            mostDots = std::max(mostDots, dots->LiveCount());
        }
        EXPECT_FALSE(panel->ActiveSelf());
        // The purchase is checked before the two cases part, so level and sound must be the same
        // with the switch on and off.
        EXPECT_EQ(world.Gm().m_iDrillLv, 1);
        EXPECT_EQ(world.EffectCount(4), 1);
        if (isReduced) {
            EXPECT_EQ(turned, 0.0f);
            EXPECT_EQ(swelled, 1.0f);
            EXPECT_EQ(flashFrames, 0);
            EXPECT_EQ(mostDots, 0);
        } else {
            EXPECT_GT(turned, 90.0f);
            EXPECT_GT(swelled, 1.5f);
            EXPECT_GT(flashFrames, 0);
            EXPECT_GT(mostDots, 0);
        }
    }
}

// A tap on the ground shows its ring; with the switch on the ring's object still comes and
// goes as the game says, but nothing is drawn, so a held one-touch skill does not strobe.
TEST(ReducedMotionSettingTest, ATapsRingIsDrawnOnlyWhileMotionIsNotReduced) {
    for (const bool isReduced : {false, true}) {
        SCOPED_TRACE(isReduced ? "reduced" : "full motion");
        TestWorld::Options options;
        options.editDataFolder = [isReduced](const std::filesystem::path& folder) {
            if (isReduced) {
                std::ofstream(folder / "settings.txt") << "reduced_motion=on\n";
            }
        };
        TestWorld world(options);
        world.Step(2);
        // Two taps, because each one brings up the next ring of the pool, and both rings are
        // looked at below.
        for (int tap = 0; tap < 2; ++tap) {
            world.Tap("HUD/Button_TouchScreen");
        }
        for (const char* ring : {"World/trfTouchEff[0]", "World/trfTouchEff[1]"}) {
            ASSERT_TRUE(world.IsShown(ring)) << ring;
            // The object is active in both cases; the difference lies in the renderer, which is
            // disabled under reduced motion.
            EXPECT_EQ(world.Find(ring)->GetComponent<platform::SpriteRenderer>()->enabled, !isReduced)
                << ring;
        }
    }
}

} // namespace
