/*
 * Opens the upgrade pages as popups in a test world and checks what follows: lock states written
 * into the record, the tab and scroll position, the tutorial step, the stage picture and the
 * comparison text. The tests change the record directly, then open the page again to have its
 * locks worked out anew, or step a frame to have the open list refreshed. The managers are reached
 * through static instances, so each test builds its world before it asks for one.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include "app/ShopListBuilder.h"
#include "game/data/GameDataManager.h"
#include "game/data/TextManager.h"
#include "game/preview/PreviewManager.h"
#include "game/shell/TutorialManager.h"
#include "game/world/GameManager.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Camera.h"
#include "platform/scene/DrawList.h"
#include "platform/scene/Image.h"
#include "platform/scene/ScrollContent.h"
#include "platform/scene/Text.h"
#include "support/TestWorld.h"

namespace {

// Opening a page moves a level between OPEN and LOCKED; a level already BOUGHT stays as it is.
constexpr int BOUGHT = GameDataManager::BUY_NOT_EQUIP;
constexpr int LOCKED = GameDataManager::BUY_DISENABLE;
constexpr int OPEN = GameDataManager::BUY_NOT;

PreviewManager& Preview() {
    return *PreviewManager::instance;
}

// Drill, power and engine keep a single list at index 0, while factory and cargo keep one per
// planet, so `planet` matters only for kinds 3 and 4. The result refers into the record itself:
// tests write through it and see later changes without fetching it again.
std::vector<int>& States(GameData& data, int kind, int planet) {
    switch (kind) {
    case 0:
        return data.arDrillState[0].state;
    case 1:
        return data.arPowerState[0].state;
    case 2:
        return data.arEngineState[0].state;
    case 3:
        return data.arFactoryState[planet].state;
    default:
        return data.arCargoState[planet].state;
    }
}

// The order of the pointers must match the kind numbers in States and PAGES. `kind` is not
// checked, so it has to be 0 to 4.
std::vector<DataGroupDrill>& RowsOf(GameDataManager& owner, int kind) {
    std::vector<DataGroupDrill>* lists[] = {&owner.drill, &owner.power, &owner.engine, &owner.factory,
                                            &owner.cargo};
    return *lists[kind];
}

// Popup names, indexed by the same kind numbers as States and RowsOf.
const char* const PAGES[] = {"upgradeDrill", "upgradePower", "upgradeEngine", "upgradeFactory",
                             "upgradeCargo"};

// Each line's locks, on a new game's first opening of its page: levels behind the line's lab
// lock from their first level on (level 5, 10, 15, 20), the level before stays open; with the
// lab bought they open but for the last level, which waits for all the others.
TEST(PreviewManagerTest, OpeningAPageLocksTheLevelsBehindItsLabFromTheFirstOpening) {
    struct Case {
        int kind;
        int lab;
        // Counted from 1, while the state list counts from 0: level 5 is s[4].
        int firstLocked; // level
    };
    // Power, kind 1, is left out because no lab locks it; the next test covers that line.
    const Case cases[] = {{0, 4, 5}, {2, 3, 10}, {3, 5, 15}, {4, 6, 20}};
    for (const Case& c : cases) {
        TestWorld world;
        world.Step(1);
        const int planet = world.Gm().m_iNowPlanet;
        world.Gm().ShowPopup(PAGES[c.kind]);
        std::vector<int>& s = States(world.Data(), c.kind, planet);
        // The level just before the lock: with firstLocked 5 this is s[3], level 4.
        EXPECT_EQ(s[c.firstLocked - 2], OPEN) << PAGES[c.kind];
        for (size_t i = c.firstLocked - 1; i < s.size(); ++i) {
            EXPECT_EQ(s[i], LOCKED) << PAGES[c.kind] << " level " << i + 1;
        }
        // The row says so at once: no buy button, the reason instead.
        const DataGroupDrill& row = RowsOf(world.Owner(), c.kind)[c.firstLocked - 1];
        EXPECT_FALSE(row.imgBuyBtn->Owner().ActiveSelf()) << PAGES[c.kind];
        EXPECT_TRUE(row.textOpenInfo->Owner().ActiveSelf()) << PAGES[c.kind];

        world.Owner().SetLabState(c.lab, 1);
        world.Gm().ShowPopup(PAGES[c.kind]);
        // The bound stops one short of the end, since the lab alone does not open the last level.
        for (size_t i = c.firstLocked - 1; i + 1 < s.size(); ++i) {
            EXPECT_EQ(s[i], OPEN) << PAGES[c.kind] << " level " << i + 1;
        }
        EXPECT_EQ(s.back(), LOCKED) << PAGES[c.kind];
    }
}

TEST(PreviewManagerTest, TheLastLevelOpensOnceEveryOtherLevelIsBoughtAndPowerHasNoLab) {
    TestWorld world;
    world.Step(1);
    std::vector<int>& power = world.Data().arPowerState[0].state;
    world.Gm().ShowPopup("upgradePower");
    EXPECT_EQ(power.back(), LOCKED);
    EXPECT_EQ(power[18], OPEN); // no lab lock before the last level

    // Leaves the last two entries alone, so level 19 is still unbought and must keep level 20
    // locked.
    std::fill(power.begin(), power.end() - 2, BOUGHT); // 18 of the 19 others
    world.Gm().ShowPopup("upgradePower");
    EXPECT_EQ(power.back(), LOCKED);
    power[18] = BOUGHT;
    world.Gm().ShowPopup("upgradePower");
    EXPECT_EQ(power.back(), OPEN);

    // With its lab bought the drill's last level opens the same way; bought levels stay.
    std::vector<int>& drill = world.Data().arDrillState[0].state;
    // Lab 4 is the drill's, as in the first test's table. It has to be bought here because level
    // 20 also lies behind that lock.
    world.Owner().SetLabState(4, 1);
    std::fill(drill.begin(), drill.end() - 1, BOUGHT);
    // Locked by hand so that opening the page has to change it; an entry that was already open
    // would prove nothing.
    drill.back() = LOCKED;
    world.Gm().ShowPopup("upgradeDrill");
    EXPECT_EQ(drill.back(), OPEN);
    EXPECT_EQ(drill[3], BOUGHT);
}

TEST(PreviewManagerTest, FactoryAndCargoLocksTouchTheCurrentPlanetOnly) {
    TestWorld world;
    world.Step(1);
    const int planet = world.Gm().m_iNowPlanet;
    // Any planet but the current one will do, to show that its lists are left alone.
    const int other = planet == 0 ? 1 : 0;
    world.Gm().ShowPopup("upgradeFactory");
    world.Gm().ShowPopup("upgradeCargo");
    // Index 14 is factory level 15 and index 19 cargo level 20, the first levels behind their
    // labs.
    EXPECT_EQ(world.Data().arFactoryState[planet].state[14], LOCKED);
    EXPECT_EQ(world.Data().arCargoState[planet].state[19], LOCKED);
    EXPECT_EQ(world.Data().arFactoryState[other].state[14], OPEN);
    EXPECT_EQ(world.Data().arCargoState[other].state[19], OPEN);
}

TEST(PreviewManagerTest, APageOpensOnItsTabScrolledToTheLevelInUse) {
    TestWorld::Options options;
    // The factory level is set for planet 0, so the expected scroll position relies on the world
    // starting there.
    options.prepare = [](GameData& data) {
        data.m_iDrillLv = 10;
        data.m_iFactoryLv[0] = 35;
    };
    TestWorld world(options);
    world.Step(1);
    PreviewManager& preview = Preview();
    const float row = ShopListBuilder::ROW_HEIGHT;
    struct Case {
        const char* page;
        int kind;
        float y;
    };
    // Level 35 lies too near the end of the list to reach the top, so the content stops at its own
    // lower bound.
    const float factoryEnd = preview.scrollContent[3]->minPosition.y;
    // Scrolling down makes y negative. Level 10 has nine rows above it, hence -9 rows; power,
    // whose level was not set, stays at the top.
    const Case cases[] = {
        {"upgradeDrill", 0, -9 * row}, {"upgradePower", 1, 0.0f}, {"upgradeFactory", 3, factoryEnd}};
    for (const Case& c : cases) {
        preview.scrollContent[c.kind]->SetAnchoredPosition({0.0f, -500.0f}); // scrolled elsewhere before
        world.Gm().ShowPopup(c.page);
        EXPECT_FLOAT_EQ(preview.scrollContent[c.kind]->AnchoredPosition().y, c.y) << c.page;
        for (int k = 0; k < PreviewManager::PAGE_CNT; ++k) {
            EXPECT_EQ(preview.previewGrp[k]->ActiveSelf(), k == c.kind) << c.page << " page " << k;
            // The tab works the other way round from the page and the mark: it is disabled for the
            // open page and enabled for the rest.
            EXPECT_EQ(preview.menus[k]->enabled, k != c.kind) << c.page << " tab " << k;
            EXPECT_EQ(preview.menuSelect[k]->ActiveSelf(), k == c.kind) << c.page << " mark " << k;
        }
        // Drill, power and engine share one stage, while the factory has its own.
        EXPECT_EQ(preview.preivewDrill->ActiveSelf(), c.kind <= 2);
        EXPECT_EQ(preview.preivewFactory->ActiveSelf(), c.kind == 3);
    }
    world.Gm().ClosePopup(world.Gm().m_sCurPopupName);
    EXPECT_FALSE(preview.preivewFactory->ActiveSelf());
    EXPECT_FALSE(preview.previewGrp[3]->ActiveSelf());
}

TEST(PreviewManagerTest, TheDrillFactoryAndCargoPagesLeadAnUnfinishedTutorialOnFromAnyStep) {
    TestWorld world;
    world.Step(1);
    TutorialManager& tutorial = *TutorialManager::instance;
    // Step 9 is later than the steps these pages set, so the fall to 3 shows that opening a page
    // sets its step outright, backwards included. Power sets none and leaves the factory's 5.
    tutorial.SetStep(9);
    world.Gm().ShowPopup("upgradeDrill");
    EXPECT_EQ(tutorial.m_iStep, 3);
    world.Gm().ShowPopup("upgradeCargo");
    EXPECT_EQ(tutorial.m_iStep, 7);
    world.Gm().ShowPopup("upgradeFactory");
    EXPECT_EQ(tutorial.m_iStep, 5);
    world.Gm().ShowPopup("upgradePower");
    EXPECT_EQ(tutorial.m_iStep, 5);
}

TEST(PreviewManagerTest, APreviewShowsTheLevelsLookCameraAndComparison) {
    TestWorld world;
    world.Step(1);
    world.Gm().ShowPopup("upgradeCargo");
    PreviewManager& preview = Preview();
    preview.ShowPreview("upgradeCargo_7");
    // Layer n carries the look of level n, so from layer 1 up just layer 7 may have weight.
    for (int layer = 1; layer < preview.animCargo->LayerCount(); ++layer) {
        EXPECT_FLOAT_EQ(preview.animCargo->GetLayerWeight(layer), layer == 7 ? 1.0f : 0.0f) << layer;
    }
    // Each level's entry packs two settings into one vector: y is the camera's height and z its
    // orthographic size.
    const platform::Vector3 v = preview.preivewCamPosCargo.posAndCamSize[7];
    EXPECT_FLOAT_EQ(preview.preivewCamCargo->Owner().localPosition.y, v.y);
    EXPECT_FLOAT_EQ(preview.preivewCamCargo->orthographicSize, v.z);
    // The fixture's depot holds 100 × (row + 1): level 0 holds 100, level 7 holds 800.
    const std::string& line = preview.textPoint[4]->GetText();
    EXPECT_NE(line.find("</color> 100 <color=#75F84BFF>►800</color> "), std::string::npos) << line;
    // Searching backwards from position 0 can match only at the very start, so this tests that the
    // line begins with the coloured name.
    EXPECT_EQ(line.rfind("<color=#FFFF00FF>" + TextManager::instance->GetTextValue(40), 0), 0u) << line;

    // Names that ask for no level of a line change nothing.
    for (const char* name : {"upgradeCargo", "upgradeCargo_x", "upgradeCargo_99", "lab_3", ""}) {
        preview.ShowPreview(name);
        EXPECT_FLOAT_EQ(preview.animCargo->GetLayerWeight(7), 1.0f) << name;
        EXPECT_EQ(preview.textPoint[4]->GetText(), line) << name;
    }
}

TEST(PreviewManagerTest, TheStagePictureLiesOverThePopupAndUnderTheMessagesAboveIt) {
    TestWorld world;
    world.Step(1);
    world.Gm().ShowPopup("upgradeFactory");
    world.Gm().ShowAlarm(2);
    platform::SceneObject* alarm = world.Find("Messages/alarmPopup");
    std::vector<platform::DrawList::Item> items;
    platform::DrawList::Build(alarm->GetScene(), items);
    // Gives an object's place in the drawing order, where later items cover earlier ones. An
    // object that is not drawn gives the list's size.
    const auto drawn = [&items](const platform::SceneObject* object) {
        return std::find_if(items.begin(), items.end(),
                            [&](const auto& item) { return item.object == object; }) -
               items.begin();
    };
    const auto building = drawn(&Preview().animFactory->Owner());
    // Without this check a stage that is not drawn would count as lying after the popup, and the
    // next comparison would pass wrongly.
    ASSERT_LT(building, static_cast<std::ptrdiff_t>(items.size())) << "the stage is not drawn";
    EXPECT_GT(building, drawn(world.Find("Popups/popups[1]")));
    EXPECT_LT(building, drawn(alarm));
}

TEST(PreviewManagerTest, TheOpenPagesListIsRefreshedEveryFrame) {
    TestWorld world;
    world.Step(1);
    world.Gm().ShowPopup("upgradeEngine");
    world.Step(1);
    // Index 2 is level 3 in the row list and in the state list alike.
    DataGroupDrill& row = world.Owner().engine[2];
    EXPECT_FALSE(row.textUpgradeComplete->Owner().ActiveSelf());
    world.Data().arEngineState[0].state[2] = BOUGHT; // bought elsewhere, say by a reward
    world.Step(1);
    EXPECT_TRUE(row.textUpgradeComplete->Owner().ActiveSelf());
}

TEST(PreviewManagerTest, PointingAtARowPreviewsItsLevelAndLeavingShowsTheLevelInUse) {
    TestWorld world;
    world.Step(1);
    world.Gm().ShowPopup("upgradeDrill");
    world.Step(1);
    PreviewManager& preview = Preview();
    const std::string inUse = preview.textPoint[0]->GetText();
    // Rows count from 0, so drill[1] is the row of level 2.
    platform::SceneObject* row = world.FindNamed("drill[1]");
    ASSERT_NE(row, nullptr);
    const platform::Rect rect = row->CanvasRect();
    world.services.input.SetMousePosition({rect.x + 20.0f, rect.y + 20.0f});
    // The pointer is read during a frame, so the preview changes only after this step.
    world.Step(1);
    EXPECT_FLOAT_EQ(preview.animDrill->GetLayerWeight(2), 1.0f);
    const std::string atTwo = preview.textPoint[0]->GetText();
    EXPECT_NE(atTwo, inUse);
    // The arrow stands before the compared value, so finding it in front of level 2's power shows
    // that the pointed level is on that side.
    EXPECT_NE(atTwo.find("►" + world.Owner().GetDrillValue(2, "power").Text()), std::string::npos) << atTwo;

    world.services.input.SetMousePosition({5.0f, 5.0f});
    world.Step(1);
    EXPECT_FLOAT_EQ(preview.animDrill->GetLayerWeight(2), 0.0f);
    EXPECT_EQ(preview.textPoint[0]->GetText(), inUse);
}

} // namespace
