/*
 * Checks how ship equipment is bought, equipped, shown and saved. A purchase has two steps:
 * BuyBtn, or a tap on the shop row, takes the gold and starts a celebration, and the level is
 * equipped when that ends, or sooner through CompletePendingPurchase or a restart. A level that is
 * already owned skips the celebration. The tests therefore look at the state right after the call
 * and again after CELEBRATION_FRAMES. Levels count from 1 while the state lists count from 0, so
 * level 3 is described by element 2.
 */
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

#include "game/data/GameDataManager.h"
#include "game/data/TextManager.h"
#include "game/world/GameManager.h"
#include "game/world/WorldFixture.h"
#include "platform/scene/Animator.h"
#include "platform/scene/AnimatorController.h"
#include "platform/scene/Text.h"
#include "support/TestWorld.h"

namespace {

// The celebration ends well within five seconds.
constexpr int CELEBRATION_FRAMES = 5 * 60;

// Gold for any purchase made here, but minerals on planet 0 only. A test that buys on another
// planet has to stock that planet itself.
TestWorld::Options Rich() {
    TestWorld::Options options;
    options.prepare = [](GameData& data) {
        data.m_dUserGold = 1e9;
        data.arMineralState[0].state.assign(GameData::MINERAL_CNT, 1000);
    };
    return options;
}

// Goes through the real buttons, so it also covers the way from the HUD to the shop row. Between
// the two steps the gold is already gone while the drill level is still 0.
TEST(EquipmentTest, ABoughtLevelIsPaidAtOnceAndEquippedWhenTheCelebrationEnds) {
    TestWorld world(Rich());
    world.Step(1);
    const double gold = world.Data().m_dUserGold;
    world.Tap("HUD/Button_UpgradeShip");
    ASSERT_TRUE(world.IsShown("Popups/popups[1]"));
    // Opening the shop may have played sounds of its own; clearing them here makes the count of
    // effect 4 belong to the purchase alone.
    world.ClearSounds();
    world.Tap(world.FindNamed("Drill_1"));
    EXPECT_LT(world.Data().m_dUserGold, gold);
    EXPECT_TRUE(world.IsShown("FullScreen/Panel_upgradeEff"));
    EXPECT_EQ(world.Gm().m_iDrillLv, 0);
    EXPECT_EQ(world.EffectCount(4), 1);

    world.Step(CELEBRATION_FRAMES);
    EXPECT_FALSE(world.IsShown("FullScreen/Panel_upgradeEff"));
    EXPECT_EQ(world.Gm().m_iDrillLv, 1);
    EXPECT_EQ(world.Data().m_iDrillLv, 1);
    EXPECT_EQ(world.TextOf("HUD/Levels/textDrillLv"), "1");
    EXPECT_FLOAT_EQ(world.Gm().animDrill->GetLayerWeight(1), 1.0f);
    EXPECT_EQ(world.EffectCount(4), 1); // the purchase already played it
}

struct LoggedPurchase {
    const char* button;
    int kind;
    const char* info; // factory and cargo name the planet they were bought on
};

// One run per equipment line, each in a new world, so the purchase under test is the sole history
// entry.
class PurchaseHistoryTest : public ::testing::TestWithParam<LoggedPurchase> {};

TEST_P(PurchaseHistoryTest, APurchaseIsLoggedByItsLine) {
    const LoggedPurchase c = GetParam();
    TestWorld::Options options;
    options.prepare = [](GameData& data) {
        data.m_dUserGold = 1e9;
        // Starting on planet 1 shows that the logged planet follows the current one: factory and
        // cargo add Text 420, while the other three lines log their own text alone.
        data.m_iPlanetKind = 1;
        // Every planet is stocked, because the purchase is made away from planet 0.
        for (GameDataState& stock : data.arMineralState) {
            stock.state.assign(GameData::MINERAL_CNT, 1000);
        }
    };
    TestWorld world(options);
    world.Step(1);
    world.Gm().BuyBtn(c.button);
    ASSERT_EQ(worldtest::HistoryKinds(world.Data()), std::vector<int>{c.kind});
    EXPECT_EQ(world.Data().arLabHistoryData[0].textInfo, c.info);
}

INSTANTIATE_TEST_SUITE_P(Lines, PurchaseHistoryTest,
                         ::testing::Values(LoggedPurchase{"Drill_1", 10, "Text 156"},
                                           LoggedPurchase{"Power_1", 11, "Text 157"},
                                           LoggedPurchase{"Engine_1", 12, "Text 158"},
                                           LoggedPurchase{"Factory_1", 13, "Text 159 Text 420"},
                                           LoggedPurchase{"Cargo_1", 14, "Text 160 Text 420"}));

// Buys factory levels 1 and 2, letting each celebration finish, then goes back to level 1. The
// switch must be free and immediate: same gold, same history, no panel, and the level already
// changed when BuyBtn returns.
TEST(EquipmentTest, AnOwnedLevelIsReEquippedAtOnceWithoutCelebrationOrHistory) {
    TestWorld world(Rich());
    world.Step(1);
    world.Gm().BuyBtn("Factory_1");
    world.Step(CELEBRATION_FRAMES);
    world.Gm().BuyBtn("Factory_2");
    world.Step(CELEBRATION_FRAMES);
    ASSERT_EQ(world.Gm().m_iFactoryLv, 2);
    const double gold = world.Data().m_dUserGold;
    const std::vector<int> logged = worldtest::HistoryKinds(world.Data());
    // Drops the sounds of the two purchases, so the single effect 4 counted below comes from the
    // re-equip.
    world.ClearSounds();
    world.Gm().BuyBtn("Factory_1");
    EXPECT_EQ(worldtest::HistoryKinds(world.Data()), logged);
    EXPECT_EQ(world.Gm().m_iFactoryLv, 1);
    EXPECT_EQ(world.Data().m_iFactoryLv[0], 1);
    EXPECT_DOUBLE_EQ(world.Data().m_dUserGold, gold);
    EXPECT_FALSE(world.IsShown("FullScreen/Panel_upgradeEff"));
    EXPECT_EQ(world.EffectCount(4), 1);
}

// A new record cannot buy engine level 5. The refusal must come before anything is spent or
// marked, so the gold and the engine states are compared with a copy taken before the call.
TEST(EquipmentTest, ALevelThatCannotBeBoughtShowsAlarm2AndChangesNothing) {
    TestWorld world;
    world.Step(1);
    const GameData before = world.Data();
    world.Gm().BuyBtn("Engine_5");
    EXPECT_EQ(world.TextOf("Messages/alarmPopup/textAlarm"), "Text 2");
    EXPECT_FALSE(world.IsShown("FullScreen/Panel_upgradeEff"));
    EXPECT_EQ(world.Data().m_dUserGold, before.m_dUserGold);
    EXPECT_EQ(world.Data().arEngineState, before.arEngineState);
}

TEST(EquipmentTest, LineAchievementsAskOnlyWhileUnmarkedButDepotOnesAskEveryTime) {
    TestWorld world(Rich());
    world.Step(1);
    GameManager& gm = world.Gm();
    // Fills in the pending purchase by hand and applies it, without payment or celebration. Kind 0
    // is the drill line and kind 4 the cargo line; lv counts from 1.
    const auto equip = [&](int kind, int lv) {
        gm.m_iBuyKind = kind;
        gm.m_iBuyLv = lv;
        gm.m_iBuyOkState = 0;
        gm.BuyUpgradeApply();
    };
    // Equip directly through the apply step, as a re-equip of a bought level does.
    world.Data().arDrillState[0].state[1] = GameDataManager::BUY_NOT_EQUIP;
    // Element 4 is cargo level 5, just as element 1 above is drill level 2, matching the levels
    // passed to equip below.
    world.Data().arCargoState[0].state[4] = GameDataManager::BUY_NOT_EQUIP;
    // Forgets the last report first, so the result is what this one equip asked for, or -1 if it
    // asked for nothing.
    const auto reported = [&](int kind, int lv) {
        world.ForgetAchievement();
        equip(kind, lv);
        return world.LastAchievement();
    };
    EXPECT_EQ(reported(0, 2), 3);
    EXPECT_EQ(reported(4, 5), 19);
    // With both achievements marked as done, the drill line falls silent (-1) but cargo level 5
    // reports 19 again.
    world.Data().m_iAchievement[3] = 1;
    world.Data().m_iAchievement[19] = 1;
    EXPECT_EQ(reported(0, 2), -1);
    EXPECT_EQ(reported(4, 5), 19);
}

// Without the means to buy, the marks are empty texts rather than hidden objects. Gold and
// minerals are given together here, so one frame later all three show.
TEST(EquipmentTest, ThePurchaseMarksFollowWhatCanBeBought) {
    TestWorld world;
    world.Step(1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(world.Gm().textCanBuy[i]->GetText(), "") << i;
    }
    world.Data().m_dUserGold = 1e9;
    world.Data().arMineralState[0].state.assign(GameData::MINERAL_CNT, 1000);
    world.Step(1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(world.Gm().textCanBuy[i]->GetText(), "!") << i;
    }
}

TEST(EquipmentTest, ThePurchaseMarksChangeOnTheFrameTheirCauseDoes) {
    // Level 1 of every line costs 100 gold; minerals are plenty.
    TestWorld world(Rich());
    GameData& data = world.Data();
    // Packs the three marks into one string, '!' for shown and '.' for empty, so a failure prints
    // the whole row at once.
    const auto marks = [&world] {
        std::string shown;
        for (int i = 0; i < 3; ++i) {
            shown += world.Gm().textCanBuy[i]->GetText() == "!" ? '!' : '.';
        }
        return shown;
    };
    // One below the price must not count and exactly the price must: 99 gives no marks and 100
    // gives all three.
    data.m_dUserGold = 99;
    world.Step(1);
    EXPECT_EQ(marks(), "...");
    data.m_dUserGold = 100;
    world.Step(1);
    EXPECT_EQ(marks(), "!!!") << "the frame gold reaches the price";

    world.Gm().BuyBtn("Drill_1");
    world.Step(1);
    EXPECT_EQ(marks(), "...") << "the frame the purchase spends it";
    // Lets the drill be equipped before gold is given again, so the marks are judged with no
    // purchase pending.
    world.Step(CELEBRATION_FRAMES);
    data.m_dUserGold = 100;
    world.Step(1);
    EXPECT_EQ(marks(), "!!!") << "power and engine level 1 are still for sale";

    // Every factory level of planet 1 is locked; planet 0's are not.
    data.m_dUserGold = 1e9;
    // Locking the factory levels and copying planet 0's minerals leaves the lock as the one reason
    // for a missing mark. The middle mark is the factory's, hence "!.!".
    data.arFactoryState[1].state.assign(data.arFactoryState[1].state.size(), GameDataManager::BUY_DISENABLE);
    data.arMineralState[1].state = data.arMineralState[0].state;
    world.Gm().m_iNowPlanet = 1;
    world.Step(1);
    EXPECT_EQ(marks(), "!.!") << "the frame the planet changes";
    world.Gm().m_iNowPlanet = 0;
    world.Step(1);
    EXPECT_EQ(marks(), "!!!");
}

// Layer 0 is given 0.7, a weight that setting layers to 0 or 1 could not leave behind, so any
// write to it would be noticed. Level 3 turns on layer 3 alone; the levels below it do not stay
// lit.
TEST(EquipmentTest, LayerWeightsShowOnlyTheLevelAndLeaveTheBaseLayer) {
    TestWorld world;
    world.Step(1);
    platform::Animator* anim = world.Gm().animPower;
    anim->SetLayerWeight(0, 0.7f);
    GameManager::SetAnimLayerWeight(anim, 3);
    EXPECT_FLOAT_EQ(anim->GetLayerWeight(0), 0.7f);
    EXPECT_FLOAT_EQ(anim->GetLayerWeight(3), 1.0f);
    EXPECT_FLOAT_EQ(anim->GetLayerWeight(2), 0.0f);
    // A level one past the last layer matches none, so every layer from 1 up must end at 0 without
    // the call failing.
    GameManager::SetAnimLayerWeight(anim, anim->LayerCount());
    for (int layer = 1; layer < anim->LayerCount(); ++layer) {
        EXPECT_FLOAT_EQ(anim->GetLayerWeight(layer), 0.0f);
    }
}

// The level is paid for but not yet equipped when the game stops, so it has to be completed before
// the record is written. After the restart it is equipped, and the gold equals the amount left
// after paying, so nothing was charged twice or given back.
TEST(EquipmentTest, PausingDuringTheCelebrationSavesTheLevelThatWasPaidFor) {
    TestWorld world(Rich());
    world.Step(1);
    world.Gm().BuyBtn("Cargo_1");
    ASSERT_TRUE(world.Gm().IsPurchasePending());
    const double paidGold = world.Data().m_dUserGold;
    world.Restart(); // the quit notice arrives mid-celebration
    world.Step(1);
    EXPECT_EQ(world.Data().m_iCargoLv[0], 1);
    EXPECT_DOUBLE_EQ(world.Data().m_dUserGold, paidGold);
    EXPECT_EQ(world.Gm().m_iCargoLv, 1);
}

// Factory and cargo levels are kept per planet, so a pending purchase has to remember where it was
// made. If it used the current planet when the celebration ends, the level would land on planet 1,
// which is checked to be unchanged.
TEST(EquipmentTest, APlanetLevelPaidForJustBeforeArrivingElsewhereStaysOnThePlanetItWasPaidOn) {
    for (const char* button : {"Factory_1", "Cargo_1"}) {
        SCOPED_TRACE(button);
        TestWorld world(Rich());
        world.Step(1);
        const bool isCargo = std::string_view(button).starts_with("Cargo");
        const auto levels = [&] { return isCargo ? world.Data().m_iCargoLv : world.Data().m_iFactoryLv; };
        // Returns a copy of the planet's state list, so the one taken before the purchase stays a
        // true snapshot.
        const auto states = [&](int planet) {
            return (isCargo ? world.Data().arCargoState : world.Data().arFactoryState)[std::size_t(planet)]
                .state;
        };
        const std::vector<int> there = states(1);
        world.Gm().BuyBtn(button);
        ASSERT_TRUE(world.Gm().IsPurchasePending());
        // The ship lands on planet 1 while the celebration still runs.
        world.Gm().ChangePlanetSprite(1);
        world.Step(CELEBRATION_FRAMES);
        EXPECT_EQ(levels()[0], 1);
        EXPECT_EQ(states(0)[0], GameDataManager::BUY_EQUIP);
        EXPECT_EQ(levels()[1], 0);
        EXPECT_EQ(states(1), there);
    }
}

// Completing early equips the level while the celebration is still running. When the celebration
// then ends it must only close its panel; effect 4, cleared in between, would reveal a second
// equip.
TEST(EquipmentTest, TheCelebrationEndingAfterAnEarlyCompletionEquipsNothingTwice) {
    TestWorld world(Rich());
    world.Step(1);
    world.Gm().BuyBtn("Power_1");
    world.Gm().CompletePendingPurchase();
    ASSERT_EQ(world.Gm().m_iPowerLv, 1);
    world.ClearSounds();
    world.Step(CELEBRATION_FRAMES);
    EXPECT_FALSE(world.IsShown("FullScreen/Panel_upgradeEff"));
    EXPECT_EQ(world.EffectCount(4), 0) << "equipped a second time";
    EXPECT_EQ(world.Gm().m_iPowerLv, 1);
}

} // namespace

