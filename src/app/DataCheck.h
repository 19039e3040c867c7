#pragma once

#include <optional>
#include <string>

// Validates every data table and text table of the content (the given folder, or the
// embedded files when none) before the game runs. Returns the first fault as a message,
// or nothing when the content is sound; `report` says what was checked.
std::optional<std::string> CheckGameData(const std::optional<std::string>& assetsFolder, std::string& report);
