// The main scene in a real window, with the game's art. Run under Xvfb, e.g.
//   xvfb-run -a build/release/stratovex_bench_sdl --benchmark_filter=MainScene
//
// MainSceneUpgradeFrame: one frame (game step and draw) with the upgrade popup open over
// the main scene, the busiest screen, unpaced; with SDL's software renderer and with its
// OpenGL one (on Xvfb that is Mesa's llvmpipe, which also renders on the CPU).
// MainSceneEffects: one main-screen frame with every dot of the effects' pool flying and a
// new amount rising every tenth frame (the most the effects ever draw), and the same with
// reduced motion, which throws no dots: the difference is what the effects cost.
// MainSceneIdle: the main screen paced at 60 frames a second as the game runs it (also with
// reduced motion, so without the drill's dust); reports
// the process's CPU time over wall time (cpu_share, 1 = one core) and its resident memory.
// With STRATOVEX_BENCH_SHOTS=DIR set, each benchmark writes its scene's canvas to
// DIR/<benchmark>.png after the warm-up, and the window's pixels after the next shown frame to
// DIR/<benchmark>-window.png, so pictures can be compared across changes.
#include "app/ShellSprites.h"
#include "app/art/ArtBook.h"
#include "app/feel/Particles.h"
#include "app/feel/RisingNumbers.h"
#include "game/world/GameManager.h"
#include "platform/core/MemoryLog.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/SdlFrontEnd.h"
#include "support/TestWorld.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

std::unique_ptr<platform::SdlFrontEnd> OpenWindow(bool isPaced, platform::Log& log, benchmark::State& state) {
    platform::SdlFrontEnd::Options options;
    options.window.isVsync = isPaced;
    options.window.isPaced = isPaced;
    std::string error;
    auto front = platform::SdlFrontEnd::Open(options, log, error);
    if (!front) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(front->Window().GetRenderer(), &info);
    state.SetLabel(info.name);
    ShellSprites::Register(front->Sprites());
    ArtBook::Register(front->Sprites());
    return front;
}

bool Frame(platform::SdlFrontEnd& front, TestWorld& world, std::int64_t frame) {
    world.Step(1);
    std::string error;
    return front.DrawFrame(world.Find("HUD")->GetScene(), frame, world.services.input, 1.0f / 60.0f, error);
}

// Writes the scene's canvas, and the window's pixels after one more shown frame (what the
// player sees, drawn the way frames are shown).
void WriteShot(platform::SdlFrontEnd& front, TestWorld& world, const std::string& name, std::int64_t& frame) {
    const char* folder = std::getenv("STRATOVEX_BENCH_SHOTS");
    if (folder == nullptr || *folder == '\0') {
        return;
    }
    const int w = platform::SdlWindow::CANVAS_WIDTH;
    const int h = platform::SdlWindow::CANVAS_HEIGHT;
    platform::PngWriter::Write(std::string(folder) + "/" + name + ".png", w, h,
                               front.CaptureFrame(world.Find("HUD")->GetScene()));
    Frame(front, world, ++frame);
    std::vector<uint8_t> shown(static_cast<size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(front.Window().GetRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32, shown.data(),
                             w * 4) == 0) {
        platform::PngWriter::Write(std::string(folder) + "/" + name + "-window.png", w, h, shown);
    }
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::atof(line.c_str() + 6) / 1024.0;
        }
    }
    return 0.0;
}

void MainSceneUpgradeFrame(benchmark::State& state, const char* driver) {
    // Asked for by name, as the game gets it where no other renderer starts.
    setenv("SDL_RENDER_DRIVER", driver, 1);
    platform::MemoryLog log;
    auto front = OpenWindow(false, log, state);
    if (!front) {
        return;
    }
    TestWorld world;
    world.Step(2);
    world.Tap("HUD/Button_UpgradeShip");
    std::int64_t frame = 0;
    for (int warm = 0; warm < 30; ++warm) {
        Frame(*front, world, ++frame);
    }
    if (!world.Gm().popups[GameManager::POPUP_UPGRADE]->ActiveInHierarchy()) {
        state.SkipWithError("the upgrade popup did not open");
        return;
    }
    WriteShot(*front, world, std::string("upgrade-") + driver, frame);
    for (auto _ : state) {
        Frame(*front, world, ++frame);
    }
}

