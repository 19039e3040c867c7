/*
 * Checks the move between planets: which ones are open, the timed station sequence, what the
 * screen shows on arrival, the planet popup and the rating request on planet 3. The sequence
 * follows the lengths in MainSceneClips, so the tests turn those seconds into frames and look at
 * the state between its steps. Tests that do not care about the sequence call ChangePlanetSprite
 * or ShowDrill directly. What must be in the save at launch goes in through Options.
 */
#include <gtest/gtest.h>

#include "app/MainSceneClips.h"
#include "game/data/GameDataManager.h"
#include "game/shell/WorkerGrpManager.h"
#include "game/shell/WorkerManager.h"
#include "game/world/GameManager.h"
#include "platform/scene/Animator.h"
#include "platform/scene/SceneObject.h"
#include "support/TestWorld.h"

namespace {

constexpr int FPS = 60;

// The cast cuts off the fraction and the two extra frames carry the world past the moment itself:
// 1.5 s gives 90 + 2 = 92 frames. Without them a check could fall just before the event it waits
// for.
int Frames(float seconds) {
    return static_cast<int>(seconds * FPS) + 2;
}

TEST(PlanetTest, LockedPlanetsRefuseWithAlarm111UntilTheirLevelIsReached) {
    // Planet 3 opens by drill level, from 5, and planet 4 by engine level, from 10. The row with
    // drill 20 and engine 9 shows that the drill does not help for planet 4, and the last row that
    // it is not needed there.
    const struct {
        int planet;
        int drillLv;
        int engineLv;
        bool isOpen;
    } CASES[] = {{3, 4, 0, false}, {3, 5, 0, true}, {4, 20, 9, false}, {4, 0, 10, true}};
    for (const auto& c : CASES) {
        // Each row gets a new world, so no alarm or started move carries over from the row before.
        TestWorld world;
        world.Step(1);
        world.Gm().m_iDrillLv = c.drillLv;
        world.Gm().m_iEngineLv = c.engineLv;
        world.Gm().ChangePlanet(c.planet);
        // The value is -1 as long as no move is under way.
        EXPECT_EQ(world.Gm().m_iChangePlanetKind, c.isOpen ? c.planet : -1) << c.planet;
        EXPECT_EQ(world.IsShown("Messages/alarmPopup"), !c.isOpen) << c.planet;
        if (!c.isOpen) {
            EXPECT_EQ(world.TextOf("Messages/alarmPopup/textAlarm"), "Text 111");
        }
    }
}

TEST(PlanetTest, ChoosingTheCurrentPlanetDoesNothing) {
    TestWorld world;
    world.Step(1);
    world.Gm().ShowPopup("planetmove");
    // Opening the popup may have made a sound, so the list is emptied before the tap that must
    // stay silent.
    world.ClearSounds();
    world.Tap("Popups/popups[0]/Button_Planet[0]");
    EXPECT_TRUE(world.Effects().empty());
    EXPECT_TRUE(world.IsShown("Popups/popups[0]"));
    EXPECT_EQ(world.Gm().m_iChangePlanetKind, -1);
}

TEST(PlanetTest, TheStationSequenceSwitchesPlanetAndShowsItsSavedDepth) {
    TestWorld::Options options;
    // Planet 1 gets a depth and a lock of its own, so that the screen can be seen to change to its
    // values after the switch.
    options.prepare = [](GameData& data) {
        data.m_fKMeter[1] = 42.0f;
        data.m_fMeter1000[1] = 300.0f;
        data.arMineralRock[1].state[3] = 1;
    };
    TestWorld world(options);
    // The rig is shown when the arrival clip is over, and the move starts from that settled state.
    world.Step(Frames(MainSceneClips::ARRIVE_LENGTH));
    ASSERT_TRUE(world.IsShown("World/gob_drill"));
    world.Gm().m_fRepairTime = 1000.0f; // hold the depths still
    world.Gm().ShowPopup("planetmove");
    world.ClearSounds();
    world.Tap("Popups/popups[0]/Button_Planet[1]");
    EXPECT_EQ(world.Effects().front(), 2); // departure
    EXPECT_FALSE(world.IsShown("Popups/panel_Popup"));
    EXPECT_EQ(world.Gm().m_iChangePlanetKind, 1);

    // After the first step the rig is gone and the moving plane is up, but the current planet is
    // still the old one.
    world.Step(Frames(MainSceneClips::MOVE_STEP1));
    EXPECT_FALSE(world.IsShown("World/gob_drill"));
    EXPECT_TRUE(world.IsShown("HUD/Plane_ChangePlanet"));
    EXPECT_EQ(world.Gm().m_iNowPlanet, 0);

    // The switch happens at the second step: the game and the save data change together and the
    // pending move is cleared.
    world.Step(Frames(MainSceneClips::MOVE_STEP2 - MainSceneClips::MOVE_STEP1));
    EXPECT_EQ(world.Gm().m_iNowPlanet, 1);
    EXPECT_EQ(world.Data().m_iPlanetKind, 1);
    EXPECT_EQ(world.Gm().m_iChangePlanetKind, -1);
    EXPECT_TRUE(world.IsShown("HUD/MineralBar/mineralCell[3]/mineralsRock[3]"));
    EXPECT_EQ(world.TextOf("HUD/TopBar/textMeter"), "42 Km\n<size=18>300 m</size>");

    // This covers the rest of the move and the whole arrival after it, at whose end the rig is
    // back and the station is in state 0.
    world.Step(
        Frames(MainSceneClips::MOVE_LENGTH - MainSceneClips::MOVE_STEP2 + MainSceneClips::ARRIVE_LENGTH));
    EXPECT_FALSE(world.IsShown("HUD/Plane_ChangePlanet"));
    EXPECT_TRUE(world.IsShown("World/gob_drill"));
    EXPECT_EQ(world.Gm().animStation->GetInteger("state"), 0);
    EXPECT_EQ(world.EffectCount(1), 1); // arrival chime
    // The depth of planet 1 must not have ended up in the slot of planet 0.
    EXPECT_FLOAT_EQ(world.Data().m_fKMeter[0], 0.0f);
}

TEST(PlanetTest, ArrivingWhereItRainsShowsTheRainAndHalvesTheWorkers) {
    TestWorld world;
    world.Step(1);
    world.Gm().m_fRainTime[2] = 20.0f;
    // The flag is set as if left over from a touch on the old planet; arriving has to clear it.
    world.Gm().isTouchRain = true;
    world.Gm().ChangePlanetSprite(2);
    EXPECT_TRUE(world.IsShown("HUD/animRain"));
    EXPECT_FALSE(world.Gm().isTouchRain);
    // What the workers walk at.
    const auto speed = [&world] { return world.Gm().workerGrpManager->workerManger[0]->m_fDelaySpeed; };
    EXPECT_FLOAT_EQ(speed(), 0.5f);
    // Planet 0 has no rain here, so the rain picture and the halved speed must both go away again.
    world.Gm().ChangePlanetSprite(0);
    EXPECT_FALSE(world.IsShown("HUD/animRain"));
    EXPECT_FLOAT_EQ(speed(), 1.0f);
}

TEST(PlanetTest, ThePlanetMovePopupMarksTheCurrentPlanetAndTheLocks) {
    TestWorld world;
    world.Step(1);
    // Drill level 5 is just enough for planet 3, while planet 4 stays locked.
    world.Gm().m_iDrillLv = 5;
    world.Gm().ShowPopup("planetmove");
    for (int p = 0; p < GameManager::PLANET_CNT; ++p) {
        const std::string cell = "Popups/popups[0]/Button_Planet[" + std::to_string(p) + "]/";
        EXPECT_EQ(world.IsShown(cell + "space_icon[" + std::to_string(p) + "]"), p == 0);
    }
    // These two lists start at planet 3, so index 0 belongs to planet 3 and index 1 to planet 4.
    // An open planet shows its minerals and a locked one the text in their place.
    EXPECT_TRUE(world.IsShown("Popups/popups[0]/Button_Planet[3]/space_mineral_grp[0]"));
    EXPECT_FALSE(world.IsShown("Popups/popups[0]/Button_Planet[3]/textPlanetRock[0]"));
    EXPECT_FALSE(world.IsShown("Popups/popups[0]/Button_Planet[4]/space_mineral_grp[1]"));
    EXPECT_TRUE(world.IsShown("Popups/popups[0]/Button_Planet[4]/textPlanetRock[1]"));
}

TEST(PlanetTest, TheCurrentPlanetsBackdropTurnsAboutTheGlobe) {
    TestWorld world;
    world.Step(1);
    world.Gm().ShowPopup("planetmove");
    const std::string cell = "Popups/popups[0]/Button_Planet[0]/";
    world.Step(FPS); // long enough for a visible turn
    // The turn is asserted first, because without one the centres would prove nothing about the
    // point it turns about.
    ASSERT_NE(world.Find(cell + "space_imgBack[0]")->localRotation, 0.0f);
    const platform::Rect back = world.Find(cell + "space_imgBack[0]")->CanvasRect();
    const platform::Rect globe = world.Find(cell + "planet")->CanvasRect();
    // The centres are compared because a turn about any other point would carry the backdrop away
    // from the globe.
    EXPECT_NEAR(back.x + back.w / 2, globe.x + globe.w / 2, 0.5f);
    EXPECT_NEAR(back.y + back.h / 2, globe.y + globe.h / 2, 0.5f);
}

} // namespace

