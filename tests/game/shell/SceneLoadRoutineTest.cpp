#include <gtest/gtest.h>

#include "game/shell/SceneLoadRoutine.h"
#include "platform/scene/Image.h"
#include "support/Probe.h"
#include "support/TestRunner.h"

namespace {

using platform::Scene;

struct LoadingTitle {
    LoadingTitle() {
        t.runner.RegisterScene("Main", [](Scene& scene) { scene.CreateObject("main"); });
        t.Load("Title", [this](Scene& scene) {
            platform::SceneObject* object = scene.CreateObject("title");
            owner = object->AddComponent<Probe>(journal, "title");
            bar = object->AddComponent<platform::Image>();
        });
    }
    void Start(const std::string& scene) {
        t.GetScene().StartRoutine(
            owner, std::make_unique<SceneLoadRoutine>(t.GetScene(), scene, bar,
                                                      [this](float p) { reported.push_back(p); }));
    }

    // Before the runner, which reports to them until it ends.
    std::vector<std::string> journal;
    std::vector<float> reported;
    TestRunner t;
    Probe* owner = nullptr;
    platform::Image* bar = nullptr;
};

TEST(SceneLoadRoutineTest, TheBarWaitsForTheFirstStepThenFollowsAndTheSceneTakesOverPastEightyPercent) {
    LoadingTitle title;
    title.bar->fillAmount = 0.1f; // what the title set before the load started
    title.Start("Main");
    std::vector<float> fills;
    while (title.t.GetScene().Name() == "Title" && fills.size() < 10) {
        title.t.Step();
        if (title.t.GetScene().Name() == "Title") {
            fills.push_back(title.bar->fillAmount);
        }
    }
    EXPECT_EQ(title.t.GetScene().Name(), "Main");
    // Steps at 0, 0.3 (not above the first step, compared as the float it is), 0.6 and
    // 0.9: the bar moves only at the last two; activation is asked for at 0.9 alone.
    ASSERT_EQ(title.reported.size(), 4u);
    EXPECT_FLOAT_EQ(title.reported[1], 0.3f);
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_FLOAT_EQ(fills[0], 0.1f);
    EXPECT_FLOAT_EQ(fills[1], 0.1f);
    EXPECT_FLOAT_EQ(fills[2], 0.6f);
}

TEST(SceneLoadRoutineTest, AnUnknownSceneEndsTheRoutineAtOnce) {
    LoadingTitle title;
    title.Start("Nowhere");
    title.t.Step(3);
    EXPECT_EQ(title.t.GetScene().Name(), "Title");
    EXPECT_TRUE(title.reported.empty());
}

} // namespace
