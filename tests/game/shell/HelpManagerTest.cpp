/*
 * Opens the help popup in a running world and checks its paging and its labels. Opening goes back
 * to the first page, and the arrows then move through nine pages as a ring. Expected labels are
 * read from the text and price tables, so the tests hold text numbers and not wording.
 */
#include <gtest/gtest.h>

#include "game/data/GameDataManager.h"
#include "game/data/NumberManager.h"
#include "game/data/TextManager.h"
#include "game/shell/HelpManager.h"
#include "game/world/GameManager.h"
#include "platform/scene/Text.h"
#include "support/TestWorld.h"

namespace {

// Gives the index of the active page, or -1 when none is. A second active page fails the test but
// does not stop the loop, so the last one found is returned.
int ShownPage(const HelpManager& help) {
    int shown = -1;
    for (size_t p = 0; p < help.helpPages.size(); ++p) {
        if (help.helpPages[p]->ActiveSelf()) {
            EXPECT_EQ(shown, -1) << "two pages shown";
            shown = static_cast<int>(p);
        }
    }
    return shown;
}

TEST(HelpManagerTest, TheHelpOpensAtItsFirstPageAndTheArrowsWrapBothWays) {
    TestWorld world;
    world.Step(1);
    HelpManager& help = *HelpManager::instance;
    const TextManager& texts = *TextManager::instance;
    // A page left over from earlier, to show that opening the popup resets it.
    help.m_iPage = 4;
    world.Gm().ShowPopup("help");
    EXPECT_EQ(ShownPage(help), 0);
    EXPECT_EQ(help.textPage->GetText(), "-  1 / 9  -");
    EXPECT_EQ(help.textTitle->GetText(), texts.GetTextValue(1240));

    // Dropped so that the count of effect 0 below covers just the three arrow taps.
    world.services.ClearSounds();
    world.Tap(world.FindNamed("Button_Left"));
    // Left of page 0 is page 8. The label counts from 1, hence 9 / 9, and the title is text 1240 +
    // 8 = 1248.
    EXPECT_EQ(ShownPage(help), 8);
    EXPECT_EQ(help.textPage->GetText(), "-  9 / 9  -");
    EXPECT_EQ(help.textTitle->GetText(), texts.GetTextValue(1248));
    world.Tap(world.FindNamed("Button_Right"));
    EXPECT_EQ(ShownPage(help), 0);
    world.Tap(world.FindNamed("Button_Right"));
    EXPECT_EQ(ShownPage(help), 1);
    EXPECT_EQ(world.EffectCount(0), 3);

    // The key list stays on the popup beside the pages.
    EXPECT_TRUE(
        world.IsShown("Popups/popups[" + std::to_string(GameManager::POPUP_HELP) + "]/textShortcuts"));
}

TEST(HelpManagerTest, TheLabelsComeFromTheTextTableAndPageSevenListsTheMineralPrices) {
    TestWorld world;
    world.Step(1);
    const HelpManager& help = *HelpManager::instance;
    const TextManager& texts = *TextManager::instance;
    ASSERT_EQ(help.textHelp_3.size(), 6u);
    EXPECT_EQ(help.textHelp_3[2]->GetText(), texts.GetTextValue(87));
    EXPECT_EQ(help.textHelp_8[1]->GetText(), texts.GetTextValue(1265));
    // Eighteen prices and one closing text. The assertion ends the test here if labels are
    // missing, before the loop indexes them.
    ASSERT_EQ(help.textHelp_7.size(), 19u);
    for (int m = 0; m < 18; ++m) {
        const double price = world.Owner().GetMineralValue(m, "value0").ToDouble();
        EXPECT_EQ(help.textHelp_7[m]->GetText(), NumberManager::instance->GetNumber(price, true)) << m;
    }
    EXPECT_EQ(help.textHelp_7[18]->GetText(), texts.GetTextValue(1263));
}

} // namespace