namespace {

TEST(PlanetTest, TheRatingRequestShowsOnceTheFirstTimeTheRigIsShownOnGaia) {
    TestWorld::Options options;
    // The game starts on planet 3, where the request belongs, and it appears with the rig at the
    // end of the arrival.
    options.prepare = [](GameData& data) { data.m_iPlanetKind = 3; };
    TestWorld world(options);
    world.Step(Frames(MainSceneClips::ARRIVE_LENGTH));
    EXPECT_TRUE(world.IsShown("Messages/reviewPopup"));
    // The popup is hidden by hand, so showing the rig again would bring it back if the request
    // were not remembered.
    world.Find("Messages/reviewPopup")->SetActive(false);
    world.Gm().ShowDrill(true);
    EXPECT_FALSE(world.IsShown("Messages/reviewPopup"));
    world.Restart(); // the stored "reivew" survives the restart
    world.Step(Frames(MainSceneClips::ARRIVE_LENGTH));
    // The planet is checked as well, so that a missing popup cannot come from being somewhere
    // else.
    EXPECT_EQ(world.Data().m_iPlanetKind, 3);
    EXPECT_FALSE(world.IsShown("Messages/reviewPopup"));
}

TEST(PlanetTest, TheRatingRequestsButtonOpensTheStorePageAndCloses) {
    TestWorld::Options options;
    options.prepare = [](GameData& data) { data.m_iPlanetKind = 3; };
    TestWorld world(options);
    // The address comes from the settings and is stored before the first frame runs.
    world.services.settings.SetString(GameManager::ADDRESS_REVIEW, "https://example.org/rate");
    world.Step(Frames(MainSceneClips::ARRIVE_LENGTH));
    ASSERT_TRUE(world.IsShown("Messages/reviewPopup"));
    world.Tap("Messages/reviewPopup/Button_Review");
    // Comparing the whole list also proves that the page was opened exactly once.
    EXPECT_EQ(world.services.urls.opened, (std::vector<std::string>{"https://example.org/rate"}));
    EXPECT_FALSE(world.IsShown("Messages/reviewPopup"));
}

TEST(PlanetTest, TheRatingRequestIsOnlyForTheAndroidBranch) {
    TestWorld::Options options;
    options.prepare = [](GameData& data) { data.m_iPlanetKind = 3; };
    TestWorld world(options);
    // Apart from the platform this is the same start that shows the popup above.
    world.services.system.platform = platform::PlatformKind::Editor;
    world.Step(Frames(MainSceneClips::ARRIVE_LENGTH));
    EXPECT_FALSE(world.IsShown("Messages/reviewPopup"));
}

} // namespace
