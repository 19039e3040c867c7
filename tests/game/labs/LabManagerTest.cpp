/*
 * Plays the lab pages, the refinery and the drill upgrade popup by tapping scene paths and
 * pressing keys in a test world, then compares the record, the shown texts and the sprites. A test
 * that needs a special record shapes it in a callback before the world starts. Each test then
 * steps one frame before it opens a popup or adds history, so the managers have run once. Where
 * saving matters, the world is restarted and the same record is read again.
 */
#include <gtest/gtest.h>

#include "app/art/SpriteIds.h"
#include "game/data/GameDataManager.h"
#include "game/data/NumberManager.h"
#include "game/labs/LabManager.h"
#include "game/shell/WorkerGrpManager.h"
#include "game/world/GameManager.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneObject.h"
#include "support/TestWorld.h"

// The lab popup played through its buttons over the fixture tables: lab L's base price
// ("value5") is 100 × (L + 1); lab 7 is leveled to 10 for stars; lab 13 (repair kits,
// gold) and 14 (shells, stars) grow by 1.2 and 1.3 a purchase, for up to 10 purchases.
namespace {

// Popup 3 is the lab popup. Its groups are the pages: 0 the lab list, 1 the planet info, 2 the
// minerals and 3 the history.
const std::string LIST = "Popups/popups[3]/labGrp[0]/";
const std::string DETAIL = LIST + "detail/";
const std::string ALARM = "Messages/alarmPopup/textAlarm";

TestWorld::Options Prepared(std::function<void(GameData&)> prepare) {
    TestWorld::Options options;
    options.prepare = std::move(prepare);
    return options;
}

// A state of -1 means locked and 0 means open but not bought. From 1 on it is the level of a
// leveled lab, or simply 1 for a one-time lab; for labs 13 and 14 it is the stock.
int Lab(const TestWorld& world, int idx) {
    return world.Owner().GetLabState(idx);
}

// Opens the lab list on lab `idx`.
void ShowLab(TestWorld& world, int idx) {
    world.Gm().ShowPopup("lab");
    world.Tap(LIST + "imgBtn[" + std::to_string(idx) + "]");
}

// The returned reference leads into the live image, so its text changes with the button; compare
// it at once and do not keep it across a tap.
const std::string& ButtonSprite(const TestWorld& world, int idx) {
    return world.Find(LIST + "imgBtn[" + std::to_string(idx) + "]")->GetComponent<platform::Image>()->sprite;
}

TEST(LabManagerTest, AOneTimeGoldLabIsBoughtOnceAndThenShowsComplete) {
    TestWorld world(Prepared([](GameData& data) {
        // This pays the price of 10000 twice over, so the buy button disappears because the lab is
        // complete and not because the gold ran short.
        data.m_dUserGold = 25000;
        data.arLabState[0].state[0] = 0;
    }));
    world.Step(1);
    ShowLab(world, 0);
    EXPECT_TRUE(world.IsShown(DETAIL + "btnGold"));
    EXPECT_EQ(world.TextOf(DETAIL + "btnGold/caption"), "10.00K");
    EXPECT_EQ(ButtonSprite(world, 0), SpriteIds::LAB_BTN_OPEN);
    // Opening the popup and choosing the lab are taps too; clearing here makes the count of effect
    // 9 cover the purchase alone.
    world.ClearSounds();
    world.Tap(DETAIL + "btnGold");
    EXPECT_DOUBLE_EQ(world.Data().m_dUserGold, 15000);
    EXPECT_EQ(Lab(world, 0), 1);
    EXPECT_EQ(world.TextOf(ALARM), "Text 19");
    EXPECT_EQ(world.EffectCount(9), 1);
    EXPECT_FALSE(world.IsShown(DETAIL + "btnGold"));
    EXPECT_TRUE(world.IsShown(DETAIL + "btnComplete"));
    EXPECT_EQ(ButtonSprite(world, 0), SpriteIds::LAB_BTN_COMPLETE);
    // The purchase was saved.
    world.Restart();
    world.Step(1);
    EXPECT_EQ(Lab(world, 0), 1);
    EXPECT_DOUBLE_EQ(world.Data().m_dUserGold, 15000);
}

TEST(LabManagerTest, ALockedLabTellsHowItOpensAndShowsNoPrice) {
    // No record is prepared, so lab 3 is still locked as in a new game.
    TestWorld world;
    world.Step(1);
    ShowLab(world, 3);
    EXPECT_TRUE(world.IsShown(DETAIL + "btnOpenInfo"));
    EXPECT_EQ(world.TextOf(DETAIL + "btnOpenInfo/caption"), "Text 126");
    EXPECT_FALSE(world.IsShown(DETAIL + "btnGold"));
    EXPECT_FALSE(world.IsShown(DETAIL + "btnStar"));
    EXPECT_TRUE(world.IsShown(LIST + "imgBtn[3]/imageRock[3]"));
    EXPECT_EQ(ButtonSprite(world, 3), SpriteIds::LAB_BTN_ROCK);
    EXPECT_EQ(world.TextOf(DETAIL + "textTitle"), "Text 504");
    EXPECT_TRUE(world.IsShown(DETAIL + "labIcon[3]"));
    EXPECT_FALSE(world.IsShown(DETAIL + "labIcon[0]"));
}

TEST(LabManagerTest, ALeveledLabIsBoughtUpToItsTopLevel) {
    TestWorld world(Prepared([](GameData& data) {
        data.m_dUserStar = 1e6;
        data.arLabState[0].state[7] = 0;
    }));
    world.Step(1);
    ShowLab(world, 7);
    double paid = 0;
    // The base is 100 × 8 = 800, so the levels cost 800, 1600 and so on up to 8000. Together that
    // is 800 × 55 = 44000 stars, far below the million owned, so only the top level can end the
    // buying.
    for (int level = 1; level <= 10; ++level) {
        ASSERT_TRUE(world.IsShown(DETAIL + "btnStar")) << level;
        // Linear: base × the level being bought, shown unformatted.
        EXPECT_EQ(world.TextOf(DETAIL + "btnStar/caption"), std::to_string(800 * level));
        world.Tap(DETAIL + "btnStar");
        paid += 800 * level;
        EXPECT_EQ(Lab(world, 7), level);
    }
    EXPECT_DOUBLE_EQ(world.Data().m_dUserStar, 1e6 - paid);
    EXPECT_FALSE(world.IsShown(DETAIL + "btnStar"));
    EXPECT_TRUE(world.IsShown(DETAIL + "btnComplete"));
    EXPECT_EQ(ButtonSprite(world, 7), SpriteIds::LAB_BTN_COMPLETE);
}

TEST(LabManagerTest, WithoutEnoughStarsNothingIsBoughtButTheCubeFinderRestsNoMore) {
    TestWorld world(Prepared([](GameData& data) {
        // The first level of lab 11 costs 100 × 12 = 1200, one star more than this.
        data.m_dUserStar = 1199;
        data.arLabState[0].state[11] = 0;
    }));
    world.Step(1);
    ShowLab(world, 11);
    // Set after the popup is open, so the tap alone can bring it to 0. The tap does so even though
    // the purchase is refused.
    world.Data().m_fLab11Time = 50;
    world.Tap(DETAIL + "btnStar");
    EXPECT_EQ(world.TextOf(ALARM), "Text 7");
    EXPECT_EQ(Lab(world, 11), 0);
    EXPECT_DOUBLE_EQ(world.Data().m_dUserStar, 1199);
    EXPECT_EQ(world.Data().m_fLab11Time, 0);
}

TEST(LabManagerTest, RepairKitsStopAtNinetyEight) {
    TestWorld world(Prepared([](GameData& data) { data.m_dUserGold = 1e7; }));
    world.Step(1);
    ShowLab(world, 13);
    // Each purchase adds 20 kits, so four give 80. A fifth would make 100, above the limit of 98,
    // and is refused as a whole: stock, purchase count and gold all stay as they were, and the
    // stock is not filled up to 98.
    for (int purchase = 1; purchase <= 4; ++purchase) {
        world.Tap(DETAIL + "btnGold");
        EXPECT_EQ(Lab(world, 13), 20 * purchase);
        EXPECT_EQ(world.Data().m_iLab13BuyCnt, purchase);
    }
    EXPECT_EQ(world.TextOf(LIST + "textLab13"), "80");
    const double gold = world.Data().m_dUserGold;
    world.ClearSounds();
    world.Tap(DETAIL + "btnGold");
    EXPECT_EQ(world.TextOf(ALARM), "Text 141");
    EXPECT_EQ(Lab(world, 13), 80);
    EXPECT_EQ(world.Data().m_iLab13BuyCnt, 4);
    EXPECT_DOUBLE_EQ(world.Data().m_dUserGold, gold);
    EXPECT_EQ(world.EffectCount(9), 1); // the refusal still sounds
    // At 78 one more purchase fits exactly.
    world.Owner().SetLabState(13, 78);
    world.Tap(DETAIL + "btnGold");
    EXPECT_EQ(Lab(world, 13), 98);
}

TEST(LabManagerTest, ThePriceOfShellsStopsGrowingAtTheLastCountedPurchase) {
    TestWorld world(Prepared([](GameData& data) {
        data.m_dUserStar = 1e9;
        // The count already stands at its limit of 10. The price follows the count and not the
        // stock, so another purchase adds 20 shells while the count and the caption stay the same.
        data.m_iLab14BuyCnt = 10;
    }));
    world.Step(1);
    ShowLab(world, 14);
    const std::string price = world.TextOf(DETAIL + "btnStar/caption");
    world.Tap(DETAIL + "btnStar");
    EXPECT_EQ(Lab(world, 14), 20);
    EXPECT_EQ(world.Data().m_iLab14BuyCnt, 10);
    EXPECT_EQ(world.TextOf(DETAIL + "btnStar/caption"), price);
    EXPECT_TRUE(world.Gm().gobCannon->ActiveSelf()); // shells in stock show the cannon
}

TEST(LabManagerTest, EachWorkerLabOpensTheNext) {
    TestWorld world(Prepared([](GameData& data) {
        data.m_dUserStar = 1e6;
        // Only the first worker lab is opened here. Labs 16 to 19 stay at -1 until the lab before
        // them is bought, so the loop has to go upwards.
        data.arLabState[0].state[15] = 0;
    }));
    world.Step(1);
    // The alarm texts that announce the newly opened lab, for purchases of labs 15 to 18. Lab 19
    // has no successor and shows the ordinary purchase text 19 instead.
    const int opened[] = {564, 565, 566, 567};
    for (int lab = 15; lab <= 18; ++lab) {
        EXPECT_EQ(Lab(world, lab + 1), -1);
        ShowLab(world, lab);
        world.Tap(DETAIL + "btnStar");
        EXPECT_EQ(Lab(world, lab), 1);
        EXPECT_EQ(Lab(world, lab + 1), 0);
        EXPECT_EQ(world.TextOf(ALARM), "Text " + std::to_string(opened[lab - 15]));
    }
    ShowLab(world, 19);
    world.Tap(DETAIL + "btnStar");
    EXPECT_EQ(Lab(world, 19), 1);
    EXPECT_EQ(world.TextOf(ALARM), "Text 19");
    // Each bought worker lab dresses its worker for work.
    const WorkerGrpManager& workers = *world.Gm().workerGrpManager;
    // The two lists may differ in length, so the loop stops at the shorter one. Entry 0 is left
    // out of the comparison.
    for (size_t look = 1; look < workers.workerManger.size() && look < workers.anim.size(); ++look) {
        EXPECT_EQ(workers.workerManger[look]->anim->GetController(), workers.anim[look]) << look;
    }
}

TEST(LabManagerTest, TheTradeOfficeMultipliesTheSalesAtOnce) {
    TestWorld world(Prepared([](GameData& data) {
        data.m_dUserGold = 1e7;
        data.arLabState[0].state[10] = 0;
        data.arMineralState[0].state[2] = 10;
    }));
    world.Step(1);
    EXPECT_FALSE(world.IsShown("HUD/TopBar/labIcon_10"));
    // Read before the purchase, as the base for the doubled amount expected at the end. It must be
    // above 0, since twice nothing would match with or without the multiplier.
    const double worth = world.Owner().GetMineralTotalCost1(0);
    ASSERT_GT(worth, 0);
    ShowLab(world, 10);
    world.Tap(DETAIL + "btnGold");
    EXPECT_EQ(world.Gm().m_iLab10_Val, 2);
    EXPECT_TRUE(world.IsShown("HUD/TopBar/labIcon_10"));
    // The multiplier changes with the tap itself, but the cargo text is checked only after another
    // frame has had the chance to rewrite it.
    world.Step(1);
    // The cargo's shown worth is doubled.
    EXPECT_EQ(world.TextOf("HUD/animSelling/text_sellGold"),
              NumberManager::instance->GetNumber(worth * 2, true));
}

TEST(LabManagerTest, TheInfoPageReportsConquestFromAHundredKilometres) {
    TestWorld world(Prepared([](GameData& data) {
        // Planet 2 stands exactly on the limit and planet 3 half a kilometre below it, so 100 has
        // to count as reached and 99.5 must not.
        data.m_fKMeter[2] = 100;
        data.m_fKMeter[3] = 99.5f;
    }));
    world.Step(1);
    // Clears whatever the first frame may have reported, so that the number read next comes from
    // opening the page. After clearing, -1 stands for no report.
    world.ForgetAchievement();
    world.Gm().ShowPopup("labInfo");
    EXPECT_EQ(world.LastAchievement(), 33);
    EXPECT_EQ(world.TextOf("Popups/popups[3]/labGrp[1]/planet[2]/meter[2]"), "100");
    EXPECT_EQ(world.TextOf("Popups/popups[3]/labGrp[1]/planet[3]/meter[3]"), "99.5");
    EXPECT_TRUE(world.IsShown("Popups/popups[3]/labGrp[1]/labDrillCamera"));
    world.ForgetAchievement();
    // An achievement already marked in the record is not reported again, although planet 2 is
    // still at 100 when the page is opened a second time.
    world.Data().m_iAchievement[33] = 1;
    world.Gm().ShowPopup("labInfo");
    EXPECT_EQ(world.LastAchievement(), -1);
}

TEST(LabManagerTest, TheMineralsPageSumsThePlanetsAndSellsThemAll) {
    TestWorld world(Prepared([](GameData& data) {
        // The same mineral lies on two planets, 10 on planet 0 and 5 on planet 4. The page shows
        // the sum of 15, and one sale has to empty both.
        data.arMineralState[0].state[3] = 10;
        data.arMineralState[4].state[3] = 5;
    }));
    world.Step(1);
    world.Gm().ShowPopup("labMineral");
    // The tap selects mineral 3, which the detail panel then names and its button sells.
    world.Tap("Popups/popups[3]/labGrp[2]/mineral[3]");
    world.Step(1);
    EXPECT_EQ(world.TextOf("Popups/popups[3]/labGrp[2]/mineral[3]/text_mineralCnt[3]"), "15");
    EXPECT_EQ(world.TextOf("Popups/popups[3]/labGrp[2]/detail/text_name"), "Text 404");
    world.Tap("Popups/popups[3]/labGrp[2]/detail/Button_Action");
    world.Step(1);
    EXPECT_EQ(world.Data().arMineralState[0].state[3], 0);
    EXPECT_EQ(world.Data().arMineralState[4].state[3], 0);
    EXPECT_EQ(world.TextOf("Popups/popups[3]/labGrp[2]/mineral[3]/text_mineralCnt[3]"), "0");
    ASSERT_FALSE(world.Data().arLabHistoryData.empty());
    EXPECT_EQ(world.Data().arLabHistoryData[0].m_iKind, 1);
}

TEST(LabManagerTest, TheRefineryTakesExactlyItsPriceOntoTheCurrentPlanet) {
    TestWorld world;
    world.Step(1);
    GameDataManager& owner = world.Owner();
    const double price = owner.GetMineralValue(2, "value2").ToDouble();
    const int batch = owner.GetMineralValue(2, "value1").ToInt();
    // One star short comes first and is refused; the exact price comes next and is accepted,
    // leaving 0. Price and batch size are read from the table, so the test follows the fixtures if
    // their numbers change.
    world.Data().m_dUserStar = price - 1;
    world.Gm().ShowPopup("refinery");
    // The data owner's first frame wrote what one purchase of each mineral gives.
    EXPECT_EQ(world.TextOf("Popups/popups[5]/refinery/mineral[2]/text_mineralCnt[2]"), std::to_string(batch));
    world.Tap("Popups/popups[5]/refinery/mineral[2]");
    world.Tap("Popups/popups[5]/refinery/detail/Button_Action");
    EXPECT_EQ(world.TextOf(ALARM), "Text 7");
    world.Data().m_dUserStar = price;
    world.Tap("Popups/popups[5]/refinery/detail/Button_Action");
    EXPECT_DOUBLE_EQ(world.Data().m_dUserStar, 0);
    // The refined minerals land on the planet the player is on, so the index is taken from the
    // game manager and not written as a fixed number.
    EXPECT_EQ(world.Data().arMineralState[world.Gm().m_iNowPlanet].state[2], batch);
    ASSERT_FALSE(world.Data().arLabHistoryData.empty());
    EXPECT_EQ(world.Data().arLabHistoryData[0].m_iKind, 18);
}

TEST(LabManagerTest, TheHistoryPageShowsEachEntrysGroup) {
    TestWorld world;
    world.Step(1);
    LabManager& labs = *LabManager::instance;
    // New entries go to the front, so the three calls appear in reverse: the last one is row 0 and
    // this one ends up as row 2.
    labs.AddHistory(7, 5, 120);  // row 2: the UFO took a mineral
    labs.AddHistory(7, -1, 900); // row 1: the UFO took gold
    labs.AddHistory(8, -2, 3);   // row 0: the hero's stars
    // Appended at the end, this copy of the mineral entry becomes row 3. Its icon number is then
    // set to one that has no picture, and the page must switch the image off instead of failing.
    world.Data().arLabHistoryData.push_back(world.Data().arLabHistoryData[2]);
    world.Data().arLabHistoryData.back().m_iMineralIcon = 40; // from a damaged save
    world.Gm().ShowPopup("labHistory");
    const std::string rows = "Popups/popups[3]/labGrp[3]/content/";
    auto row = [&](int i, const std::string& part) {
        return rows + "labHistory[" + std::to_string(i) + "]/" + part;
    };
    EXPECT_TRUE(world.IsShown(row(0, "group_Star")));
    EXPECT_EQ(world.TextOf(row(0, "group_Star/textStar")), "3");
    EXPECT_TRUE(world.IsShown(row(1, "group_Gold")));
    EXPECT_FALSE(world.IsShown(row(1, "group_Mineral")));
    EXPECT_TRUE(world.IsShown(row(2, "group_Mineral")));
    EXPECT_EQ(world.Find(row(2, "group_Mineral/icon"))->GetComponent<platform::Image>()->sprite,
              SpriteIds::Mineral(5));
    EXPECT_FALSE(world.Find(row(3, "group_Mineral/icon"))->GetComponent<platform::Image>()->enabled);
    EXPECT_EQ(world.TextOf(row(0, "textTime")), "12/23 15:00");
    // The page has 50 rows, as many as the log may hold. The rows past the four entries must show
    // neither a message nor any of the three groups.
    for (int i = 4; i < 50; ++i) {
        EXPECT_EQ(world.TextOf(row(i, "textInfo")), "") << i;
        EXPECT_FALSE(world.IsShown(row(i, "group_Gold")) || world.IsShown(row(i, "group_Star")) ||
                     world.IsShown(row(i, "group_Mineral")))
            << i;
    }
}

TEST(LabManagerTest, SavedStatesOutOfRangeAreClampedOnLoad) {
    TestWorld world(Prepared([](GameData& data) {
        data.arLabState[0].state[1] = 2'000'000'000;
        data.arLabState[0].state[14] = 2'000'000'000;
        data.m_iLab13BuyCnt = -5;
        data.arLabHistoryData.resize(70);
        data.m_iHistoryTouchIdx = 9;
    }));
    world.Step(1);
    // The values go through a save and a load, so the checks see what a restarted game makes of
    // them.
    world.Owner().Save();
    world.Restart();
    world.Step(1);
    // Lab 1 drops to its top level of 10 and the shells to the stock limit of 98. The negative
    // purchase count rises to 0, the history is cut from 70 entries to 50, and the text index 9
    // starts over at 0.
    EXPECT_EQ(Lab(world, 1), 10);
    EXPECT_EQ(Lab(world, 14), 98);
    EXPECT_EQ(world.Data().m_iLab13BuyCnt, 0);
    EXPECT_EQ(world.Data().arLabHistoryData.size(), 50u);
    EXPECT_EQ(world.Data().m_iHistoryTouchIdx, 0);
    ShowLab(world, 1); // priced at once
    EXPECT_FALSE(world.IsShown(DETAIL + "btnGold"));
}

TEST(LabManagerTest, KeysOpenThePagesAndStepThroughTheLabs) {
    TestWorld world;
    world.Step(1);
    world.PressKey("L");
    ASSERT_TRUE(world.IsShown("Popups/popups[3]/labGrp[0]"));
    // The selection starts at 0 and wraps, so one step left lands on 19. Two steps right then pass
    // through 0 and reach 1.
    world.PressKey("Left");
    EXPECT_EQ(LabManager::instance->labBase.m_iSelectIdx, 19);
    world.PressKey("Right");
    world.PressKey("Right");
    EXPECT_EQ(LabManager::instance->labBase.m_iSelectIdx, 1);
    EXPECT_TRUE(world.IsShown(DETAIL + "labIcon[1]"));
    // The number keys count the pages from 1, so 3 opens group 2. From then on the arrow keys move
    // the selection of the minerals page.
    world.PressKey("3");
    EXPECT_TRUE(world.IsShown("Popups/popups[3]/labGrp[2]"));
    EXPECT_FALSE(world.IsShown("Popups/popups[3]/labGrp[0]"));
    world.PressKey("Right");
    EXPECT_EQ(LabManager::instance->labMineral.m_iSelectIdx, 1);
}

TEST(LabManagerTest, TheHistoryScrollsAndOpensOnTheNewestEntries) {
    TestWorld world;
    world.Step(1);
    // Fills the log to its limit with the values 0 to 49. The newest is on top, so the last row
    // holds 0.
    for (int n = 0; n < 50; ++n) {
        LabManager::instance->AddHistory(0, -1, n);
    }
    world.Gm().ShowPopup("lab");
    world.Tap("Popups/popups[3]/menus[3]");
    platform::SceneObject* content = world.Find("Popups/popups[3]/labGrp[3]/content");
    const platform::Rect page = world.Find("Popups/popups[3]/labGrp[3]")->CanvasRect();
    // The wheel is turned over the middle of the page so that the page receives it; the content
    // then moves to a negative y.
    world.Wheel({page.x + page.w / 2, page.y + page.h / 2}, -5);
    const float scrolled = content->localPosition.y;
    EXPECT_LT(scrolled, 0.0f);
    // Leaving for the lab list and coming back must put the content at 0 again, or the page would
    // open on older entries.
    world.Tap("Popups/popups[3]/menus[0]");
    world.Tap("Popups/popups[3]/menus[3]");
    EXPECT_EQ(content->localPosition.y, 0.0f);
    EXPECT_EQ(world.TextOf("Popups/popups[3]/labGrp[3]/content/labHistory[49]/group_Gold/textGold"), "0");
}

TEST(LabManagerTest, TheTouchMilestoneTextsRotateOnAfterARestart) {
    TestWorld world;
    world.Step(1);
    LabManager::instance->AddHistory(20, -1, 5000);
    EXPECT_EQ(world.Data().arLabHistoryData[0].textInfo, "Text 166 5.00K");
    world.Owner().Save();
    world.Restart();
    world.Step(1);
    // The rotation index is part of the save: the restarted game goes on with text 167, where a
    // lost index would give 166 again. The entry written before the restart keeps its finished
    // text.
    LabManager::instance->AddHistory(20, -1, 10000);
    EXPECT_EQ(world.Data().arLabHistoryData[0].textInfo, "Text 167 10.00K");
    EXPECT_EQ(world.Data().arLabHistoryData[1].textInfo, "Text 166 5.00K");
}

TEST(LabManagerTest, TheDrillLabUnlocksDrillLevelsFromFive) {
    TestWorld world(Prepared([](GameData& data) {
        data.m_dUserGold = 1e7;
        data.arLabState[0].state[4] = 0;
    }));
    world.Step(1);
    std::vector<int>& drill = world.Data().arDrillState[0].state;
    // Opening this popup is what brings the drill states up to date. Index 4 is the fifth level,
    // which stays disabled while lab 4 is not bought, so the popup is closed and opened again
    // after the purchase to see it become available.
    world.Gm().ShowPopup("upgradeDrill");
    EXPECT_EQ(drill[4], GameDataManager::BUY_DISENABLE);
    world.Gm().ClosePopup("upgradeDrill");
    ShowLab(world, 4);
    world.Tap(DETAIL + "btnGold");
    ASSERT_EQ(Lab(world, 4), 1);
    world.Gm().ClosePopup("lab");
    world.Gm().ShowPopup("upgradeDrill");
    EXPECT_EQ(drill[4], GameDataManager::BUY_NOT);
}

} // namespace
