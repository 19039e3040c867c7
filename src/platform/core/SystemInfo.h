#pragma once

#include <string>

namespace platform {

// Which branch of platform-specific behaviour the game takes. The desktop build counts as
// a device and reports Android (the back key, the rating request, the video-ad service);
// Editor is the desktop-editor branch where the mouse, not touches, drives the game.
enum class PlatformKind { Android, IPhone, Editor };

// The device's identity and language, overridable from the command line.
struct SystemInfo {
    PlatformKind platform = PlatformKind::Android;
    // The system language name: "English", "Korean", ...
    std::string language = "English";

    bool IsKorean() const { return language == "Korean"; }
    // The language from the environment (LC_ALL, LC_MESSAGES, LANG): "ko..." is Korean.
    static SystemInfo FromEnvironment();
};

} // namespace platform
