/*
 * Steps a SceneRunner over a synthetic scene of labels, images, looping animations and countdown
 * controllers, and reports the time of one frame. The scene is built once, through the callback
 * that is registered before the load, and one frame runs ahead of the timed loop so that
 * first-frame work stays out of the result. The clips' events add to a counter that lives in the
 * benchmark function and goes into the report, which shows that the animations really played.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/scene/Animator.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneRunner.h"
#include "platform/scene/Text.h"
#include "support/TestServices.h"

using namespace platform;

namespace {

constexpr int OBJECTS = 2000;
constexpr int CLIPS = 200;
constexpr int CONTROLLERS = 20;
constexpr int GROUP = 100;

// A controller with a little per-frame work, like a countdown.
class Countdown : public Behaviour {
public:
    float m_fTime = 10.0f;

protected:
    void OnFrame() override {
        m_fTime -= GetServices().time->DeltaTime();
        // Wraps back to the full ten seconds and drops the overshoot, so the countdown keeps
        // running however long the benchmark lasts.
        if (m_fTime < 0.0f) {
            m_fTime = 10.0f;
        }
    }
};

// 2,000 objects in groups of 100 (labels and images), 200 of them animated by looping
// clips with a position tween, an alpha tween and an event each, and 20 controllers.
void BuildScene(Scene& scene, int& eventCount) {
    auto clip = std::make_shared<AnimationClip>("pulse", 1.0f, true);
    // The position ends where it began, so a repeat joins smoothly, while the alpha falls to 0.5
    // and jumps back to 1.
    clip->Tween("", AnimationClip::Property::PositionY, {{0.0f, 0.0f}, {0.5f, 10.0f}, {1.0f, 0.0f}})
        .Tween("", AnimationClip::Property::Alpha, {{0.0f, 1.0f}, {1.0f, 0.5f}})
        .AddEvent(0.5f, "Half");
    // One clip and one controller are shared by all the animators; what differs per object is its
    // Animator component.
    auto controller = std::make_shared<AnimatorController>("pulse");
    controller->AddState("run", clip);

    SceneObject* group = nullptr;
    for (int i = 0; i < OBJECTS; ++i) {
        // True for i = 0, so group is set before the first CreateChild uses it.
        if (i % GROUP == 0) {
            group = scene.CreateObject("group" + std::to_string(i / GROUP));
        }
        SceneObject* o = group->CreateChild("item" + std::to_string(i));
        // A grid of 40 columns: item 85 is in column 5, row 2, at (160, 28).
        o->localPosition = {static_cast<float>(i % 40) * 32.0f, static_cast<float>(i / 40) * 14.0f, 0.0f};
        o->size = {30.0f, 12.0f};
        if (i % 3 == 0) {
            o->AddComponent<Text>()->SetText("label " + std::to_string(i));
        } else {
            o->AddComponent<Image>();
        }
        // 2000 / 200 = 10, so items 0, 10, 20 and so on are animated.
        if (i % (OBJECTS / CLIPS) == 0) {
            auto* animator = o->AddComponent<Animator>();
            animator->SetController(controller);
            // The handler keeps a reference, so the counter must outlive the stepping of the
            // scene.
            animator->BindEvent("Half", [&eventCount] { ++eventCount; });
        }
        // 2000 / 20 = 100, so items 1, 101, 201 and so on get a countdown; the remainder 1 keeps
        // them off the animated items, which are multiples of 10.
        if (i % (OBJECTS / CONTROLLERS) == 1) {
            o->AddComponent<Countdown>();
        }
    }
}

void BM_RunnerFrame(benchmark::State& state) {
    TestServices services(1.0f / 60.0f);
    SceneRunner runner(services.Get());
    int eventCount = 0;
    runner.RegisterScene("Bench", [&](Scene& scene) { BuildScene(scene, eventCount); });
    runner.LoadScene("Bench");
    runner.StepFrame(1.0f / 60.0f);
    for (auto _ : state) {
        runner.StepFrame(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(eventCount);
    // A total over the warm-up frame and all timed frames, so it grows with the iteration count
    // and is not a per-frame figure.
    state.counters["events"] = static_cast<double>(eventCount);
}
BENCHMARK(BM_RunnerFrame)->Unit(benchmark::kMicrosecond);

} // namespace
