/*
 * Checks the text listing of a scene, which gives each shown object one line of tab-separated
 * path, component kinds, canvas rectangle and plain text. The tests build a small tree by hand and
 * compare the whole listing, so order, rounding and clipping all count.
 */
#include <gtest/gtest.h>

#include "platform/scene/Button.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneDump.h"
#include "platform/scene/ScrollContent.h"
#include "platform/scene/ScrollView.h"
#include "platform/scene/Text.h"
#include "support/TestRunner.h"

using namespace platform;

TEST(SceneDumpTest, ListsTheShownObjectsWithKindsRectanglesAndPlainText) {
    TestRunner t;
    Scene& scene = t.GetScene();
    SceneObject* popup = scene.CreateObject("popups[1]");
    popup->localPosition = {640, 360, 0};
    popup->size = {400, 300};
    popup->AddComponent<Image>();
    SceneObject* label = popup->CreateChild("textAlarm");
    // Half of 200.4 left of 640 is 539.8, listed as 540, and the width as 200: the listing holds
    // rounded whole numbers.
    label->size = {200.4f, 40};
    // The colour tags vanish, while the line break, tab and backslash come out escaped, so a text
    // cannot break the line or add a field.
    label->AddComponent<Text>()->SetText("<color=#FFFF00FF>Not enough</color>\ngold\tnow \\o/");
    label->AddComponent<Button>();
    popup->CreateChild("hidden")->SetActive(false);
    SceneObject* kept = scene.CreateObject("ads");
    scene.KeepAcrossScenes(kept);

    EXPECT_EQ(SceneDump::Write(scene),
              "popups[1]\tImage\t440 210 400 300\t\n"
              "popups[1]/textAlarm\tText,Button\t540 340 200 40\tNot enough\\ngold\\tnow \\\\o/\n"
              "ads\t\t0 0 0 0\t\n");
}

TEST(SceneDumpTest, ShowsOnlyWhatAScrollViewLeavesInView) {
    TestRunner t;
    Scene& scene = t.GetScene();
    SceneObject* view = scene.CreateObject("page");
    view->pivot = {0, 0};
    view->localPosition = {100, 100, 0};
    view->size = {200, 200};
    view->AddComponent<ScrollView>();
    SceneObject* content = view->CreateChild("list");
    content->pivot = {0, 0};
    content->size = {200, 300};
    // Scrolling by -50 puts the list at 50 to 350 on the canvas. The view covers 100 to 300, so
    // the list is listed 200 high, row 0 keeps 100 to 150 and row 2 keeps 250 to 300.
    content->AddComponent<ScrollContent>()->SetAnchoredPosition({0, -50});
    for (int i = 0; i < 3; ++i) {
        SceneObject* row = content->CreateChild("row" + std::to_string(i));
        row->pivot = {0, 0};
        row->localPosition = {0, i * 100.0f, 0};
        row->size = {200, 100};
        row->AddComponent<Image>();
    }
    // Row 0 is half scrolled out at the top and row 2 half below; a label hanging out of
    // row 2 shows nothing, though its row does.
    SceneObject* below = content->Find("row2")->CreateChild("hint");
    below->pivot = {0, 0};
    // Row 2 starts at 250, so this label starts at 370, below the view's lower edge at 300.
    below->localPosition = {0, 120, 0};
    below->size = {200, 20};
    below->AddComponent<Text>()->SetText("hidden");

    EXPECT_EQ(SceneDump::Write(scene), "page\tScrollView\t100 100 200 200\t\n"
                                       "page/list\tScrollContent\t100 100 200 200\t\n"
                                       "page/list/row0\tImage\t100 100 200 50\t\n"
                                       "page/list/row1\tImage\t100 150 200 100\t\n"
                                       "page/list/row2\tImage\t100 250 200 50\t\n");
}
