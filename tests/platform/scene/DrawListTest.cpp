#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Camera.h"
#include "platform/scene/DrawList.h"
#include "platform/scene/Image.h"
#include "platform/scene/ScrollView.h"
#include "platform/scene/SpriteRenderer.h"
#include "support/TestRunner.h"

using namespace platform;

namespace {

// A tree with everything that decides the drawing order and what shows: a list scrolled
// inside a view inside another view (rows wholly in, partly in and wholly out of sight, a
// hidden branch among them), siblings out of their draw order, world objects under the main
// camera with sorting orders, a preview camera of higher depth with its own subtree, and an
// object kept across scenes.
class DrawListTest : public ::testing::Test {
protected:
    DrawListTest() {
        Scene& scene = t.GetScene();
        SceneObject* eye = World(scene, nullptr, "Main Camera", {0, 0});
        eye->AddComponent<Camera>()->isMain = true;
        SceneObject* world = World(scene, nullptr, "world", {0, 0});
        for (int i = 0; i < 4; ++i) {
            SceneObject* rock = World(scene, world, "rock" + std::to_string(i), {i * 0.5f, 0});
            rock->AddComponent<SpriteRenderer>()->sortingOrder = 3 - i % 2;
        }
        SceneObject* stage = World(scene, nullptr, "stage", {30, 0});
        World(scene, stage, "ship", {0, 0});
        previewEye = World(scene, nullptr, "Preview Camera", {30, 0});
        preview = previewEye->AddComponent<Camera>();
        preview->depth = 2;
        preview->renderRoot = stage;

        SceneObject* outer = Box(scene, nullptr, "outer", {100, 100}, {600, 400});
        outer->AddComponent<ScrollView>();
        SceneObject* inner = Box(scene, outer, "inner", {-50, 50}, {400, 200});
        inner->AddComponent<ScrollView>();
        SceneObject* list = Box(scene, inner, "list", {0, -90}, {400, 1000});
        for (int i = 0; i < 8; ++i) {
            SceneObject* row = Box(scene, list, "row" + std::to_string(i), {0, i * 60.0f}, {400, 56});
            Box(scene, row, "icon", {10, 10}, {30, 30});
            if (i == 3) {
                row->SetActive(false);
            }
        }
        SceneObject* panel = Box(scene, nullptr, "panel", {0, 0}, {1280, 720});
        Box(scene, panel, "late", {0, 0}, {10, 10})->drawOrder = 2;
        Box(scene, panel, "early", {0, 0}, {10, 10})->drawOrder = 1;
        scene.KeepAcrossScenes(Box(scene, nullptr, "kept", {5, 5}, {20, 20}));
        t.Step();
    }

    static SceneObject* Box(Scene& scene, SceneObject* parent, const std::string& name, Vector2 at,
                            Vector2 size) {
        SceneObject* o = scene.CreateObject(name, parent);
        o->pivot = {0, 0};
        o->localPosition = {at.x, at.y, 0};
        o->size = size;
        o->AddComponent<Image>();
        return o;
    }
    static SceneObject* World(Scene& scene, SceneObject* parent, const std::string& name, Vector2 at) {
        SceneObject* o = scene.CreateObject(name, parent);
        o->isWorldSpace = true;
        o->localPosition = {at.x, at.y, 0};
        o->size = {1, 1};
        return o;
    }

    // Every object of the tree under both roots, the roots left out.
    std::vector<SceneObject*> AllObjects() {
        std::vector<SceneObject*> all;
        std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
            for (std::size_t i = 0; i < o.ChildCount(); ++i) {
                all.push_back(o.Child(i));
                walk(*o.Child(i));
            }
        };
        walk(t.GetScene().Root());
        walk(t.GetScene().PersistentRoot());
        return all;
    }

    TestRunner t;
    SceneObject* previewEye = nullptr;
    Camera* preview = nullptr;
};

