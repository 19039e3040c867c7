/*
 * Creates the platform services from the command line and the saved settings, owns them, and
 * offers them to the game as one table of plain pointers. Create goes in order of need, as the
 * later services use the clock, the log and the settings made before them. In each frame
 * BeginInput prepares the input and plays the script, and EndFrame moves a fixed clock on. The
 * setters replace one service and must also renew its entry in the table.
 */
#include "app/GameServices.h"

#include <fstream>
#include <random>
#include <sstream>

#include "platform/core/ManualClock.h"
#include "platform/core/SeededRandom.h"
#include "platform/core/SilentAudio.h"
#include "platform/core/StderrLog.h"
#include "platform/core/SystemClock.h"

namespace {

// Input scripts are small hand-written files; anything bigger is a mistake.
constexpr std::streamoff MAX_SCRIPT_BYTES = 4 << 20;

// Finds the size by going to the end of the file, then reads it in one piece. An empty file
// succeeds with an empty text.
bool ReadSmallFile(const std::string& path, std::string& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // Tested before the resize, so a huge file costs no memory. A file of exactly 4194304 bytes
    // still passes, and a negative size means that the position couldn't be told.
    if (size < 0 || size > MAX_SCRIPT_BYTES) {
        error = path + " is larger than " + std::to_string(MAX_SCRIPT_BYTES) + " bytes";
        return false;
    }
    in.seekg(0);
    out.resize(static_cast<std::size_t>(size));
    in.read(out.data(), size);
    // A read that brings fewer bytes than the measured size fails the stream, so half a script
    // isn't taken for a whole one.
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    return true;
}

// The machine zone's offset from UTC now, for the local time of a fixed clock.
std::chrono::minutes LocalOffset() {
    const platform::SystemClock system;
    return std::chrono::duration_cast<std::chrono::minutes>(system.LocalNow() - system.UtcNow() +
                                                            std::chrono::seconds{30});
}

} // namespace

