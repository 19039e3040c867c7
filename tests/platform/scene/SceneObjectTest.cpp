/*
 * Checks where objects land on the canvas and how a position is turned back into a local one.
 * Canvas objects go through pivot, scale, rotation and parents, while world-space objects also
 * pass through the main camera.
 */
#include <gtest/gtest.h>

#include "platform/scene/Camera.h"
#include "support/TestRunner.h"

using namespace platform;

namespace {

// Compares with a small tolerance, since rotation and camera scaling leave float rounding behind.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.w, w, 1e-3f);
    EXPECT_NEAR(r.h, h, 1e-3f);
}

} // namespace

TEST(SceneObjectTest, CanvasRectanglesFollowPivotParentAndScale) {
    TestRunner t;
    Scene& scene = t.GetScene();
    SceneObject* popup = scene.CreateObject("popup");
    popup->localPosition = {640, 360, 0};
    popup->size = {400, 300};
    // The default pivot is the centre, so the corner is (640 - 200, 360 - 150).
    ExpectRect(popup->CanvasRect(), 440, 210, 400, 300);

    SceneObject* button = popup->CreateChild("button");
    button->pivot = {0, 0};
    button->size = {100, 40};
    button->localPosition = {-200, -150, 0}; // the popup's top-left corner
    ExpectRect(button->CanvasRect(), 440, 210, 100, 40);

    popup->localScale = {2, 2, 1};
    // The parent's scale moves the child as well as enlarging it: its offset becomes (-400, -300),
    // which gives (240, 60).
    ExpectRect(button->CanvasRect(), 240, 60, 200, 80);

    popup->localScale = {1, 1, 1};
    popup->localRotation = 90.0f; // a quarter turn swaps the bounding box's sides
    ExpectRect(popup->CanvasRect(), 490, 160, 300, 400);
}

TEST(SceneObjectTest, WorldSpaceObjectsLandOnTheCanvasThroughTheCamera) {
    TestRunner t;
    Scene& scene = t.GetScene();
    SceneObject* eye = scene.CreateObject("Main Camera");
    eye->isWorldSpace = true;
    eye->localPosition = {1, 1, -10};
    Camera* camera = eye->AddComponent<Camera>();
    camera->isMain = true;
    // The size is half the visible height, so 720 pixels cover 10 units.
    camera->orthographicSize = 5.0f; // 72 pixels per unit on a 720 high canvas

    SceneObject* world = scene.CreateObject("world");
    world->isWorldSpace = true;
    SceneObject* ship = world->CreateChild("ship");
    ship->localPosition = {3, 2, 0};
    ship->size = {2, 1};
    // Centre (3,2) is 2 right and 1 up of the camera: (640 + 144, 360 - 72).
    ExpectRect(ship->CanvasRect(), 784 - 72, 288 - 36, 144, 72);

    const Vector3 back = camera->CanvasToWorld({784, 288});
    EXPECT_NEAR(back.x, 3, 1e-4f);
    EXPECT_NEAR(back.y, 2, 1e-4f);
    // The depth is one unit in front of the camera at -10, not the ship's own 0.
    EXPECT_NEAR(back.z, -9, 1e-4f);
}

TEST(SceneObjectTest, SettingAPositionInItsSpaceAccountsForTheParents) {
    TestRunner t;
    Scene& scene = t.GetScene();
    SceneObject* parent = scene.CreateObject("parent");
    parent->localPosition = {100, 50, 0};
    parent->localScale = {2, 2, 1};
    SceneObject* child = parent->CreateChild("effect");
    // The parent's offset is taken off before its scale is divided out: (300 - 100) / 2 and (250 -
    // 50) / 2 both give 100.
    child->SetPosition({300, 250, 0});
    EXPECT_NEAR(child->localPosition.x, 100, 1e-4f);
    EXPECT_NEAR(child->localPosition.y, 100, 1e-4f);
    EXPECT_NEAR(child->Position().x, 300, 1e-4f);
    EXPECT_NEAR(child->Position().y, 250, 1e-4f);
}
