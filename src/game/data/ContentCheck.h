#pragma once

#include <optional>
#include <string>

class AssetStore;

// Checks every data table and text table the game reads, once, before the game runs: each
// file is XML, every row the game addresses exists, every column it reads is there, and
// every number it parses reads as its type and lies where the game can use it (no
// negative price or count, no zero size, no mineral kind outside 0..17). Returns the first fault as one
// message naming the file, the row and the column, or nothing when the content is sound.
std::optional<std::string> CheckContent(const AssetStore& assets);
