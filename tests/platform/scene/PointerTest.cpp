#include <gtest/gtest.h>

#include "platform/scene/Button.h"
#include "platform/scene/HitTest.h"
#include "platform/scene/Image.h"
#include "support/TestRunner.h"

using namespace platform;

namespace {

// A full-screen touch button under a popup with its own button and a backdrop.
class PointerTest : public ::testing::Test {
protected:
    PointerTest() {
        t.Load("Main", [&](Scene& scene) {
            touchScreen = MakeButton(scene, nullptr, "Button_TouchScreen", {640, 360}, {1280, 720}, "touch");
            popup = scene.CreateObject("popup");
            popup->localPosition = {640, 360, 0};
            popup->size = {600, 400};
            popup->AddComponent<Image>();
            closeButton = MakeButton(scene, popup, "btnClose", {250, -150}, {60, 60}, "close");
            popup->SetActive(false);
        });
    }

    SceneObject* MakeButton(Scene& scene, SceneObject* parent, const char* name, Vector2 at, Vector2 size,
                            const char* click) {
        SceneObject* o = scene.CreateObject(name, parent);
        o->localPosition = {at.x, at.y, 0};
        o->size = size;
        o->AddComponent<Button>()->onClick = [this, click] { clicks.push_back(click); };
        return o;
    }
    void Tap(Vector2 at) {
        t.services.input.PointerDown(at);
        t.Step();
        t.services.input.PointerUp(at);
        t.Step();
    }

    TestRunner t;
    SceneObject *touchScreen = nullptr, *popup = nullptr, *closeButton = nullptr;
    std::vector<std::string> clicks;
};

} // namespace

TEST_F(PointerTest, ATapClicksTheButtonUnderItAndSelectsIt) {
    Tap({100, 100});
    EXPECT_EQ(clicks, (std::vector<std::string>{"touch"}));
    EXPECT_EQ(t.GetScene().SelectedControl(), touchScreen);
}

TEST_F(PointerTest, TheSelectionIsSetOnThePressSoTheFramesControllersSeeIt) {
    t.services.input.PointerDown({100, 100});
    t.Step();
    EXPECT_EQ(t.GetScene().SelectedControl(), touchScreen);
    EXPECT_TRUE(clicks.empty()); // the click waits for the release
}

TEST_F(PointerTest, APopupCatchesThePointerAboveTheButtonsBelow) {
    popup->SetActive(true);
    Tap({640, 360}); // on the popup's backdrop
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(t.GetScene().SelectedControl(), nullptr);
    Tap({890, 210}); // its close button
    EXPECT_EQ(clicks, (std::vector<std::string>{"close"}));
    EXPECT_EQ(t.GetScene().SelectedControl(), closeButton);
    Tap({50, 50}); // outside the popup the touch button still works
    EXPECT_EQ(clicks, (std::vector<std::string>{"close", "touch"}));
}

TEST_F(PointerTest, ReleasingElsewhereOrOverADisabledButtonDoesNotClick) {
    popup->SetActive(true);
    t.services.input.PointerDown({890, 210});
    t.Step();
    t.services.input.PointerUp({640, 360});
    t.Step();
    EXPECT_TRUE(clicks.empty());
    closeButton->GetComponent<Button>()->interactable = false;
    Tap({890, 210});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(PointerTest, APressAfterALookWhileTheSceneHeldStillHitsWhatTheLookFound) {
    const Scene& scene = t.GetScene();
    const Vector2 at{890, 210}; // where the popup's close button goes
    scene.HoldStill();
    EXPECT_EQ(HitTest::PointerTarget(scene, at), touchScreen);
    // Against the promise, the popup opens before the press: the press still takes the kept
    // answer, which shows the answer was kept and not worked out again.
    popup->SetActive(true);
    EXPECT_EQ(HitTest::PointerTarget(scene, at), touchScreen);
    t.services.input.PointerDown(at);
    t.Step();
    EXPECT_EQ(scene.SelectedControl(), touchScreen);
    // The step lets go: the release and every later test see the scene as it is.
    EXPECT_EQ(HitTest::PointerTarget(scene, at), closeButton);
    t.services.input.PointerUp(at);
    t.Step();
    EXPECT_TRUE(clicks.empty()); // released over another control than the one pressed

    // Without the promise nothing is kept.
    popup->SetActive(false);
    EXPECT_EQ(HitTest::PointerTarget(scene, at), touchScreen);
}
