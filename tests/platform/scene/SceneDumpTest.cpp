#include <gtest/gtest.h>

#include "platform/scene/Button.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneDump.h"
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
    label->size = {200.4f, 40};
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
