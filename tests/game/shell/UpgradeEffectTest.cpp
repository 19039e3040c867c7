#include <gtest/gtest.h>

#include <string>

#include "game/data/GameDataManager.h"
#include "game/shell/UpgradeEffect.h"
#include "game/world/GameManager.h"
#include "platform/scene/SceneObject.h"
#include "support/TestWorld.h"

namespace {

// Sixteenth-second frames add up exactly: the charge passes 100 percent in the 11th
// frame (1.5 x 11 / 16), the set-up takes the 12th and the burst ends in the 4th frame
// after it, when the scale is held at 2 and the alpha has fallen below 0: then, and only
// then, the bought level is equipped.
TEST(UpgradeEffectTest, ChargesSwellsAndEquipsTheBoughtLevelOnceAsThePictureVanishes) {
    TestWorld::Options options;
    options.fixedDt = 1.0f / 16.0f;
    options.prepare = [](GameData& data) {
        data.m_dUserGold = 1e9;
        data.arMineralState[0].state.assign(GameData::MINERAL_CNT, 1000);
    };
    TestWorld world(options);
    world.Step();
    platform::SceneObject* panel = world.Find("FullScreen/Panel_upgradeEff");
    ASSERT_NE(panel, nullptr);
    UpgradeEffect* effect = panel->GetComponent<UpgradeEffect>();

    for (int level = 1; level <= 2; ++level) {
        world.Gm().BuyBtn("Drill_" + std::to_string(level));
        ASSERT_TRUE(panel->ActiveSelf());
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
        EXPECT_EQ(world.Data().m_iDrillLv, level - 1);
        EXPECT_LT(effect->front->Owner().localScale.x, 2.0f);
        world.Step();
        EXPECT_EQ(world.Data().m_iDrillLv, level);
        EXPECT_EQ(world.Gm().m_iDrillLv, level);
        EXPECT_EQ(effect->m_fScale, 2.0f);
        EXPECT_EQ(effect->front->color.a, 0.0f);
        EXPECT_TRUE(panel->ActiveSelf());
        world.Step();
        EXPECT_FALSE(panel->ActiveSelf());
        world.Step(20);
        EXPECT_EQ(world.Data().m_iDrillLv, level);
        EXPECT_EQ(world.TextOf("HUD/Levels/textDrillLv"), std::to_string(level));
    }
}

} // namespace
