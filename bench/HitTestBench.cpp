#include <benchmark/benchmark.h>

#include "BenchWorld.h"
#include "platform/scene/HitTest.h"
#include "platform/scene/SceneObject.h"

namespace {

// What a finger hits on the main screen of a game under way: on the ground, under everything
// drawn over the field, and on a button of the bar across the top.
void BM_PointerTargetOnTheMainScreen(benchmark::State& state) {
    BenchWorld world("hittest");
    world.ShapeMidGame();
    const platform::Scene& scene = world.GetScene();
    const platform::SceneObject* cell = scene.Find("HUD/MineralBar/mineralCell[2]");
    const platform::Rect rect = cell ? cell->CanvasRect() : platform::Rect{};
    const platform::Vector2 points[] = {{640, 440}, {rect.x + rect.w / 2, rect.y + rect.h / 2}};
    const platform::Vector2 at = points[state.range(0)];
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::HitTest::PointerTarget(scene, at));
    }
}
BENCHMARK(BM_PointerTargetOnTheMainScreen)
    ->ArgName("mineral_cell")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

} // namespace
