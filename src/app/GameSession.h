#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLineOptions.h"
#include "app/GameServices.h"
#include "platform/scene/SceneRunner.h"

// One run of the game, shared by the headless and the windowed main loops:
//   session->BeginFrame();            // input edges end, scripted input applies
//   ... the backend feeds its events into session->Services().Input() ...
//   if (!session->StepFrame(dt)) ...  // false: quit requested or frame limit reached
//   ... the backend draws session->Runner().GetScene() ...
//   session->Finish(error);           // quit notices, scene dump
class GameSession {
public:
    // Frame length of headless runs without --fixed-dt.
    static constexpr float HEADLESS_DT = 1.0f / 60.0f;

    // Null, with a message, when the options cannot be served (bad clock, unreadable script).
    // The first scene is built by the first StepFrame, so services may be swapped before it.
    static std::unique_ptr<GameSession> Create(const CommandLineOptions& options, std::string& error);

    GameServices& Services() { return *m_services; }
    platform::SceneRunner& Runner() { return *m_runner; }
    const CommandLineOptions& Options() const { return m_options; }
    // The number of the frame being run (1 for the first); 0 before the first BeginFrame.
    std::int64_t FrameNumber() const { return m_iFrame; }

    // The title shows, or will from the first frame (runs start there unless --skip-title).
    bool IsAtTitle() const;

    void BeginFrame();
    // Runs the frame; false when the game should stop after it (also after a click of the
    // input script that found no shown object).
    bool StepFrame(float measuredSeconds);
    // Sends the quit notices and writes the scene dump when asked for; returns false when
    // the dump cannot be written, the last save failed or a click of the input script
    // failed (with a message in `error`).
    bool Finish(std::string& error);

private:
    GameSession(const CommandLineOptions& options, std::unique_ptr<GameServices> services);

    CommandLineOptions m_options;
    std::unique_ptr<GameServices> m_services;
    std::unique_ptr<platform::SceneRunner> m_runner;
    std::int64_t m_iFrame = 0;
    bool isStarted = false;
    bool isFinished = false;
    // The centre of the shown object at `path`, for the input script's clicks.
    std::optional<platform::Vector2> Locate(const std::string& path, std::string& problem) const;

    platform::InputScript::Locator m_locate;
    // Why a click of the input script failed; empty while none has.
    std::string m_sScriptError;
};
