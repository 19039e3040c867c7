/*
 * Covers the keys, the hover hints and the window scale as a player meets them: keys are pressed
 * and the pointer is moved in a test world, frames are stepped, and then the popups, texts and
 * settings are read back. Most tests share a fixture with a game that has already run a few
 * frames. Expected words mostly come from the game's own text table, while the tests with the
 * shipped texts compare real sentences. The scale tests also read the window size asked for and
 * the settings file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "app/GameServices.h"
#include "app/art/SpriteIds.h"
#include "app/input/UiScale.h"
#include "game/data/TextManager.h"
#include "game/shell/TutorialManager.h"
#include "game/state/GameData.h"
#include "game/world/GameManager.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"
#include "support/TestWorld.h"

namespace {

class InputAidsTest : public ::testing::Test {
protected:
    void SetUp() override { world.Step(3); }

    bool IsPopupShown(int idx) const { return world.Gm().popups[idx]->ActiveInHierarchy(); }

    // Where the hint is over the middle of that object.
    std::string HintOver(const std::string& path) {
        const platform::Rect r = world.Find(path)->CanvasRect();
        // The pointer stays here after the call, so later frames go on looking at the same spot.
        world.services.input.SetMousePosition({r.x + r.w / 2, r.y + r.h / 2});
        world.Step(1);
        // A hidden hint gives an empty string, which is how the tests below say that no hint is
        // shown.
        return world.Find("hoverHint")->ActiveInHierarchy() && world.Find("hoverHint/caption")
                   ? world.TextOf("hoverHint/caption")
                   : "";
    }

    TestWorld world;
};

TEST_F(InputAidsTest, EachKeyOpensItsPopup) {
    // U, F and C lead to the same popup. The test checks that it opens, not which of its pages is
    // in front.
    const std::vector<std::pair<std::string, int>> keys = {
        {"P", GameManager::POPUP_MOVE},    {"T", GameManager::POPUP_STORE},
        {"L", GameManager::POPUP_LAB},     {"Q", GameManager::POPUP_QUEST},
        {"H", GameManager::POPUP_HELP},    {"O", GameManager::POPUP_SETUP},
        {"U", GameManager::POPUP_UPGRADE}, {"F", GameManager::POPUP_UPGRADE},
        {"C", GameManager::POPUP_UPGRADE}};
    for (const auto& [key, popup] : keys) {
        world.PressKey(key);
        world.Step(2);
        EXPECT_TRUE(IsPopupShown(popup)) << key;
        // Under an open popup the main screen's keys do nothing, as its buttons do.
        world.PressKey(key == "T" ? "P" : "T");
        world.Step(2);
        // The second key must belong to another popup than the open one: it is T, except when T
        // itself opened the store, where a shown store would prove nothing, so P is used.
        EXPECT_FALSE(IsPopupShown(key == "T" ? GameManager::POPUP_MOVE : GameManager::POPUP_STORE)) << key;
        // The popup has to be closed before the next round, or it would block the next key.
        world.Tap(world.Gm().popups[popup]->FindChild("Button_Close"));
        world.Step(2);
        EXPECT_FALSE(IsPopupShown(popup)) << key << " stays after its close button";
    }
}

TEST_F(InputAidsTest, AKeyDoesNothingWhereAClickWouldBeStopped) {
    GameManager& gm = world.Gm();
    const std::vector<std::pair<const char*, platform::SceneObject*>> blockers = {
        {"the quit popup", gm.exitPopup},
        {"the opening", gm.Panel_Op},
        {"the celebration", gm.Panel_upgradeEff},
        {"the credits", gm.Panel_Credit},
        {"the ending", gm.Panel_Ending},
        {"the tutorial's blocker", TutorialManager::instance->notTouchStep8},
    };
    for (const auto& [name, blocker] : blockers) {
        // The blockers are switched on directly, without going through the game events that show
        // them.
        blocker->SetActive(true);
        world.Step(1);
        world.PressKey("T");
        world.Step(2);
        EXPECT_FALSE(IsPopupShown(GameManager::POPUP_STORE)) << name;
        if (blocker == gm.exitPopup) {
            // The quit popup stops the mouse as well.
            world.Tap("HUD/Menu/Button_Store");
            EXPECT_FALSE(IsPopupShown(GameManager::POPUP_STORE)) << "a click under the quit popup";
        }
        // Switched off again so that each blocker is tested alone and the last check finds a free
        // screen.
        blocker->SetActive(false);
    }
    // Without this check the test would also pass if the key never worked at all.
    world.PressKey("T");
    world.Step(2);
    EXPECT_TRUE(IsPopupShown(GameManager::POPUP_STORE)) << "with nothing over it the key works";
}

TEST_F(InputAidsTest, SpaceGathersAndReturnSells) {
    // Starting from no gold, any amount above 0 at the end must have come in during this test.
    world.Data().m_dUserGold = 0;
    world.PressKey("Space");
    world.PressKey("Space");
    world.Step(30);
    world.PressKey("Return");
    world.Step(2);
    EXPECT_GT(world.Data().m_dUserGold, 0.0) << "nothing was sold";
}

TEST_F(InputAidsTest, TheHintNamesMineralsIconsAndButtonsWithTheirKeys) {
    // Expected names are read from the same table the game uses, so the test does not depend on
    // the wording of the loaded texts.
    const TextManager& texts = *TextManager::instance;
    EXPECT_EQ(HintOver("HUD/MineralBar/mineralCell[3]"), texts.GetMineralName(3));
    EXPECT_EQ(HintOver("HUD/TopBar/iconGold"), texts.GetTextValue(400));
    EXPECT_EQ(HintOver("HUD/TopBar/iconStar"), texts.GetTextValue(1286));
    EXPECT_EQ(HintOver("HUD/Button_Tip"), texts.GetTextValue(1290));
    // The hint is the button's caption, two spaces, and the key in square brackets.
    EXPECT_EQ(HintOver("HUD/Menu/Button_Store"), world.TextOf("HUD/Menu/Button_Store/caption") + "  [T]");
    // A key with a name of its own is called by it; a button showing a picture by its name.
    EXPECT_EQ(HintOver("HUD/animSelling"),
              world.TextOf("HUD/animSelling/caption") + "  [" + texts.GetTextValue(1289) + "]");
    EXPECT_EQ(HintOver("HUD/Button_Setup"), texts.GetTextValue(1281) + "  [O]");
    // The open ground is the gather button, but no hint covers it; over a popup there is none.
    EXPECT_EQ(HintOver("HUD/Button_TouchScreen"), "");
    world.PressKey("T");
    world.Step(2);
    EXPECT_EQ(HintOver("HUD/MineralBar/mineralCell[3]"), "");
}

// The comparisons are strict, so rectangles that only touch do not overlap: one ending at x 10 and
// one starting at x 10 are still beside each other.
bool Overlaps(const platform::Rect& a, const platform::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(HoverHintTest, LevelPlatesNameTheirLineAndEveryHintLiesBesideWhatItDescribes) {
    TestWorld::Options options;
    options.isShippedTexts = true;
    TestWorld world(options);
    world.Step(3);
    // A hint that covers its object is reported here, and the text is still returned, so one run
    // shows both kinds of mistake.
    const auto hintOver = [&](const std::string& path) {
        const platform::Rect r = world.Find(path)->CanvasRect();
        world.services.input.SetMousePosition({r.x + r.w / 2, r.y + r.h / 2});
        world.Step(1);
        EXPECT_FALSE(Overlaps(world.Find("hoverHint")->CanvasRect(), r)) << path << " is covered by its hint";
        return world.TextOf("hoverHint/caption");
    };
    // The plate itself says only "Lv", so the hint is what tells the player which line it belongs
    // to.
    EXPECT_EQ(world.TextOf("HUD/Levels/textEngineLvPlate/caption"), "Lv");
    const struct {
        const char* path;
        const char* hint;
    } cases[] = {
        {"HUD/Levels/textDrillLvPlate", "Drill level"},   {"HUD/Levels/textPowerLvPlate", "Power level"},
        {"HUD/Levels/textEngineLvPlate", "Engine level"}, {"HUD/Levels/textlvPlate", "Factory level"},
        {"HUD/Levels/textlvCargoPlate", "Cargo level"},   {"HUD/TopBar/iconGold", "Gold"},
        {"HUD/MineralBar/mineralCell[0]", "Coal"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hintOver(c.path), c.hint) << c.path;
    }
    // In a shop row the count under a mineral icon stays readable while the icon is named.
    world.Gm().ShowPopup("upgradeDrill");
    world.Step(2);
    // The path stops after the dot because the parts of a row carry the row's name in front of
    // their own.
    const std::string row = "Popups/popups[1]/previewGrp[0]/page_Drill/drill.content/drill[0]/drill[0].";
    // If the count were hidden, the overlap check at the end would say nothing about what the
    // player can read.
    ASSERT_TRUE(world.IsShown(row + "textBuyCost"));
    EXPECT_EQ(hintOver(row + "iconGold"), "Gold");
    EXPECT_FALSE(
        Overlaps(world.Find("hoverHint")->CanvasRect(), world.Find(row + "textBuyCost")->CanvasRect()));
}

TEST_F(InputAidsTest, AHintUnderAPointerAtRestFollowsWhatChangesUnderIt) {
    const std::string icon = "HUD/TopBar/iconGold";
    // This puts the pointer over the icon. From here it stays still until the small move further
    // down, so the changes in the hint come from the scene alone.
    ASSERT_EQ(HintOver(icon), TextManager::instance->GetTextValue(400));
    platform::SceneObject& gold = *world.Find(icon);
    auto& picture = *gold.GetComponent<platform::Image>();
    // Unlike HintOver, this leaves the pointer where it is and only lets one frame pass.
    const auto shown = [&] {
        world.Step(1);
        return world.TextOf("hoverHint/caption");
    };
    picture.sprite = SpriteIds::Mineral(2);
    EXPECT_EQ(shown(), TextManager::instance->GetMineralName(2)) << "its picture changed";
    picture.sprite = SpriteIds::GOLD;
    EXPECT_EQ(shown(), TextManager::instance->GetTextValue(400));
    gold.localPosition.x += 500;
    EXPECT_NE(shown(), TextManager::instance->GetTextValue(400)) << "it moved away";
    // Moves the icon back by the same amount, so it lies under the pointer again.
    gold.localPosition.x -= 500;
    // A pointer at rest where no hint shows is not looked at again: it moves a little.
    world.services.input.SetMousePosition(world.services.input.MousePosition() + platform::Vector2{1, 0});
    EXPECT_EQ(shown(), TextManager::instance->GetTextValue(400));
    world.Gm().ShowPopup("upgradeDrill");
    EXPECT_NE(shown(), TextManager::instance->GetTextValue(400)) << "a popup opened over it";
}

TEST_F(InputAidsTest, OverAPopupItsPicturesOfMineralsAndGoldNameThemselves) {
    world.PressKey("P");
    world.Step(2);
    const std::string icons =
        "Popups/popups[" + std::to_string(GameManager::POPUP_MOVE) + "]/Button_Planet[1]/mineralIcons/";
    int shown = 0;
    // The popup has an icon object for each mineral, and only the active ones belong to this
    // planet. Counting them guards against a loop that finds none and so checks nothing.
    for (int m = 0; m < GameManager::MINERAL_CNT; ++m) {
        const std::string icon = icons + "icon[" + std::to_string(m) + "]";
        if (world.Find(icon)->ActiveInHierarchy()) {
            ++shown;
            EXPECT_EQ(HintOver(icon), TextManager::instance->GetMineralName(m)) << icon;
        }
    }
    EXPECT_GT(shown, 0) << "the planet shows none of its minerals";
    // The planet's own picture is not a named one; the main screen's icons lie under the backdrop.
    EXPECT_EQ(
        HintOver("Popups/popups[" + std::to_string(GameManager::POPUP_MOVE) + "]/Button_Planet[1]/planet"),
        "");
    EXPECT_EQ(HintOver("HUD/TopBar/iconGold"), "");
}

TEST_F(InputAidsTest, TheHelpListsEveryKeyUnderItsName) {
    world.PressKey("H");
    world.Step(2);
    const std::string path = "Popups/popups[7]/textShortcuts/";
    std::string list;
    // Each column gets a line break at its end, so its last line can be found in the same way as
    // the others.
    for (int k = 0; k < 3; ++k) {
        list += world.TextOf(path + "column[" + std::to_string(k) + "]") + "\n";
    }
    const TextManager& texts = *TextManager::instance;
    EXPECT_EQ(world.TextOf(path + "heading"), texts.GetTextValue(1295));
    // Button names are read from the captions on screen, so the help must use the same words as
    // the buttons.
    const std::vector<std::string> lines = {
        texts.GetTextValue(1291) + ": " + texts.GetTextValue(1288), // gather: Space
        world.TextOf("HUD/animSelling/caption") + ": " + texts.GetTextValue(1289),
        world.TextOf("HUD/Menu/Button_Quest/caption") + ": Q",
        texts.GetTextValue(1281) + ": O",
        texts.GetTextValue(1292) + ": Esc",
        texts.GetTextValue(1293) + ": S",
        texts.GetTextValue(1294) + ": F11",
        texts.GetTextValue(1287) + ": - / =",
    };
    for (const std::string& line : lines) {
        // The line break is part of the search: without it a line ending in ": S" would also be
        // found at the start of one ending in ": Space".
        EXPECT_NE(list.find(line + "\n"), std::string::npos) << line << " is not in\n" << list;
    }
}

} // namespace

namespace {

TEST(UiScaleTest, StoredScalesComeBackInRange) {
    // Values outside the range go to its nearest end, 10 to 50 and 500 to 200. Zero and negative
    // values are treated as no choice and give 100, not the lower end.
    const std::vector<std::pair<int, int>> cases = {{100, 100}, {150, 150}, {10, 50},
                                                    {500, 200}, {0, 100},   {-7, 100}};
    for (const auto& [stored, used] : cases) {
        EXPECT_EQ(UiScale::Clamp(stored), used) << stored;
    }
    // The window is 1280 by 720 at 100 percent, so 150 percent gives 1920 by 1080.
    EXPECT_EQ(UiScale::WindowSize(150).width, 1920);
    EXPECT_EQ(UiScale::WindowSize(150).height, 1080);
}

TEST(UiScaleTest, TheSettingsRowStepsTheScaleAndTheWindowFollowsAtOnce) {
    TestWorld world;
    world.Step(2);
    const std::string row = "Popups/popups[2]/uiScaleRow/";
    world.Gm().ShowPopup("gamesetup");
    world.Step(1);
    EXPECT_EQ(world.TextOf(row + "textUiScale"), "100%");
    world.Tap(row + "Button_Larger");
    world.Step(1);
    // One press adds 10 to the default of 100. The fallback of 0 would show if nothing had been
    // stored.
    EXPECT_EQ(world.services.settings.GetInt(UiScale::KEY, 0), 110);
    EXPECT_EQ(world.TextOf(row + "textUiScale"), "110%");
    // Taking the request also clears it, so the last check of this test can see only a new one.
    // 110 percent of 1280 by 720 is 1408 by 792.
    const auto size = world.services.app.TakeWindowSizeRequest();
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 1408);
    EXPECT_EQ(size->height, 792);
    // At the end of the range a press changes nothing and asks for nothing.
    world.services.settings.SetInt(UiScale::KEY, UiScale::MIN_PERCENT);
    world.Tap(row + "Button_Smaller");
    world.Step(1);
    EXPECT_EQ(world.services.settings.GetInt(UiScale::KEY, 0), UiScale::MIN_PERCENT);
    EXPECT_FALSE(world.services.app.TakeWindowSizeRequest());
}

TEST(UiScaleTest, TheKeysStepTheScaleInTheSettingsNotInTheRecord) {
    TestWorld world;
    world.Step(2);
    world.PressKey("=");
    world.PressKey("=");
    EXPECT_EQ(world.services.settings.GetInt(UiScale::KEY, 0), 120);
    // From 120, twenty steps of 10 would end below zero, so the presses run well past the lower
    // end and have to stop there.
    for (int i = 0; i < 20; ++i) {
        world.PressKey("-");
    }
    EXPECT_EQ(world.services.settings.GetInt(UiScale::KEY, 0), UiScale::MIN_PERCENT);
    // The file on disk is read, not the settings in memory, to show that the scale has really been
    // written out.
    std::ifstream settings(world.DataFolder() / GameServices::SETTINGS_FILE);
    const std::string text((std::istreambuf_iterator<char>(settings)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find(UiScale::KEY), std::string::npos);
}

} // namespace
