#pragma once

#include <filesystem>
#include <optional>
#include <string>

class GameManager;
namespace platform {
class Scene;
}

// The game's main scene: the ship on its planet, the top bar, the mineral bar, the sell
// button, the menu buttons and every popup, with the controllers that drive them.
class MainScene {
public:
    static constexpr const char* NAME = "Main";

    struct Config {
        // Content folder; the built-in content when none.
        std::optional<std::filesystem::path> assets;
        // Where the save file lives.
        std::filesystem::path dataFolder = ".";
    };

    // Builds the scene; its game controller is handed back for wiring.
    static GameManager& Build(platform::Scene& scene, const Config& config);
};
