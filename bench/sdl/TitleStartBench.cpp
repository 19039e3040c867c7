// Start-up to the first drawn title frame, in the steps the program takes (src/app/main.cpp):
// the window with its fonts, the game's pictures, the session with its data check, the
// title's touch sound, then the first frame run and drawn; the audio device opens after it
// (its time is given apart), and so is the title's music made. Run under Xvfb, e.g.
//   xvfb-run -a build/release/stratovex_bench_sdl --benchmark_filter=StartUp
// The target is under 100 ms; the counters give each step's share, in milliseconds.
#include "app/GameSession.h"
#include "app/ShellSprites.h"
#include "app/SoundBank.h"
#include "app/SoundLoader.h"
#include "app/TitleScene.h"
#include "app/art/ArtBook.h"
#include "platform/core/MemoryLog.h"
#include "platform/sdl/SdlFrontEnd.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

void BM_StartUpToFirstTitleFrame(benchmark::State& state) {
    const TempFolder folder;
    std::string error;
    const auto options = CommandLineOptions::Parse({"--data-folder", folder.Path().string()}, error);
    if (!options) {
        state.SkipWithError(error.c_str());
        return;
    }
    double window = 0, pictures = 0, session = 0, sounds = 0, audio = 0, frame = 0;
    for (auto _ : state) {
        platform::MemoryLog log;
        const auto start = Clock::now();
        const auto front = platform::SdlFrontEnd::Open({}, log, error);
        if (!front) {
            state.SkipWithError(error.c_str());
            return;
        }
        const auto opened = Clock::now();
        ShellSprites::Register(front->Sprites());
        ArtBook::Register(front->Sprites());
        const auto drawn = Clock::now();
        auto game = GameSession::Create(*options, error);
        if (!game) {
            state.SkipWithError(error.c_str());
            return;
        }
        const auto created = Clock::now();
        SoundLoader loader(front->Clips());
        loader.RegisterFirst({SoundBank::EffectId(TitleScene::TOUCH_EFFECT)});
        auto output = front->CreateUnopenedAudio();
        platform::SdlAudio& device = *output;
        game->Services().SetAudio(std::move(output));
        const auto made = Clock::now();
        game->BeginFrame();
        front->PumpEvents(game->Services().Input(), game->Services().App());
        game->StepFrame(1.0f / 60.0f);
        if (!front->DrawFrame(game->Runner().GetScene(), game->FrameNumber(), game->Services().Input(),
                              1.0f / 60.0f, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        const auto shown = Clock::now();
        platform::SdlFrontEnd::OpenAudio(device, log);
        const auto heard = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(shown - start).count());
        window += Milliseconds(start, opened);
        pictures += Milliseconds(opened, drawn);
        session += Milliseconds(drawn, created);
        sounds += Milliseconds(created, made);
        frame += Milliseconds(made, shown);
        audio += Milliseconds(shown, heard);
        if (game->Runner().GetScene().Name() != TitleScene::NAME) {
            state.SkipWithError("the first scene is not the title");
            return;
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["window_ms"] = window / n;
    state.counters["pictures_ms"] = pictures / n;
    state.counters["session_ms"] = session / n;
    state.counters["sounds_ms"] = sounds / n;
    state.counters["audio_device_after_ms"] = audio / n;
    state.counters["first_frame_ms"] = frame / n;
}
BENCHMARK(BM_StartUpToFirstTitleFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
