#pragma once

#include <optional>
#include <string>

#include "app/art/PictureBook.h"

// Validates every data table and text table of the content (the given folder, or the
// built-in files when none) before the game runs. Returns the first fault as a message
// naming file, row and column, or nothing when the content is sound; `report` then says
// what was checked.
std::optional<std::string> CheckGameData(const std::optional<std::string>& assetsFolder, std::string& report);

// Checks every picture of the content (the given folder, or the built-in files), judged by
// the renderer's reader. Returns the first missing or unreadable picture by file name, or
// nothing; `report` then says how many were checked.
std::optional<std::string> CheckGamePictures(const std::optional<std::string>& assetsFolder,
                                             PictureBook::Reader isReadable, std::string& report);