bool SameItem(const DrawList::Item& a, const DrawList::Item& b) {
    const bool sameClip = a.clip.has_value() == b.clip.has_value() &&
                          (!a.clip || (a.clip->x == b.clip->x && a.clip->y == b.clip->y &&
                                       a.clip->w == b.clip->w && a.clip->h == b.clip->h));
    return a.object == b.object && a.camera == b.camera && sameClip;
}

} // namespace

TEST_F(DrawListTest, TheListHoldsWhatTheTreeShows) {
    std::vector<DrawList::Item> items;
    DrawList::Build(t.GetScene(), items);
    std::vector<std::string> names;
    for (const DrawList::Item& item : items) {
        names.push_back(item.object->Name());
    }
    const auto has = [&](const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    // Scrolled wholly out of the inner view: row0 above it, rows 5 and later below it.
    EXPECT_FALSE(has("row0"));
    EXPECT_TRUE(has("row1"));
    EXPECT_FALSE(has("row3"));
    EXPECT_FALSE(has("row5"));
    EXPECT_TRUE(has("kept"));
    // The preview camera's subtree comes after the canvas; siblings follow their draw order.
    EXPECT_EQ(names.back(), "ship");
    EXPECT_LT(std::find(names.begin(), names.end(), "early"), std::find(names.begin(), names.end(), "late"));
}

TEST_F(DrawListTest, TheTopmostOfAChoiceIsTheLastOfItInTheList) {
    const std::vector<SceneObject*> all = AllObjects();
    // Choices of every kind: all, none, only world or canvas objects, and thinned sets that
    // leave the last drawn ones out one after another.
    std::vector<std::function<bool(const DrawList::Item&)>> choices = {
        [](const DrawList::Item&) { return true; },
        [](const DrawList::Item&) { return false; },
        [](const DrawList::Item& item) { return item.camera != nullptr; },
        [](const DrawList::Item& item) { return item.camera == nullptr; },
        [](const DrawList::Item& item) { return item.object->Name().starts_with("rock"); },
        [](const DrawList::Item& item) { return item.object->Name().starts_with("row"); },
    };
    for (std::size_t step = 2; step <= 4; ++step) {
        for (std::size_t offset = 0; offset < step; ++offset) {
            choices.push_back([&all, step, offset](const DrawList::Item& item) {
                const auto at = std::find(all.begin(), all.end(), item.object) - all.begin();
                return static_cast<std::size_t>(at) % step == offset;
            });
        }
    }
    // With the preview camera drawing after the canvas, in among it (after the outer view, after
    // a row in sight, after a row scrolled out of sight, which draws nothing to go after), and
    // without it.
    SceneObject* const after[] = {nullptr, t.GetScene().Find("outer"), nullptr,
                                  t.GetScene().Find("outer/inner/list/row1"),
                                  t.GetScene().Find("outer/inner/list/row5")};
    for (const int mode : {0, 1, 2, 3, 4}) {
        previewEye->SetActive(mode != 2);
        preview->drawAfter = after[mode];
        std::vector<DrawList::Item> items;
        DrawList::Build(t.GetScene(), items);
        for (std::size_t c = 0; c < choices.size(); ++c) {
            SCOPED_TRACE("preview mode " + std::to_string(mode) + ", choice " + std::to_string(c));
            const auto last = std::find_if(items.rbegin(), items.rend(), choices[c]);
            const auto top = DrawList::Topmost(t.GetScene(), choices[c]);
            ASSERT_EQ(top.has_value(), last != items.rend());
            if (top) {
                EXPECT_TRUE(SameItem(*top, *last)) << top->object->Name() << " / " << last->object->Name();
            }
        }
    }
}

namespace {

// A popup on the canvas with a message after it, and a world stage that a camera of depth 1
// shows inside the popup.
class DrawListAnchorTest : public ::testing::Test {
protected:
    DrawListAnchorTest() {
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

TEST_F(DrawListAnchorTest, APreviewCameraDrawsAfterTheWholeCanvasUnlessItNamesAnObject) {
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
