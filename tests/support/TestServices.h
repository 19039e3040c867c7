#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Clipboard.h"
#include "platform/core/FrameTime.h"
#include "platform/core/InputState.h"
#include "platform/core/ManualClock.h"
#include "platform/core/MemoryLog.h"
#include "platform/core/ScriptedRandom.h"
#include "platform/core/Services.h"
#include "platform/core/SilentAudio.h"
#include "platform/core/SystemInfo.h"
#include "platform/core/UrlOpener.h"
#include "platform/services/DesktopAdvertising.h"
#include "platform/services/LocalSocialPlatform.h"
#include "platform/services/ServiceAnswers.h"
#include "platform/storage/SettingsStore.h"

// Deterministic services for headless tests: fixed frame time, a manual clock starting at
// 2026-12-23 06:00 UTC (local time UTC+9), a scripted random source, recorded audio, log
// and URLs, settings kept in memory until a file is given, adverts that play to their end
// and game services that accept everything (both answering on later frames; other modes
// may be chosen before a scene is built). Later TestWorld fixtures build a scene runner
// over Get() and step frames.
class TestServices {
public:
    static constexpr float DEFAULT_DT = 1.0f / 60.0f;

    explicit TestServices(float fixedDt = DEFAULT_DT)
        : clock(platform::ManualClock::ParseUtc("2026-12-23T06:00:00Z").value(), std::chrono::hours{9}) {
        time.SetFixedDelta(fixedDt);
        m_services = {.time = &time,
                      .clock = &clock,
                      .random = &random,
                      .input = &input,
                      .audio = &audio,
                      .system = &system,
                      .log = &log,
                      .urls = &urls,
                      .app = &app,
                      .settings = &settings,
                      .answers = &answers,
                      .clipboard = &clipboard};
        UseAds(platform::DesktopAdvertising::Mode::Finish);
        UseGameServices(platform::LocalSocialPlatform::Mode::Ok);
    }
    TestServices(const TestServices&) = delete;
    TestServices& operator=(const TestServices&) = delete;

    const platform::Services& Get() const { return m_services; }
    // Starts a frame's input (edges of the previous frame end); call before StepFrame.
    void BeginInput() { input.BeginFrame(); }
    // Moves the clock on by the last frame's unscaled time, as a headless run does.
    void AdvanceClock() { clock.Advance(std::chrono::duration<double>(time.UnscaledDeltaTime())); }
    // The settings are read from and written to `path` from now on.
    void UseSettingsFile(const std::filesystem::path& path) { settings = SettingsStore(path); }
    // The sound effects asked for since the last ClearSounds, by number, in order.
    std::vector<int> Effects() const {
        static constexpr std::string_view PREFIX = "effect/";
        std::vector<int> effects;
        for (const auto& request : audio.Requests()) {
            if (request.clip.starts_with(PREFIX)) {
                effects.push_back(std::stoi(request.clip.substr(PREFIX.size())));
            }
        }
        return effects;
    }
    void ClearSounds() { audio.ClearRequests(); }
    // Fresh advertising services that behave as `mode`.
    void UseAds(platform::DesktopAdvertising::Mode mode) {
        ads = std::make_unique<platform::DesktopAdvertising>(answers,
                                                             platform::DesktopAdvertising::Settings{mode});
        m_services.videoAds = ads.get();
        m_services.adNetwork = ads.get();
    }
    // A fresh game-services platform that behaves as `mode`, its profile in `profile` (none: in memory).
    void UseGameServices(platform::LocalSocialPlatform::Mode mode,
                         const std::filesystem::path& profile = {}) {
        social = std::make_unique<platform::LocalSocialPlatform>(answers, clock, log, mode, profile);
        m_services.social = social.get();
    }

    platform::FrameTime time;
    platform::ManualClock clock;
    platform::ScriptedRandom random;
    platform::InputState input;
    platform::SilentAudio audio;
    platform::SystemInfo system;
    platform::MemoryLog log;
    platform::RecordingUrlOpener urls;
    platform::Application app;
    SettingsStore settings{std::filesystem::path()};
    platform::ServiceAnswers answers;
    std::unique_ptr<platform::DesktopAdvertising> ads;
    std::unique_ptr<platform::LocalSocialPlatform> social;
    platform::MemoryClipboard clipboard;

private:
    platform::Services m_services;
};
