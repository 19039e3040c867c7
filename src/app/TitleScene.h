#pragma once

#include <filesystem>
#include <optional>

namespace platform {
class Scene;
}

// The game's first scene: the title picture over a view of the ship on its planet, the
// start prompt, the loading bar and the quit popup, driven by the title controller.
class TitleScene {
public:
    static constexpr const char* NAME = "Title";
    // The sound of the start touch.
    static constexpr int TOUCH_EFFECT = 0;

    struct Config {
        // Content folder; the built-in content when none.
        std::optional<std::filesystem::path> assets;
        // Where the save file lives.
        std::filesystem::path dataFolder = ".";
    };

    static void Build(platform::Scene& scene, const Config& config);
};
