#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Button.h"
#include "platform/scene/HitTest.h"
#include "platform/scene/Image.h"
#include "platform/scene/ScrollContent.h"
#include "platform/scene/ScrollView.h"
#include "platform/scene/TouchArea.h"
#include "support/TestRunner.h"

using namespace platform;

namespace {

constexpr float ROW = 100.0f;
constexpr int ROWS = 10;

// A viewport from (100,100) to (500,350) over a full-screen button, holding a list of ten
// rows of 100 pixels, each row a button, separated by 4-pixel gaps. The content starts at
// the top; the lowest position shows the last row at the bottom of the view.
class ScrollViewTest : public ::testing::Test {
protected:
    ScrollViewTest() {
        t.Load("Main", [&](Scene& scene) {
            SceneObject* back = Box(scene, nullptr, "back", {0, 0}, {1280, 720});
            Clickable(*back, "back");
            viewport = Box(scene, nullptr, "viewport", {100, 100}, {400, 250});
            view = viewport->AddComponent<ScrollView>();
            SceneObject* list = Box(scene, viewport, "content", {0, 0}, {400, ROWS * ROW});
            content = list->AddComponent<ScrollContent>();
            content->minPosition = {0, 250 - ROWS * ROW};
            content->maxPosition = {0, 0};
            for (int i = 0; i < ROWS; ++i) {
                const std::string name = "row" + std::to_string(i);
                Clickable(*Box(scene, list, name, {0, i * ROW}, {400, ROW - 4}), name);
            }
        });
        t.Step();
    }

    static SceneObject* Box(Scene& scene, SceneObject* parent, const std::string& name, Vector2 at,
                            Vector2 size) {
        SceneObject* o = scene.CreateObject(name, parent);
        o->pivot = {0, 0};
        o->localPosition = {at.x, at.y, 0};
        o->size = size;
        return o;
    }
    void Clickable(SceneObject& o, const std::string& name) {
        o.AddComponent<Image>();
        o.AddComponent<Button>()->onClick = [this, name] { clicks.push_back(name); };
    }

    // Presses at `from`, moves through `path` a frame a step, releases at the last point.
    void Press(Vector2 from, const std::vector<Vector2>& path = {}) {
        t.services.input.PointerDown(from);
        t.Step();
        for (const Vector2& p : path) {
            t.services.input.PointerMove(p);
            t.Step();
        }
        t.services.input.PointerUp(path.empty() ? from : path.back());
        t.Step();
    }
    void Wheel(Vector2 at, float notches) {
        t.services.input.SetMousePosition(at);
        t.services.input.SetScrollDelta(notches);
        t.Step();
    }
    float Y() const { return content->AnchoredPosition().y; }

    TestRunner t;
    SceneObject* viewport = nullptr;
    ScrollView* view = nullptr;
    ScrollContent* content = nullptr;
    std::vector<std::string> clicks;
};

} // namespace

