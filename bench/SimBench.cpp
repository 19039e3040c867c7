#include <benchmark/benchmark.h>

#include "Simulation.h"
#include "support/TempFolder.h"

namespace {

// Six minutes of game time a run: the opening, the tutorial and the first purchases.
constexpr double HOURS = 0.1;

void Play(benchmark::State& state, const Profile& profile) {
    TempFolder folder;
    std::int64_t frames = 0;
    for (auto _ : state) {
        Simulation::Options options;
        options.profile = profile;
        options.hours = HOURS;
        options.out = folder.Path();
        Simulation run(options);
        std::string error;
        if (!run.Run(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        frames += run.GetOutcome().frames;
    }
    state.counters["frames/s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}

// The active player at its usual pace: four looks and taps on the ground a second at rest,
// a look every frame the screen answers while busy in a popup.
void BM_SimActivePlayer(benchmark::State& state) {
    Play(state, *Profile::Named("active"));
}
BENCHMARK(BM_SimActivePlayer)->Unit(benchmark::kMillisecond);

} // namespace
