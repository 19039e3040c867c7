#include <gtest/gtest.h>

#include "platform/scene/Camera.h"
#include "platform/scene/HitTest.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/TouchArea.h"
#include "support/TestRunner.h"

using namespace platform;

namespace {

// A world with a main camera (72 pixels per unit, centred on the origin), a UFO box and a
// hero circle that overlap around x = 1.
class HitTestTest : public ::testing::Test {
protected:
    HitTestTest() {
        Scene& scene = t.GetScene();
        SceneObject* eye = scene.CreateObject("Main Camera");
        eye->isWorldSpace = true;
        camera = eye->AddComponent<Camera>();
        camera->isMain = true;
        world = scene.CreateObject("world");
        world->isWorldSpace = true;
        ufo = world->CreateChild("UFO");
        ufo->localPosition = {0, 0, 0};
        ufo->AddComponent<TouchArea>()->size = {2, 1};
        hero = world->CreateChild("hero");
        hero->localPosition = {1.5f, 0, 0};
        hero->AddComponent<TouchArea>()->radius = 0.75f;
    }

    TestRunner t;
    Camera* camera = nullptr;
    SceneObject *world = nullptr, *ufo = nullptr, *hero = nullptr;
};

} // namespace

TEST_F(HitTestTest, NamesTheObjectUnderAWorldPoint) {
    const Scene& scene = t.GetScene();
    EXPECT_EQ(HitTest::OverlapPoint(scene, {-0.9f, 0.4f}), ufo);
    EXPECT_EQ(HitTest::OverlapPoint(scene, {2.1f, 0.0f}), hero);
    EXPECT_EQ(HitTest::OverlapPoint(scene, {-1.1f, 0.0f}), nullptr);
    EXPECT_EQ(HitTest::OverlapPoint(scene, {0.0f, 0.6f}), nullptr);
    // A touch converted by the camera lands on the same object.
    const Vector3 touch = camera->CanvasToWorld({640 - 60, 360});
    EXPECT_EQ(HitTest::OverlapPoint(scene, touch.XY()), ufo);
}

TEST_F(HitTestTest, TheTopmostAreaWinsWhereTheyOverlap) {
    const Scene& scene = t.GetScene();
    EXPECT_EQ(HitTest::OverlapPoint(scene, {0.9f, 0.0f}), hero); // later in the tree draws on top
    ufo->AddComponent<SpriteRenderer>()->sortingOrder = 5;
    EXPECT_EQ(HitTest::OverlapPoint(scene, {0.9f, 0.0f}), ufo);
}

TEST_F(HitTestTest, HiddenDisabledAndTurnedAreasAreHonoured) {
    const Scene& scene = t.GetScene();
    hero->SetActive(false);
    EXPECT_EQ(HitTest::OverlapPoint(scene, {2.1f, 0.0f}), nullptr);
    ufo->GetComponent<TouchArea>()->enabled = false;
    EXPECT_EQ(HitTest::OverlapPoint(scene, {0.0f, 0.0f}), nullptr);
    ufo->GetComponent<TouchArea>()->enabled = true;
    ufo->localRotation = 90.0f; // now 1 wide and 2 high
    EXPECT_EQ(HitTest::OverlapPoint(scene, {0.0f, 0.9f}), ufo);
    EXPECT_EQ(HitTest::OverlapPoint(scene, {0.9f, 0.0f}), nullptr);
}
