// The vector pictures' cost. Run under Xvfb, e.g.
//   xvfb-run -a build/release/stratovex_bench_sdl --benchmark_filter=Picture
//
// EveryPictureAtItsSize: every picture file of the game rasterised once at the size it is
// drawn for (its own width and height, which are its size on the 1280x720 canvas): what
// rendering them all would add to a start-up.
// MainScenePicturesFirstFrame: the main scene's first frame in a new window with the
// software renderer, when every picture it shows is rendered (nothing cached yet).
#include "app/ShellSprites.h"
#include "app/art/ArtBook.h"
#include "app/art/PictureBook.h"
#include "game/data/AssetStore.h"
#include "platform/core/MemoryLog.h"
#include "platform/sdl/SdlFrontEnd.h"
#include "support/TestWorld.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

void EveryPictureAtItsSize(benchmark::State& state) {
    std::set<std::string> files;
    for (const PictureBook::Entry& entry : PictureBook::Entries()) {
        files.insert(entry.file);
    }
    const AssetStore assets = AssetStore::Embedded();
    std::vector<std::string> sources;
    for (const std::string& file : files) {
        if (auto bytes = assets.Read(file)) {
            sources.push_back(std::move(*bytes));
        }
    }
    long pixels = 0;
    for (auto _ : state) {
        pixels = 0;
        for (const std::string& source : sources) {
            SDL_RWops* rw = SDL_RWFromConstMem(source.data(), static_cast<int>(source.size()));
            SDL_Surface* surface = IMG_LoadSVG_RW(rw);
            SDL_RWclose(rw);
            if (surface == nullptr) {
                state.SkipWithError("a picture cannot be read");
                return;
            }
            pixels += static_cast<long>(surface->w) * surface->h;
            SDL_FreeSurface(surface);
        }
    }
    state.counters["pictures"] = static_cast<double>(sources.size());
    state.counters["megapixels"] = static_cast<double>(pixels) / 1e6;
}
BENCHMARK(EveryPictureAtItsSize)->Unit(benchmark::kMillisecond);

void MainScenePicturesFirstFrame(benchmark::State& state) {
    setenv("SDL_RENDER_DRIVER", "software", 1);
    for (auto _ : state) {
        state.PauseTiming();
        platform::MemoryLog log;
        platform::SdlFrontEnd::Options options;
        options.window.isVsync = false;
        options.window.isPaced = false;
        std::string error;
        auto front = platform::SdlFrontEnd::Open(options, log, error);
        if (!front) {
            state.SkipWithError(error.c_str());
            return;
        }
        ShellSprites::Register(front->Sprites());
        ArtBook::Register(front->Sprites());
        TestWorld world;
        world.Step(2);
        state.ResumeTiming();
        if (!front->DrawFrame(world.Find("HUD")->GetScene(), 1, world.services.input, 1.0f / 60.0f, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.PauseTiming();
        front.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(MainScenePicturesFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
