// Our save and load of a mid-game record beside Mono's binary formatter on the same
// record. The Mono figures are measured inside the Mono program and reported here as
// manual times, so one run shows both side by side.
#include <benchmark/benchmark.h>
#include <optional>
#include <sstream>

#include "game/state/GameDataCodec.h"
#include "game/state/SaveFile.h"
#include "platform/storage/AtomicFile.h"
#include "support/MonoPeer.h"
#include "support/RichGameData.h"
#include "support/TempFolder.h"

namespace {

// The record is built on the first call and kept for the whole run, so the benchmarks share the
// same data and later calls cost no more than returning a reference.
const GameData& Rich() {
    static const GameData data = RichGameData();
    return data;
}

void BM_SaveEncode(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(GameDataCodec::Encode(Rich()));
    }
}
BENCHMARK(BM_SaveEncode)->Unit(benchmark::kMicrosecond);

void BM_LoadDecode(benchmark::State& state) {
    // Encoded ahead of the loop, so the timing covers decoding alone.
    const std::vector<uint8_t> bytes = GameDataCodec::Encode(Rich());
    for (auto _ : state) {
        benchmark::DoNotOptimize(GameDataCodec::Decode(bytes));
    }
}
BENCHMARK(BM_LoadDecode)->Unit(benchmark::kMicrosecond);

// The whole save point: backup check, encoding, temporary file, fsync, rename, folder fsync.
void BM_SaveFileToDisk(benchmark::State& state) {
    TempFolder folder;
    const SaveFile save(folder.Path());
    // The clock is read once, in whole seconds, so every save in the loop is given the same time.
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    std::string error;
    for (auto _ : state) {
        save.Save(Rich(), now, error);
    }
}
BENCHMARK(BM_SaveFileToDisk)->Unit(benchmark::kMicrosecond);

void BM_LoadFileFromDisk(benchmark::State& state) {
    TempFolder folder;
    const SaveFile save(folder.Path());
    std::string error;
    // Peek needs a file to read, so one save is written before the timing starts.
    save.Save(Rich(), {}, error);
    for (auto _ : state) {
        benchmark::DoNotOptimize(save.Peek());
    }
}
BENCHMARK(BM_LoadFileFromDisk)->Unit(benchmark::kMicrosecond);

// Average times as the Mono program prints them, in microseconds; ReportMono picks one of the two
// through a member pointer.
struct MonoFigures {
    double saveMicroseconds = 0;
    double loadMicroseconds = 0;
};

// Runs the Mono program's timing mode once for the whole benchmark run.
const std::optional<MonoFigures>& Mono(std::string& error) {
    // Static because the lambda below uses it without a capture, and because later calls must
    // still hand out the message of a failure that happened on the first one.
    static std::string s_error;
    // Initialising a static runs the lambda on the first call and keeps its result, failure
    // included: if the build fails for the save figure, the load figure reports the same error
    // without trying again.
    static const std::optional<MonoFigures> figures = []() -> std::optional<MonoFigures> {
        std::optional<MonoPeer> peer = MonoPeer::Build(false, s_error);
        if (!peer) {
            return std::nullopt;
        }
        const auto file = peer->Folder() / "rich.gd";
        // The Mono program is given our own encoding of the shared record, so both sides work on
        // the same data.
        if (!AtomicFile::Write(file, GameDataCodec::Encode(Rich()), s_error)) {
            return std::nullopt;
        }
        std::string output;
        // On a non-zero exit code, whatever the program printed becomes the error message.
        if (peer->Run({"bench", file.string(), "2000"}, output) != 0) {
            s_error = output;
            return std::nullopt;
        }
        MonoFigures result;
        // Both numbers must be read for the result to count: "save_us=120.5 load_us=80" returns 2
        // and fills both fields, while output that begins with other text matches nothing and is
        // reported as an error.
        if (std::sscanf(output.c_str(), "save_us=%lf load_us=%lf", &result.saveMicroseconds,
                        &result.loadMicroseconds) != 2) {
            s_error = "unexpected output: " + output;
            return std::nullopt;
        }
        return result;
    }();
    error = s_error;
    return figures;
}

void ReportMono(benchmark::State& state, double MonoFigures::*figure) {
    std::string error;
    const std::optional<MonoFigures>& mono = Mono(error);
    for (auto _ : state) {
        // The check sits inside the loop so that a missing Mono marks the benchmark as skipped
        // with its reason; after SkipWithError the loop has to be left by hand.
        if (!mono) {
            state.SkipWithError(("Mono peer unavailable: " + error).c_str());
            break;
        }
        // The library expects seconds: a figure of 250 microseconds is passed as 0.00025.
        state.SetIterationTime((*mono).*figure / 1e6);
    }
}

void BM_MonoFormatterSave(benchmark::State& state) {
    ReportMono(state, &MonoFigures::saveMicroseconds);
}
// Manual time makes the report show the stored figure instead of the time this loop takes. One
// iteration is enough, as each further one would report the same number.
BENCHMARK(BM_MonoFormatterSave)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

void BM_MonoFormatterLoad(benchmark::State& state) {
    ReportMono(state, &MonoFigures::loadMicroseconds);
}
BENCHMARK(BM_MonoFormatterLoad)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

} // namespace