// Returns null with `error` filled for a bad clock time or for a script that can't be read or
// parsed. What was built up to then is released with `s`.
std::unique_ptr<GameServices> GameServices::Create(const CommandLineOptions& options,
                                                   const std::filesystem::path& dataFolder,
                                                   std::string& error) {
    std::unique_ptr<GameServices> s(new GameServices());
    s->m_time.SetFixedDelta(options.fixedDt);
    if (options.clock) {
        const auto start = platform::ManualClock::ParseUtc(*options.clock);
        if (!start) {
            error = "--clock needs a UTC time from 1970 to 9999, such as 2026-12-23T06:00:00Z";
            return nullptr;
        }
        auto clock = std::make_unique<platform::ManualClock>(*start, LocalOffset());
        // The plain pointer is taken before the move, which leaves `clock` empty. It stays null
        // with the system clock, and EndFrame goes by that.
        s->m_manualClock = clock.get();
        s->m_clock = std::move(clock);
    } else {
        s->m_clock = std::make_unique<platform::SystemClock>();
    }
    // Without a given seed, two 32-bit draws make up 64 bits: the shift leaves the lower half
    // zero, and the second draw fills it.
    const std::uint64_t seed =
        options.seed ? *options.seed
                     : (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
    s->m_random = std::make_unique<platform::SeededRandom>(seed);
    s->m_system = platform::SystemInfo::FromEnvironment();
    if (options.lang) {
        // Anything but "ko" becomes English. Without the option, the language found in the
        // environment stays.
        s->m_system.language = *options.lang == "ko" ? "Korean" : "English";
    }
    if (options.inputScript) {
        std::string text;
        if (!ReadSmallFile(*options.inputScript, text, error)) {
            return nullptr;
        }
        s->m_script = platform::InputScript::Parse(text, error);
        if (!s->m_script) {
            // Puts the script's path before the parser's message, so the user sees which file is
            // meant.
            error = *options.inputScript + ": " + error;
            return nullptr;
        }
    }
    s->m_app.SetDataFolder(options.dataFolder.value_or(""));
    s->m_audio = std::make_unique<platform::SilentAudio>();
    s->m_log = std::make_unique<platform::StderrLog>();
    s->m_urls = std::make_unique<platform::RecordingUrlOpener>();
    s->m_settings = std::make_unique<SettingsStore>(dataFolder / SETTINGS_FILE);
    using AdMode = platform::DesktopAdvertising::Mode;
    // Cards are shown unless the saved setting is 0. The option below wins over the setting for
    // this run and doesn't change what is saved.
    AdMode adMode = s->m_settings->GetInt(AD_CARDS_KEY, 1) != 0 ? AdMode::Cards : AdMode::Unavailable;
    if (options.ads) {
        // The result is used at once, so the option must already hold a name that ParseMode knows.
        // The same goes for the game services mode below.
        adMode = *platform::DesktopAdvertising::ParseMode(*options.ads);
    }
    s->m_ads = std::make_unique<platform::DesktopAdvertising>(s->m_answers,
                                                              platform::DesktopAdvertising::Settings{adMode});
    const auto socialMode = options.gameServices
                                ? *platform::LocalSocialPlatform::ParseMode(*options.gameServices)
                                : platform::LocalSocialPlatform::Mode::Ok;
    // Uses the clock and the log through their pointers, so both must have been created by this
    // point.
    s->m_social = std::make_unique<platform::LocalSocialPlatform>(s->m_answers, *s->m_clock, *s->m_log,
                                                                  socialMode, dataFolder / PROFILE_FILE);
    s->m_clipboard = std::make_unique<platform::MemoryClipboard>();
    // The entries are matched by position, so their order must follow the fields of the table. The
    // advertising object stands in two neighbouring places because it serves as two services.
    // Pointers to members stay valid because the object lives on the heap and only its owner
    // pointer moves.
    s->m_services = {&s->m_time,       s->m_clock.get(),    s->m_random.get(),   &s->m_input,
                     s->m_audio.get(), &s->m_system,        s->m_log.get(),      s->m_urls.get(),
                     &s->m_app,        s->m_settings.get(), &s->m_answers,       s->m_ads.get(),
                     s->m_ads.get(),   s->m_social.get(),   s->m_clipboard.get()};
    return s;
}

bool GameServices::BeginInput(std::int64_t frame, const platform::InputScript::Locator& locate,
                              std::string& error) {
    // Must run before the script, so that the script's actions belong to the new frame. It also
    // runs when there is no script, in which case the call succeeds.
    m_input.BeginFrame();
    return !m_script || m_script->Apply(frame, m_input, locate, error);
}

void GameServices::EndFrame() {
    if (m_manualClock) {
        // Uses the unscaled time, so a slowed or paused game doesn't hold the clock back. At 0.02
        // seconds a frame, 50 frames move it by one second.
        m_manualClock->Advance(std::chrono::duration<double>(m_time.UnscaledDeltaTime()));
    }
}

// The assignment destroys the previous output, so the table is pointed at the new one right after
// it. A pointer to the old output kept elsewhere is no longer valid.
void GameServices::SetAudio(std::unique_ptr<platform::AudioOutput> audio) {
    m_audio = std::move(audio);
    m_services.audio = m_audio.get();
}

// Works like SetAudio: the old opener is gone once the new one is in, and callers must fetch it
// from the table again.
void GameServices::SetUrlOpener(std::unique_ptr<platform::UrlOpener> urls) {
    m_urls = std::move(urls);
    m_services.urls = m_urls.get();
}

void GameServices::SetClipboard(std::unique_ptr<platform::Clipboard> clipboard) {
    m_clipboard = std::move(clipboard);
    // Without this line the table would still point at the clipboard destroyed by the assignment
    // above.
    m_services.clipboard = m_clipboard.get();
}