// Names lie in consecutive text entries, so row i of a list uses firstName + i while its shown
// number is i + 1. Checking the first and last row of each list catches a wrong start as well as a
// shift along the way.
TEST(EquipmentTest, ShopRowsAreTitledWithTheirNumberAndLevelName) {
    TestWorld world;
    world.Step(1);
    const TextManager& texts = *TextManager::instance;
    const struct {
        const std::vector<DataGroupDrill>& rows;
        int firstName;
    } lists[] = {{world.Owner().drill, 201},
                 {world.Owner().power, 231},
                 {world.Owner().engine, 261},
                 {world.Owner().factory, 301},
                 {world.Owner().cargo, 351}};
    for (const auto& list : lists) {
        ASSERT_FALSE(list.rows.empty());
        const size_t last = list.rows.size() - 1;
        EXPECT_EQ(list.rows[0].title->GetText(),
                  "<color=#FFFF00FF>No.1 </color>" + texts.GetTextValue(list.firstName));
        EXPECT_EQ(list.rows[last].title->GetText(),
                  "<color=#FFFF00FF>No." + std::to_string(last + 1) + " </color>" +
                      texts.GetTextValue(list.firstName + static_cast<int>(last)));
        EXPECT_EQ(list.rows[last].textUpgradeComplete->GetText(), texts.GetTextValue(19));
    }
}

// The level number and its state element are set together, as a real record would have them: drill
// level 3 with element 2, factory level 2 with element 1.
TEST(EquipmentTest, ALoadedGameShowsItsEquippedLevelsOnTheMachines) {
    TestWorld::Options options;
    options.prepare = [](GameData& data) {
        data.m_iDrillLv = 3;
        data.arDrillState[0].state[2] = GameDataManager::BUY_EQUIP;
        data.m_iFactoryLv[0] = 2;
        data.arFactoryState[0].state[1] = GameDataManager::BUY_EQUIP;
    };
    TestWorld world(options);
    // The rig shows itself, with its levels, when its start clip ends.
    world.Step(120);
    EXPECT_FLOAT_EQ(world.Gm().animDrill->GetLayerWeight(3), 1.0f);
    EXPECT_FLOAT_EQ(world.Gm().animDrill->GetLayerWeight(1), 0.0f);
    EXPECT_FLOAT_EQ(world.Gm().animFactory->GetLayerWeight(2), 1.0f);
    EXPECT_EQ(world.TextOf("HUD/Levels/textDrillLv"), "3");
}
