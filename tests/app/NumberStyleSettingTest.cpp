/*
 * Checks the number style setting from the stored file to the amounts on screen. Each world starts
 * with 12345 gold, an amount that reads differently in the three styles, so the gold text in the
 * HUD tells which style is in force. One test steps through the row in the setup popup and
 * restarts; the other starts from a settings file.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/GameServices.h"
#include "app/NumberStyleSetting.h"
#include "game/state/GameData.h"
#include "game/world/GameManager.h"
#include "support/TestWorld.h"

namespace {

const std::string ROW = "Popups/popups[2]/numberStyleRow/";
const std::string GOLD = "HUD/TopBar/text_userGold";

TestWorld::Options RichWorld(const std::string& stored) {
    TestWorld::Options options;
    options.isShippedTexts = true;
    options.prepare = [](GameData& data) { data.m_dUserGold = 12345; };
    // Writes the settings file into the data folder that the world is about to use. An empty style
    // writes no file, which stands for a first run.
    options.editDataFolder = [stored](const std::filesystem::path& folder) {
        if (!stored.empty()) {
            std::ofstream(folder / GameServices::SETTINGS_FILE) << "number_style=" << stored << "\n";
        }
    };
    return options;
}

TEST(NumberStyleSettingTest, TheRowStepsRoundTheStylesAndEveryAmountFollowsAtOnce) {
    TestWorld world(RichWorld(""));
    world.Step(2);
    world.Gm().ShowPopup("gamesetup");
    world.Step();
    EXPECT_EQ(world.TextOf(ROW + "textNumberStyle"), "Short");
    EXPECT_EQ(world.TextOf(GOLD), "12.34K");

    // Three steps forward return to the short form, and one step back from there lands on the last
    // style, so the row wraps at both ends.
    const struct {
        const char* button;
        const char* stored;
        const char* name;
        const char* gold;
    } steps[] = {
        {"Button_NumberStyleNext", "scientific", "Scientific", "1.23e4"},
        {"Button_NumberStyleNext", "engineering", "Engineering", "12.34e3"},
        {"Button_NumberStyleNext", "short", "Short", "12.34K"},
        {"Button_NumberStylePrev", "engineering", "Engineering", "12.34e3"},
    };
    for (const auto& s : steps) {
        world.Tap(ROW + s.button);
        world.Step();
        EXPECT_EQ(world.services.settings.GetString(NumberStyleSetting::KEY), s.stored);
        EXPECT_EQ(world.TextOf(ROW + "textNumberStyle"), s.name);
        EXPECT_EQ(world.TextOf(GOLD), s.gold) << s.stored;
    }
    EXPECT_EQ(world.Effects().back(), 0);

    world.Restart();
    world.Step(2);
    EXPECT_EQ(world.TextOf(GOLD), "12.34e3") << "the style outlives the program";
}

TEST(NumberStyleSettingTest, AStoredStyleAppliesFromTheFirstFrameAndAnUnknownOneIsTheShortForm) {
    // Stored names are case-sensitive: "Scientific" is the label on screen, not the stored word,
    // and falls back to the short form.
    for (const auto& [stored, gold] :
         {std::pair{"scientific", "1.23e4"}, std::pair{"Scientific", "12.34K"}, std::pair{"", "12.34K"}}) {
        TestWorld world(RichWorld(stored));
        world.Step();
        EXPECT_EQ(world.TextOf(GOLD), gold) << stored;
    }
}

} // namespace