TEST_F(ScrollViewTest, TheWheelOverTheViewScrollsByItsStepWithinTheLimits) {
    struct Case {
        Vector2 at;
        float notches;
        float expectedY;
    };
    const float lowest = 250 - ROWS * ROW;
    const Case cases[] = {
        {{300, 200}, -1.0f, -view->wheelStep}, // towards the user: further down the list
        {{300, 200}, -0.5f, -1.5f * view->wheelStep},
        {{300, 200}, 1.0f, -0.5f * view->wheelStep},
        {{300, 200}, 3.0f, 0.0f},     // held at the top
        {{300, 200}, -40.0f, lowest}, // and at the bottom
        {{300, 201}, 0.0f, lowest},   // the turn lasts one frame
        {{600, 200}, 5.0f, lowest},   // beside the view: nothing scrolls
        {{300, 101}, 10.0f, 0.0f},    // over the view's top edge
    };
    for (const Case& c : cases) {
        Wheel(c.at, c.notches);
        EXPECT_FLOAT_EQ(Y(), c.expectedY) << c.notches << " notches at " << c.at.x << "," << c.at.y;
    }
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ScrollViewTest, APressThatMovesFarBecomesADragAndClicksNothing) {
    Press({300, 150}, {{303, 146}}); // a wobble within the threshold is still a tap
    EXPECT_EQ(clicks, (std::vector<std::string>{"row0"}));
    EXPECT_FLOAT_EQ(Y(), 0.0f);

    clicks.clear();
    Press({300, 300}, {{300, 280}, {300, 180}});
    EXPECT_TRUE(clicks.empty()) << clicks.front();
    EXPECT_FLOAT_EQ(Y(), -120.0f); // the content follows the finger from where it went down
    // The pressed control stays selected for the frame's controllers, but was not clicked.
    EXPECT_EQ(t.GetScene().SelectedControl()->Name(), "row2");

    // A drag that starts in the gap below row 2 (now at 276..280) moves the list as well.
    EXPECT_EQ(HitTest::PointerTarget(t.GetScene(), {300, 278}), viewport);
    Press({300, 278}, {{300, 120}});
    EXPECT_FLOAT_EQ(Y(), -120.0f - 158.0f);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ScrollViewTest, ADragStopsAtTheLimitsAndComesBackWithTheFinger) {
    t.services.input.PointerDown({300, 200});
    t.Step();
    // Finger offsets from the press, and where the list is then: held at the end while the
    // finger is past it, following again as soon as it comes back.
    const std::vector<std::pair<float, float>> steps = {
        {-2000.0f, 250 - ROWS * ROW}, {-600.0f, -600.0f}, {-100.0f, -100.0f}, {300.0f, 0.0f}};
    for (const auto& [dy, expected] : steps) {
        t.services.input.PointerMove({300, 200 + dy});
        t.Step();
        EXPECT_FLOAT_EQ(Y(), expected) << dy;
    }
    t.services.input.PointerUp({300, 200});
    t.Step();
    EXPECT_FLOAT_EQ(Y(), 0.0f); // the release point counts as the last move
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ScrollViewTest, RowsOutsideTheViewCannotBePressed) {
    // Row 2 runs from 300 to 396 on the canvas and the view ends at 350.
    Press({300, 320});
    Press({300, 380}); // the part of row 2 below the view
    Press({300, 650}); // where row 5 would be
    EXPECT_EQ(clicks, (std::vector<std::string>{"row2", "back", "back"}));
    EXPECT_EQ(HitTest::PointerTarget(t.GetScene(), {300, 380})->Name(), "back");

    clicks.clear();
    Wheel({300, 200}, -1.0f); // row 3 moves up to where row 2 was
    Press({300, 320});
    Press({300, 120}); // row 0 has moved up out of view: that is row 1's place now
    Press({300, 60});  // above the view, where row 0 now lies
    EXPECT_EQ(clicks, (std::vector<std::string>{"row3", "row1", "back"}));
}

TEST_F(ScrollViewTest, TouchAreasInsideTheViewAreHitOnlyWhereTheyShow) {
    SceneObject* row = viewport->Find("content/row2");
    TouchArea* area = row->AddComponent<TouchArea>();
    area->size = {400, 96};
    area->offset = {200, 48};
    const Scene& scene = t.GetScene();
    EXPECT_EQ(HitTest::OverlapCanvasPoint(scene, {300, 320}), row);
    EXPECT_EQ(HitTest::OverlapCanvasPoint(scene, {300, 380}), nullptr);
    content->SetAnchoredPosition({0, -50});
    EXPECT_EQ(HitTest::OverlapCanvasPoint(scene, {300, 340}), row);
}

TEST_F(ScrollViewTest, APositionSetFromCodeIsKeptAndScrollingGoesOnFromIt) {
    content->SetAnchoredPosition({0, -5 * ROW}); // row 5 at the top of the view
    t.Step();
    EXPECT_FLOAT_EQ(Y(), -5 * ROW);
    Press({300, 150});
    EXPECT_EQ(clicks, (std::vector<std::string>{"row5"}));
    Wheel({300, 200}, 1.0f);
    EXPECT_FLOAT_EQ(Y(), -5 * ROW + view->wheelStep);
}

TEST_F(ScrollViewTest, AViewDestroyedDuringADragEndsThePressQuietly) {
    t.services.input.PointerDown({300, 150});
    t.Step();
    t.GetScene().Destroy(viewport);
    t.services.input.PointerMove({300, 20});
    t.Step();
    t.services.input.PointerUp({300, 20});
    t.Step();
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(HitTest::PointerTarget(t.GetScene(), {300, 150})->Name(), "back");
}
