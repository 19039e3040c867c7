#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "StratovexVersion.h"
#include "app/CommandLineOptions.h"
#include "app/DataCheck.h"
#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "app/ShellSprites.h"
#include "app/SoundBank.h"
#include "app/SoundLoader.h"
#include "app/TitleScene.h"
#include "app/art/ArtBook.h"
#include "app/input/UiScale.h"
#include "platform/core/StderrLog.h"
#include "platform/sdl/SdlClipboard.h"
#include "platform/sdl/SdlFrontEnd.h"
#include "platform/sdl/SvgPicture.h"
#include "platform/sdl/XdgUrlOpener.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"

namespace {

void OpenAudioOnce(platform::SdlAudio& device, bool& isAsked, platform::Log& log) {
    if (!isAsked) {
        platform::SdlFrontEnd::OpenAudio(device, log);
        isAsked = true;
    }
}

// The game in its window until the player closes it (or --frames frames have run).
int RunWindowed(const CommandLineOptions& options) {
    platform::StderrLog log;
    platform::SdlFrontEnd::Options frontOptions;
    // The window opens at the player's interface scale, a setting of this computer.
    const SettingsStore settings(
        DataFolder::Resolve("stratovex", options.dataFolder.value_or(std::string())) /
        GameServices::SETTINGS_FILE);
    const UiScale::Size size = UiScale::WindowSize(settings.GetInt(UiScale::KEY, UiScale::DEFAULT_PERCENT));
    frontOptions.window.width = size.width;
    frontOptions.window.height = size.height;
    if (options.screenshot) {
        frontOptions.screenshotPath = *options.screenshot;
        frontOptions.screenshotFrame = options.screenshotFrame.value_or(1);
    }
    std::string error;
    // The front end outlives the session: the session's sound output plays its clips.
    const auto front = platform::SdlFrontEnd::Open(frontOptions, log, error);
    if (!front) {
        std::fprintf(stderr, "stratovex: %s (try --headless)\n", error.c_str());
        return 1;
    }
    // The opening, celebration and worker pictures, then every other picture of the game.
    ShellSprites::Register(front->Sprites());
    ArtBook::Register(front->Sprites(),
                      options.assets ? AssetStore::FromFolder(*options.assets) : AssetStore::Embedded());
    auto session = GameSession::Create(options, error);
    if (!session) {
        std::fprintf(stderr, "stratovex: %s\n", error.c_str());
        return 1;
    }
    // The title's touch sound is made before its first frame, its music just after and the
    // others while it shows, a sound a frame; a run that starts in the main scene makes them
    // all first.
    SoundLoader sounds(front->Clips());
    sounds.RegisterFirst({SoundBank::EffectId(TitleScene::TOUCH_EFFECT)});
    sounds.Prefer({SoundBank::TITLE_ID});
    GameServices& services = session->Services();
    // At the title the sound device opens once the first frame is shown: that frame plays
    // nothing, as the title's music is made after it (and the title asks for it again every
    // frame until it plays). A run that starts in the main scene opens it first.
    auto audio = front->CreateUnopenedAudio();
    platform::SdlAudio& device = *audio;
    services.SetAudio(std::move(audio));
    bool isAudioAsked = false;
    services.SetUrlOpener(std::make_unique<platform::XdgUrlOpener>());
    services.SetClipboard(std::make_unique<platform::SdlClipboard>());

    int status = 0;
    auto last = std::chrono::steady_clock::now();
    for (bool running = true; running;) {
        session->BeginFrame();
        if (const auto pause = front->PumpEvents(services.Input(), services.App())) {
            session->Runner().NotifyPause(*pause);
        }
        if (!session->IsAtTitle()) {
            sounds.RegisterAll();
            OpenAudioOnce(device, isAudioAsked, log);
        }
        const auto now = std::chrono::steady_clock::now();
        running = session->StepFrame(std::chrono::duration<float>(now - last).count());
        last = now;
        if (!front->DrawFrame(session->Runner().GetScene(), session->FrameNumber(), services.Input(),
                              services.Time().UnscaledDeltaTime(), error)) {
            std::fprintf(stderr, "stratovex: %s\n", error.c_str());
            status = 1;
        }
        OpenAudioOnce(device, isAudioAsked, log);
        if (session->IsAtTitle()) {
            sounds.RegisterNext();
        }
    }
    if (options.screenshot && !front->IsScreenshotWritten()) {
        std::fprintf(stderr, "stratovex: the run ended before screenshot frame %lld\n",
                     static_cast<long long>(options.screenshotFrame.value_or(1)));
        status = 1;
    }
    if (!session->Finish(error)) {
        std::fprintf(stderr, "stratovex: %s\n", error.c_str());
        status = 1;
    }
    return status;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = CommandLineOptions::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "stratovex: %s\n%s", error.c_str(), CommandLineOptions::Usage().c_str());
        return 2;
    }
    if (options->isHelp) {
        std::fputs(CommandLineOptions::Usage().c_str(), stdout);
        return 0;
    }
    if (options->isVersion) {
        std::printf("stratovex %s\n", STRATOVEX_VERSION);
        return 0;
    }
    if (options->isCheckData) {
        std::string report;
        std::string pictures;
        auto fault = CheckGameData(options->assets, report);
        if (!fault) {
            fault = CheckGamePictures(options->assets, &platform::SvgPicture::IsReadable, pictures);
        }
        if (fault) {
            std::fprintf(stderr, "stratovex: %s\n", fault->c_str());
            return 1;
        }
        std::printf("stratovex: %s; %s\n", report.c_str(), pictures.c_str());
        return 0;
    }
    if (options->isHeadless) {
        return HeadlessRunner::Run(*options);
    }
    return RunWindowed(*options);
}
