#pragma once

class SettingsStore;

namespace platform {

class AdNetwork;
class Application;
class AudioOutput;
class Clipboard;
class Clock;
class FrameTime;
class InputState;
class Log;
class Random;
class ServiceAnswers;
class SocialPlatform;
class UrlOpener;
class VideoAdService;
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
    // The outside services and the queue that delivers their answers on later frames.
    ServiceAnswers* answers = nullptr;
    VideoAdService* videoAds = nullptr;
    AdNetwork* adNetwork = nullptr;
    SocialPlatform* social = nullptr;
    Clipboard* clipboard = nullptr;

    bool IsComplete() const {
        return time && clock && random && input && audio && system && log && urls && app && settings &&
               answers && videoAds && adNetwork && social && clipboard;
    }
};

} // namespace platform
