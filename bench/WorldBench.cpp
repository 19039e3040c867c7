#include <benchmark/benchmark.h>

#include "BenchWorld.h"
#include "game/world/GameManager.h"

namespace {

// The main scene over the built-in content, a game well under way.
class MidGame : public BenchWorld {
public:
    MidGame() : BenchWorld("world") { ShapeMidGame(); }
};

// A new game left to play by itself, as a headless fast-forward runs it: items per second
// are frames per second (at least 200,000 wanted).
void BM_WorldFrameNewGame(benchmark::State& state) {
    BenchWorld game("world-new");
    game.Step();
    for (auto _ : state) {
        game.Step();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WorldFrameNewGame)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_WorldFrame(benchmark::State& state) {
    MidGame game;
    for (auto _ : state) {
        game.Step();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WorldFrame)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_WorldFrameUpgradePageOpen(benchmark::State& state) {
    MidGame game;
    GameManager::instance->ShowPopup("upgradeFactory");
    for (auto _ : state) {
        game.Step();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WorldFrameUpgradePageOpen)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
