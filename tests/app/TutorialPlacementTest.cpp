/*
 * Checks that the tutorial panel moves below an open popup and goes back to its main screen height
 * once the popup closes. A frame is stepped after each change before the position is read.
 */
#include <gtest/gtest.h>

#include "app/TutorialPlacement.h"
#include "game/shell/TutorialManager.h"
#include "game/world/GameManager.h"
#include "platform/scene/SceneObject.h"
#include "support/TestWorld.h"

namespace {

TEST(TutorialPlacementTest, ThePanelLeavesThePopupTitleFreeAndComesBack) {
    TestWorld world;
    world.Step(2);
    TutorialManager::instance->SetStep(0);
    world.Step(1);
    platform::SceneObject* panel = world.Find("Overlay/tutorialStep[0]");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->ActiveInHierarchy());
    EXPECT_EQ(panel->CanvasRect().y, TutorialPlacement::MAIN_SCREEN_Y);
    world.Gm().ShowPopup("gamesetup");
    world.Step(1);
    const platform::Rect popup = world.Gm().popups[GameManager::POPUP_SETUP]->CanvasRect();
    // Y grows downward, so the panel's top has to lie at or below the popup's bottom edge, with
    // its own bottom still within 720.
    EXPECT_GE(panel->CanvasRect().y, popup.y + popup.h) << "the panel covers the popup";
    EXPECT_LE(panel->CanvasRect().y + panel->CanvasRect().h, 720.0f) << "the panel leaves the screen";
    world.Gm().ClosePopup(world.Gm().m_sCurPopupName);
    world.Step(1);
    EXPECT_EQ(panel->CanvasRect().y, TutorialPlacement::MAIN_SCREEN_Y);
}

} // namespace
