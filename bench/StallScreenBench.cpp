#include <benchmark/benchmark.h>

#include "BenchWorld.h"
#include "StallScreen.h"
#include "support/TempFolder.h"

namespace {

// What a stalled run pays once for its screenshot: starting SDL offscreen, finding the
// fonts, registering every picture, drawing the mid-game main screen and writing the PNG.
void BM_StallScreen(benchmark::State& state) {
    BenchWorld world("stall-screen");
    world.ShapeMidGame();
    TempFolder folder;
    for (auto _ : state) {
        std::string why;
        if (!StallScreen::Write(world.GetScene(), std::nullopt, folder / StallScreen::FILE_NAME, why)) {
            state.SkipWithError(why.c_str());
            return;
        }
    }
}
BENCHMARK(BM_StallScreen)->Unit(benchmark::kMillisecond);

} // namespace
