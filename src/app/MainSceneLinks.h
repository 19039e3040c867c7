#pragma once

#include <filesystem>

class GameDataManager;
class GameManager;

// Connects the controllers of the main scene to each other where one calls the other
// through a seam: the economy's reads and notifications, and the game controller's calls
// into the controllers and stores that exist.
namespace MainSceneLinks {
inline constexpr const char* SETTINGS_FILE = "settings.txt";
void Wire(GameManager& gameManager, GameDataManager& owner, const std::filesystem::path& dataFolder);
} // namespace MainSceneLinks
