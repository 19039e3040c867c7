#include <gtest/gtest.h>

#include <cmath>

#include "app/ShopListBuilder.h"
#include "game/state/GameData.h"
#include "platform/scene/HitTest.h"
#include "platform/scene/SceneDump.h"
#include "platform/scene/ScrollContent.h"
#include "platform/scene/ScrollView.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

Vector2 Centre(const Rect& r) {
    return {r.x + r.w / 2, r.y + r.h / 2};
}

} // namespace

// The drill page of the upgrade popup scrolls its list of levels inside the page: rows
// beyond the page are neither pressed nor listed, the wheel brings them in, and the list
// ends with its last row at the page's bottom edge.
TEST(ShopListBuilderTest, TheDrillListScrollsInsideItsPage) {
    TestWorld world;
    world.Step(2);
    world.Tap("HUD/Button_UpgradeShip");
    world.Step(2);
    // The last row, whose level is locked on a new game: the row itself catches the pointer.
    SceneObject* last = world.FindNamed("drill[" + std::to_string(GameData::LINE_LEVEL_CNT - 1) + "]");
    ASSERT_NE(last, nullptr);
    SceneObject* page = last->Parent()->Parent();
    ASSERT_NE(page->GetComponent<ScrollView>(), nullptr) << page->Path();
    ASSERT_TRUE(page->ActiveInHierarchy());
    const Rect view = page->CanvasRect();
    const Scene& scene = last->GetScene();

    const Vector2 lastAt = Centre(last->CanvasRect());
    EXPECT_GT(lastAt.y, view.y + view.h);
    EXPECT_NE(HitTest::PointerTarget(scene, lastAt), last);
    EXPECT_EQ(SceneDump::Write(scene).find(last->Path() + '\t'), std::string::npos);

    world.Wheel(Centre(view), -1000.0f);
    const Rect content = last->Parent()->CanvasRect();
    EXPECT_NEAR(content.y + content.h, view.y + view.h, 0.5f);
    EXPECT_EQ(HitTest::PointerTarget(scene, Centre(last->CanvasRect())), last);
    EXPECT_NE(SceneDump::Write(scene).find(last->Path() + '\t'), std::string::npos);

    world.Wheel(Centre(view), 1000.0f);
    EXPECT_NEAR(last->Parent()->CanvasRect().y, view.y, 0.5f);
}
