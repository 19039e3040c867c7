#pragma once

#include <chrono>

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

// Deterministic services for headless tests: fixed frame time, a manual clock starting at
// 2026-12-23 06:00 UTC (local time UTC+9), a scripted random source, recorded audio, log
// and URLs, a clipboard in memory. Later TestWorld fixtures build a scene runner over Get() and step frames.
class TestServices {
public:
    static constexpr float DEFAULT_DT = 1.0f / 60.0f;

    explicit TestServices(float fixedDt = DEFAULT_DT)
        : clock(platform::ManualClock::ParseUtc("2026-12-23T06:00:00Z").value(), std::chrono::hours{9}) {
        time.SetFixedDelta(fixedDt);
        m_services = {&time, &clock, &random, &input, &audio, &system, &log, &urls, &app, &clipboard};
    }
    TestServices(const TestServices&) = delete;
    TestServices& operator=(const TestServices&) = delete;

    const platform::Services& Get() const { return m_services; }
    // Starts a frame's input (edges of the previous frame end); call before StepFrame.
    void BeginInput() { input.BeginFrame(); }
    // Moves the clock on by the last frame's unscaled time, as a headless run does.
    void AdvanceClock() { clock.Advance(std::chrono::duration<double>(time.UnscaledDeltaTime())); }

    platform::FrameTime time;
    platform::ManualClock clock;
    platform::ScriptedRandom random;
    platform::InputState input;
    platform::SilentAudio audio;
    platform::SystemInfo system;
    platform::MemoryLog log;
    platform::RecordingUrlOpener urls;
    platform::Application app;
    platform::MemoryClipboard clipboard;

private:
    platform::Services m_services;
};
