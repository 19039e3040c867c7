#pragma once

#include <string>

#include "platform/scene/SceneRunner.h"
#include "support/TestServices.h"

// A scene runner over deterministic services, stepping whole frames as the game's main
// loop does: input edges end, the frame runs, the clock moves on.
class TestRunner {
public:
    explicit TestRunner(float fixedDt = TestServices::DEFAULT_DT)
        : services(fixedDt), runner(services.Get()) {}

    // Registers `builder` under `name` and loads it.
    void Load(const std::string& name, platform::SceneRunner::SceneBuilder builder) {
        runner.RegisterScene(name, std::move(builder));
        runner.LoadScene(name);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            runner.StepFrame(services.time.FixedDelta().value_or(TestServices::DEFAULT_DT));
            services.AdvanceClock();
            services.BeginInput();
        }
    }
    platform::Scene& GetScene() { return runner.GetScene(); }

    TestServices services;
    platform::SceneRunner runner;
};
