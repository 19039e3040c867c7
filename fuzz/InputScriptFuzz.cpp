// libFuzzer target: any bytes given as an input script are refused with a line number or
// drive the whole game headless, from a new game, for up to ten seconds of play without a
// fault. Each run starts from an empty data folder, so runs do not depend on each other.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "app/CommandLineOptions.h"
#include "app/GameSession.h"
#include "platform/core/InputScript.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t MAX_FRAMES = 600;

const fs::path& WorkFolder() {
    static const fs::path folder = [] {
        const fs::path path =
            fs::temp_directory_path() / ("stratovex-script-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(path);
        return path;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<platform::InputScript> script = platform::InputScript::Parse(text, error);
    if (!script) {
        if (error.find("line ") == std::string::npos) {
            std::abort(); // a refusal must say where
        }
        return 0;
    }
    const fs::path scriptFile = WorkFolder() / "script.txt";
    const fs::path dataFolder = WorkFolder() / "data";
    fs::remove_all(dataFolder);
    std::ofstream(scriptFile, std::ios::binary | std::ios::trunc) << text;
    const std::optional<CommandLineOptions> options = CommandLineOptions::Parse(
        {"--headless", "--skip-title", "--seed", "1", "--clock", "2026-12-23T06:00:00Z", "--data-folder",
         dataFolder.string(), "--input-script", scriptFile.string()},
        error);
    if (!options) {
        std::abort();
    }
    auto session = GameSession::Create(*options, error);
    if (!session) {
        std::abort(); // the script parsed above; the game must take it
    }
    const std::int64_t frames = std::min(script->LastFrame() + 2, MAX_FRAMES);
    for (std::int64_t i = 0; i < frames; ++i) {
        session->BeginFrame();
        if (!session->StepFrame(GameSession::HEADLESS_DT)) {
            break;
        }
    }
    session->Finish(error);
    return 0;
}