void MainSceneEffects(benchmark::State& state, bool isReducedMotion) {
    setenv("SDL_RENDER_DRIVER", "software", 1);
    platform::MemoryLog log;
    auto front = OpenWindow(false, log, state);
    if (!front) {
        return;
    }
    TestWorld world;
    world.Step(2);
    world.Find("HUD")->GetScene().isReducedMotion = isReducedMotion;
    platform::SceneObject* layer = world.Find("HUD/Effects");
    auto* particles = layer->GetComponent<Particles>();
    auto* numbers = layer->GetComponent<RisingNumbers>();
    std::int64_t frame = 0;
    const auto burst = [&] {
        particles->Emit({{640.0f, 360.0f},
                         platform::Color::FromRgba(0xE8B93AFF),
                         16,
                         260.0f,
                         120.0f,
                         300.0f,
                         0.8f,
                         20.0f});
        if (frame % 10 == 0) {
            numbers->Show(std::string("+").append(std::to_string(frame)), {900.0f, 500.0f},
                          platform::Color::FromRgba(0xFFD54AFF));
        }
    };
    for (int warm = 0; warm < 60; ++warm) {
        burst();
        Frame(*front, world, ++frame);
    }
    WriteShot(*front, world, isReducedMotion ? "effects-still" : "effects", frame);
    for (auto _ : state) {
        burst();
        Frame(*front, world, ++frame);
    }
    state.counters["dots"] = particles->LiveCount();
}

void MainSceneIdle(benchmark::State& state, const char* driver, bool isReducedMotion = false) {
    setenv("SDL_RENDER_DRIVER", driver, 1);
    platform::MemoryLog log;
    auto front = OpenWindow(true, log, state);
    if (!front) {
        return;
    }
    TestWorld world;
    world.Find("HUD")->GetScene().isReducedMotion = isReducedMotion;
    std::int64_t frame = 0;
    for (int warm = 0; warm < 30; ++warm) {
        Frame(*front, world, ++frame);
    }
    WriteShot(*front, world, std::string("idle-") + driver, frame);
    const uint64_t drawnStart = front->GetDrawnFrames();
    const double cpuStart = CpuSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    for (auto _ : state) {
        Frame(*front, world, ++frame);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    state.counters["cpu_share"] = wall > 0.0 ? (CpuSeconds() - cpuStart) / wall : 0.0;
    state.counters["fps"] = wall > 0.0 ? static_cast<double>(state.iterations()) / wall : 0.0;
    state.counters["rss_mb"] = ResidentMegabytes();
    // Frames that showed a changed picture; the others were skipped.
    state.counters["drawn"] = static_cast<double>(front->GetDrawnFrames() - drawnStart);
}

} // namespace

// The software runs come first: once a window has used OpenGL its libraries stay loaded, and
// the software idle run's rss_mb is to show what the game itself holds.
BENCHMARK_CAPTURE(MainSceneUpgradeFrame, software, "software")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MainSceneEffects, software, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MainSceneEffects, software_reduced_motion, true)->Unit(benchmark::kMillisecond);
// A fixed number of paced frames (five seconds at 60 a second) so the share is measured over
// a steady stretch.
BENCHMARK_CAPTURE(MainSceneIdle, software, "software")->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_CAPTURE(MainSceneIdle, software_reduced_motion, "software", true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);
BENCHMARK_CAPTURE(MainSceneUpgradeFrame, opengl, "opengl")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MainSceneIdle, opengl, "opengl")->Unit(benchmark::kMillisecond)->Iterations(300);
