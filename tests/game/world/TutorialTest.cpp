/*
 * Walks through the tutorial and checks what moves it on. Some steps end with their panel's Next
 * button; others wait for something in the game, such as a popup opening, a full enough cargo, a
 * sale, a lock or the tip button. A trigger counts only at its own step, so the calls in the long
 * test must keep their order. Reaching step 14 finishes the tutorial, marks it in the record and
 * saves.
 */
#include <gtest/gtest.h>

#include "EventsWorld.h"
#include "game/shell/TutorialManager.h"
#include "game/state/GameData.h"
#include "game/world/GameManager.h"
#include "platform/scene/SceneObject.h"

namespace {

std::string Panel(int step) {
    return "Overlay/tutorialStep[" + std::to_string(step) + "]";
}

void Next(EventsWorld& w, int step) {
    w.Tap(w.Find(Panel(step) + "/Button_Next"));
}

// Returns -1 when no panel is shown, and fails the test if two are shown together.
int ShownPanel(const EventsWorld& w) {
    int shown = -1;
    for (int i = 0; i < TutorialManager::STEP_PANELS; ++i) {
        if (w.IsShown(Panel(i))) {
            EXPECT_EQ(shown, -1) << "two panels at once";
            shown = i;
        }
    }
    return shown;
}

TEST(TutorialTest, LeadsANewPlayerFromTheFirstPanelToTheEnd) {
    EventsWorld w;
    GameManager& gm = w.Gm();
    TutorialManager& tutorial = w.Tutorial();
    EXPECT_EQ(ShownPanel(w), -1);
    TutorialManager::instance->SetStep(0);
    EXPECT_EQ(ShownPanel(w), 0);
    Next(w, 0);
    Next(w, 1);
    EXPECT_EQ(tutorial.m_iStep, 2);
    // Opening the right popup acts as the Next of an even step: drill goes from 2 to 3, factory
    // from 4 to 5, cargo from 6 to 7.
    gm.ShowPopup("upgradeDrill");
    EXPECT_EQ(ShownPanel(w), 3);
    Next(w, 3);
    gm.ShowPopup("upgradeFactory");
    EXPECT_EQ(tutorial.m_iStep, 5);
    Next(w, 5);
    gm.ShowPopup("upgradeCargo");
    Next(w, 7);
    // Step 8 closes the popup and blocks the screen's edges until the cargo holds 50.
    EXPECT_EQ(tutorial.m_iStep, 8);
    EXPECT_FALSE(w.IsShown("Popups/panel_Popup"));
    EXPECT_TRUE(w.IsShown("Overlay/notTouchStep8"));
    // Next hides this panel but does not end the step; the screen's edges stay blocked.
    Next(w, 8);
    EXPECT_EQ(ShownPanel(w), -1);
    EXPECT_TRUE(w.IsShown("Overlay/notTouchStep8"));
    w.Data().arMineralState[0].state[1] = 49;
    w.Frame();
    EXPECT_EQ(tutorial.m_iStep, 8);
    // 49 of one mineral and 1 of another make 50, so the total over the kinds is what counts.
    w.Data().arMineralState[0].state[2] = 1;
    w.Frame();
    EXPECT_EQ(ShownPanel(w), 9);
    EXPECT_FALSE(w.IsShown("Overlay/notTouchStep8"));
    gm.SellingMineral();
    EXPECT_EQ(tutorial.m_iStep, 10);
    gm.mineralsRock.push_back(w.Find("HUD/labCube")); // a lock mark for mineral 0
    gm.SetLock(0);
    EXPECT_EQ(tutorial.m_iStep, 11);
    Next(w, 11);
    w.Tap(w.Find("HUD/Button_Tip"));
    EXPECT_EQ(ShownPanel(w), 13);
    // Without this, the save made by the sale would hide a missing save at the end of the
    // tutorial.
    w.DeleteSave(); // the sale saved
    ASSERT_FALSE(w.IsSaved());
    Next(w, 13);
    EXPECT_EQ(ShownPanel(w), -1);
    EXPECT_EQ(w.Data().m_iTutorial, 1);
    EXPECT_TRUE(w.IsSaved());
    EXPECT_EQ(w.LastAchievement(), 0);

    // Finished for good: no step request shows anything again.
    TutorialManager::instance->SetStep(0);
    gm.ShowPopup("upgradeDrill");
    EXPECT_EQ(ShownPanel(w), -1);
    EXPECT_EQ(tutorial.m_iStep, 14);
}

TEST(TutorialTest, TriggersNamingAStepFireOnlyFromThatStep) {
    EventsWorld w;
    GameManager& gm = w.Gm();
    TutorialManager& tutorial = w.Tutorial();
    // Step 4 waits for the factory popup. The sale, the tip and 60 minerals belong to steps 9, 12
    // and 8, so none of them may move it.
    tutorial.SetStep(4);
    gm.SellingMineral();
    gm.OnClickTip();
    EXPECT_EQ(tutorial.m_iStep, 4);
    w.Data().arMineralState[0].state[0] = 60;
    w.Frame();
    EXPECT_EQ(tutorial.m_iStep, 4);
}

TEST(TutorialTest, APlanetChangeRestartsAnUnfinishedTutorial) {
    EventsWorld w;
    w.Tutorial().SetStep(8);
    TutorialManager::instance->SetStep(0);
    EXPECT_EQ(ShownPanel(w), 0);
    EXPECT_EQ(w.Tutorial().m_iStep, 0);
}

TEST(TutorialTest, TheFinishAchievementIsReportedOnlyWhileItsEntryIsZero) {
    EventsWorld w;
    // With -1 in the entry no achievement is reported, yet finishing still saves.
    w.Data().m_iAchievement[0] = -1;
    w.Tutorial().SetStep(14);
    EXPECT_EQ(w.LastAchievement(), -1);
    EXPECT_TRUE(w.IsSaved());
}

TEST(TutorialTest, AStepAboveTheLastHidesEveryPanel) {
    EventsWorld w;
    w.Tutorial().SetStep(3);
    // 20 lies beyond the final step 14: the panels go, but the tutorial does not count as
    // finished.
    w.Tutorial().SetStep(20);
    EXPECT_EQ(ShownPanel(w), -1);
    EXPECT_EQ(w.Tutorial().m_iStep, 20);
    EXPECT_EQ(w.Data().m_iTutorial, 0);
}

} // namespace
