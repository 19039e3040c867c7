#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Camera.h"
#include "platform/scene/DrawList.h"
#include "platform/scene/SpriteRenderer.h"
#include "support/TestRunner.h"

using namespace platform;

namespace {

// A popup on the canvas with a message after it, and a world stage that a camera of depth 1
// shows inside the popup.
class DrawListTest : public ::testing::Test {
protected:
    DrawListTest() {
        Scene& scene = t.GetScene();
        popup = scene.CreateObject("popup");
        popup->CreateChild("list");
        scene.CreateObject("message");
        SceneObject* stage = scene.CreateObject("stage");
        stage->isWorldSpace = true;
        camera = stage->CreateChild("stage.camera")->AddComponent<Camera>();
        camera->depth = 1;
        camera->renderRoot = stage;
        stage->CreateChild("building")->AddComponent<SpriteRenderer>();
    }

    std::vector<std::string> Drawn() {
        std::vector<DrawList::Item> items;
        DrawList::Build(t.GetScene(), items);
        std::vector<std::string> names;
        for (const DrawList::Item& item : items) {
            names.push_back(std::string(item.object->Name()));
        }
        return names;
    }

    TestRunner t;
    SceneObject* popup = nullptr;
    Camera* camera = nullptr;
};

} // namespace

TEST_F(DrawListTest, APreviewCameraDrawsAfterTheWholeCanvasUnlessItNamesAnObject) {
    const std::vector<std::string> last = {"popup", "list", "message", "stage", "stage.camera", "building"};
    EXPECT_EQ(Drawn(), last);

    // Right after the popup and its children, so the message covers it.
    camera->drawAfter = popup;
    EXPECT_EQ(Drawn(),
              (std::vector<std::string>{"popup", "list", "stage", "stage.camera", "building", "message"}));

    // A hidden popup draws nothing to go after: the picture follows the canvas again.
    popup->SetActive(false);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"message", "stage", "stage.camera", "building"}));
}
