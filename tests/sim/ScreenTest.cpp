/*
 * Checks Screen, which reads a scene into a list of visible items and answers questions about them
 * by path. Look has to be called before the queries and again after each change, since the answers
 * come from the last look. The expected values are taken from the same running TestWorld, or from
 * the draw list built for the same scene, so the two readings are held against each other.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Screen.h"
#include "platform/scene/DrawList.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"
#include "support/TestWorld.h"

TEST(ScreenTest, ReadsNumbersAsTheGameWritesThem) {
    const struct {
        const char* text;
        std::optional<double> value;
    } CASES[] = {
        {"416", 416.0},      {"1,234", 1234.0},
        {"1.46K", 1460.0},   {"3.20M", 3.2e6},
        {"7B", 7e9},         {"2a", 2e15},
        {"", std::nullopt},  {"Cargo\nFULL", std::nullopt},
        {"K", std::nullopt}, {"1.2.3", std::nullopt},
    };
    // A suffix scales the figure, so 1.46K is 1460 and 2a is 2e15. A suffix alone, a second point
    // or plain words give no value rather than zero.
    for (const auto& c : CASES) {
        EXPECT_EQ(Screen::ReadNumber(c.text), c.value) << c.text;
    }
}

TEST(ScreenTest, SeesWhatIsDrawnAndWhatAFingerCanReach) {
    TestWorld world;
    world.Step(2);
    Screen screen;
    const platform::Scene& scene = world.Find("HUD")->GetScene();
    screen.Look(scene);
    ASSERT_TRUE(screen.IsShown("HUD/animSelling"));
    EXPECT_TRUE(screen.Find("HUD/animSelling")->isButton);
    EXPECT_TRUE(screen.Reachable("HUD/animSelling"));
    EXPECT_EQ(screen.TextOf("HUD/Menu/Button_Quest/caption"), world.TextOf("HUD/Menu/Button_Quest/caption"));
    EXPECT_FALSE(screen.IsShown("Popups/popups[1]"));

    // The upgrade popup covers the sell button: still drawn behind it, but out of reach.
    world.Tap("HUD/Button_UpgradeShip");
    world.Step(10);
    screen.Look(scene);
    ASSERT_TRUE(screen.IsShown("Popups/popups[1]"));
    // Centre still has a value for a covered button, so having a place on the screen does not mean
    // that a tap would land on it.
    EXPECT_TRUE(screen.Centre("HUD/animSelling"));
    EXPECT_FALSE(screen.Reachable("HUD/animSelling"));
    EXPECT_TRUE(screen.Reachable("Popups/popups[1]/Button_Close"));
    const auto rows = screen.Under("Popups/popups[1]/previewGrp[0]/page_Drill/");
    // Without this an empty list would pass the loop below unchecked.
    EXPECT_FALSE(rows.empty());
    for (const Screen::Item* item : rows) {
        // Rows scrolled partly out of the list show only their visible part.
        EXPECT_LE(item->rect.y + item->rect.h, 620.5f) << item->path;
    }
}

TEST(ScreenTest, ShowsWhatTheDrawListDrawsInAScrolledList) {
    TestWorld world;
    world.Step(2);
    world.Tap("HUD/Button_UpgradeShip");
    world.Step(10);
    const std::string page = "Popups/popups[1]/previewGrp[0]/page_Drill";
    const platform::SceneObject* list = world.Find(page);
    ASSERT_NE(list, nullptr);
    const platform::Rect view = list->CanvasRect();
    // The wheel is turned over the middle of the list's own rectangle, so that the list is what
    // scrolls.
    world.Wheel({view.x + view.w / 2, view.y + view.h / 2}, -3.0f);
    world.Step(10);

    const platform::Scene& scene = list->GetScene();
    std::vector<platform::DrawList::Item> drawn;
    platform::DrawList::Build(scene, drawn);
    Screen screen;
    screen.Look(scene);
    const auto rows = screen.Under(page + "/");
    int clipped = 0;
    for (const Screen::Item* item : rows) {
        // Items are matched by the object they stand for, as both lists point into the same scene.
        const auto it =
            std::find_if(drawn.begin(), drawn.end(), [&](const auto& d) { return d.object == item->object; });
        ASSERT_NE(it, drawn.end()) << item->path;
        // The clip is dereferenced on the next line, so a row without one has to end the test
        // here.
        ASSERT_TRUE(it->clip) << item->path;
        EXPECT_EQ(item->rect, item->object->CanvasRect().Intersect(*it->clip)) << item->path;
        // Adds one for each row whose visible part differs from its full rectangle. The check
        // after the loop needs at least one, or the clipping would not have been tried.
        clipped += item->rect != item->object->CanvasRect();
        // A path asked for on its own answers as the walk over the list did.
        EXPECT_EQ(screen.Find(item->path), item) << item->path;
    }
    // Every drawn object of the list is seen, and the list is long enough to be cut by its view.
    const auto inList = std::count_if(
        drawn.begin(), drawn.end(), [&](const auto& d) { return d.object->Path().starts_with(page + "/"); });
    // The loop showed that each seen row is drawn; equal counts then show that no drawn row was
    // missed.
    EXPECT_EQ(std::ptrdiff_t(rows.size()), inList);
    EXPECT_GT(clipped, 0);
}

TEST(ScreenTest, EachLookReadsTheSceneAnew) {
    TestWorld world;
    world.Step(2);
    Screen screen;
    const platform::Scene& scene = world.Find("HUD")->GetScene();
    const std::string caption = "HUD/Menu/Button_Quest/caption";
    screen.Look(scene);
    ASSERT_TRUE(screen.IsShown("HUD/animSelling"));
    const std::string before = screen.TextOf(caption);
    ASSERT_FALSE(before.empty());
    const auto menu = screen.Under("HUD/Menu/");
    ASSERT_FALSE(menu.empty());
    // Kept as a string of its own, so that it does not depend on the items of the first look once
    // the second is taken.
    const std::string firstPath = menu.front()->path;

    // Hidden, relabelled and moved without the tree changing its shape: the next look sees it.
    world.Find("HUD/animSelling")->SetActive(false);
    world.Find(caption)->GetComponent<platform::Text>()->SetText(before + "!");
    world.Find("HUD/Menu")->localPosition.x += 10.0f;
    world.Step(1);
    // Read after the step and straight from the scene, so it holds the moved place that the next
    // look has to report.
    const platform::Rect menuRect = world.Find(firstPath)->CanvasRect();
    screen.Look(scene);
    EXPECT_FALSE(screen.IsShown("HUD/animSelling"));
    EXPECT_EQ(screen.TextOf(caption), before + "!");
    const auto again = screen.Under("HUD/Menu/");
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(again.front()->path, firstPath);
    EXPECT_EQ(again.front()->rect, menuRect);

    world.Find("HUD/animSelling")->SetActive(true);
    world.Step(1);
    screen.Look(scene);
    EXPECT_TRUE(screen.IsShown("HUD/animSelling"));
}
