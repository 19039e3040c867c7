#pragma once

class SettingsStore;

namespace platform {

class Application;
class AudioOutput;
class Clock;
class FrameTime;
class InputState;
class Log;
class Random;
class UrlOpener;
struct SystemInfo;

// Every source of time, chance, input and outside effect the game may use. The owner
// (the program's main loop, a test fixture) keeps the objects alive; every pointer must
// be set before a scene is built.
struct Services {
    FrameTime* time = nullptr;
    Clock* clock = nullptr;
    Random* random = nullptr;
    InputState* input = nullptr;
    AudioOutput* audio = nullptr;
    SystemInfo* system = nullptr;
    Log* log = nullptr;
    UrlOpener* urls = nullptr;
    Application* app = nullptr;
    // This installation's key-value settings.
    SettingsStore* settings = nullptr;

    bool IsComplete() const {
        return time && clock && random && input && audio && system && log && urls && app && settings;
    }
};

} // namespace platform
