#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLineOptions.h"
#include "platform/core/Application.h"
#include "platform/core/AudioOutput.h"
#include "platform/core/Clipboard.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameTime.h"
#include "platform/core/InputScript.h"
#include "platform/core/InputState.h"
#include "platform/core/Log.h"
#include "platform/core/ManualClock.h"
#include "platform/core/Random.h"
#include "platform/core/Services.h"
#include "platform/core/SystemInfo.h"
#include "platform/core/UrlOpener.h"
#include "platform/services/DesktopAdvertising.h"
#include "platform/services/LocalSocialPlatform.h"
#include "platform/services/ServiceAnswers.h"
#include "platform/storage/SettingsStore.h"

// The services of one run of the program, set up from the options: seeded or random
// chance, fixed or measured frame time, a fixed or the system clock, language override,
// scripted input, the game's own advert cards (or a scripted advert outcome) and the local
// game services. The windowed build replaces the audio, URL
// opener and clipboard with its own.
class GameServices {
public:
    // The key-value settings' file in the data folder.
    static constexpr const char* SETTINGS_FILE = "settings.txt";
    // The local game-services profile's file in the data folder.
    static constexpr const char* PROFILE_FILE = "game_services.txt";
    // The setting that turns the game's own advert cards off (0): then no advert is ever ready.
    static constexpr const char* AD_CARDS_KEY = "ad_cards";

    // Null, with a message, on an unreadable input script or clock text. The settings are
    // kept in `dataFolder`.
    static std::unique_ptr<GameServices> Create(const CommandLineOptions& options,
                                                const std::filesystem::path& dataFolder, std::string& error);

    // Starts input for frame number `frame`: last frame's edges end, scripted actions apply,
    // clicks finding their objects with `locate`. False, with the reason in `error`, when a
    // click finds no shown object.
    bool BeginInput(std::int64_t frame, const platform::InputScript::Locator& locate, std::string& error);
    // After a frame: a fixed clock advances by the frame's unscaled time.
    void EndFrame();

    // The windowed build plugs in its sound device and browser (before the first frame:
    // voices started on the previous device are not carried over).
    void SetAudio(std::unique_ptr<platform::AudioOutput> audio);
    void SetUrlOpener(std::unique_ptr<platform::UrlOpener> urls);
    void SetClipboard(std::unique_ptr<platform::Clipboard> clipboard);

    const platform::Services& Get() const { return m_services; }
    platform::InputState& Input() { return m_input; }
    platform::FrameTime& Time() { return m_time; }
    platform::Application& App() { return m_app; }
    const std::optional<platform::InputScript>& Script() const { return m_script; }

private:
    GameServices() = default;

    platform::FrameTime m_time;
    std::unique_ptr<platform::Clock> m_clock;
    platform::ManualClock* m_manualClock = nullptr;
    std::unique_ptr<platform::Random> m_random;
    platform::InputState m_input;
    std::unique_ptr<platform::AudioOutput> m_audio;
    platform::SystemInfo m_system;
    std::unique_ptr<platform::Log> m_log;
    std::unique_ptr<platform::UrlOpener> m_urls;
    std::unique_ptr<platform::Clipboard> m_clipboard;
    platform::Application m_app;
    std::optional<platform::InputScript> m_script;
    std::unique_ptr<SettingsStore> m_settings;
    platform::ServiceAnswers m_answers;
    std::unique_ptr<platform::DesktopAdvertising> m_ads;
    std::unique_ptr<platform::LocalSocialPlatform> m_social;
    platform::Services m_services;
};
