#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {
class Scene;
}

// The screen as a player would see it when a run stalls, drawn by the game's own renderer
// with its pictures and fonts, without a display. Starting the renderer and drawing every
// picture takes a moment, so only a stall pays for it: the bot's frames stay headless.
class StallScreen {
public:
    static constexpr const char* FILE_NAME = "stall-screen.png";

    // Writes the scene as a PNG of the canvas's size; false, with the reason, when it
    // cannot be drawn (no video driver, no font) or written. `assets` is the folder of the
    // run's content, the built-in content when none.
    static bool Write(const platform::Scene& scene, const std::optional<std::string>& assets,
                      const std::filesystem::path& png, std::string& why);
};
