#include <gtest/gtest.h>

#include "ShellWorld.h"
#include "game/shell/UpgradeEffect.h"
#include "platform/scene/SceneObject.h"

namespace {

// Sixteenth-second frames add up exactly: the charge passes 100 percent in the 11th
// frame (1.5 x 11 / 16), the set-up takes the 12th and the burst ends in the 4th frame
// after it, when the scale is held at 2 and the alpha has fallen below 0.
TEST(UpgradeEffectTest, ChargesSwellsAndAppliesThePurchaseOnceAsThePictureVanishes) {
    ShellWorld world(1.0f / 16.0f);
    world.Step();
    UpgradeEffect* effect = world.shell.upgradeEffect;
    platform::SceneObject* panel = world.shell.Panel_upgradeEff;

    for (int showing = 1; showing <= 2; ++showing) {
        panel->SetActive(true);
        const long long shownAt = world.services.time.FrameCount();
        EXPECT_EQ(effect->text_per->GetText(), "0");
        EXPECT_EQ(effect->back->color.a, 0.0f);
        EXPECT_EQ(effect->front->Owner().localScale.x, 1.0f);

        world.Step(10);
        EXPECT_EQ(effect->text_per->GetText(), "93%");
        EXPECT_EQ(effect->m_iState, UpgradeEffect::CHARGING);
        world.Step();
        EXPECT_EQ(effect->text_per->GetText(), "100%");
        EXPECT_EQ(effect->m_iState, UpgradeEffect::BURST_SETUP);
        world.Step();
        EXPECT_FALSE(effect->back->Owner().ActiveSelf());
        EXPECT_FALSE(effect->text_per->Owner().ActiveSelf());
        world.Step(3);
        EXPECT_EQ(world.game.applies, showing - 1);
        EXPECT_LT(effect->front->Owner().localScale.x, 2.0f);
        world.Step();
        EXPECT_EQ(world.game.applies, showing);
        EXPECT_EQ(world.game.applyFrame, shownAt + 16);
        EXPECT_EQ(world.game.applyScale, 2.0f);
        EXPECT_EQ(world.game.applyAlpha, 0.0f);
        EXPECT_EQ(effect->front->color.a, 0.0f);
        EXPECT_TRUE(panel->ActiveSelf());
        world.Step();
        EXPECT_FALSE(panel->ActiveSelf());
        world.Step(20);
        EXPECT_EQ(world.game.applies, showing);
    }
}

} // namespace
