#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AssetStore;
namespace platform {
class SpriteRegistry;
}

// The game's vector pictures: which sprite ids show which file under art/. A part that
// changes with its level shows one picture per build stage, each from the stage's first
// level on. Pictures are read at start and rendered when first shown.
class PictureBook {
public:
    struct Entry {
        std::string id;
        std::string file; // "art/<name>.svg"
    };

    // Every sprite id drawn from a picture, with its file.
    static const std::vector<Entry>& Entries();
    // Registers the pictures the content holds; an id whose file is missing or unreadable
    // shows as a plain box, so a damaged install still shows a game (--check-data names it).
    static void Register(platform::SpriteRegistry& sprites, const AssetStore& assets);
    // Whether a source is a picture the renderer can draw, and why not; the renderer's own
    // reader, so that the check judges as the game will.
    using Reader = bool (*)(std::string_view source, std::string& why);
    // The first missing or unreadable picture, named by file; nothing when all are sound.
    // `count` is the number of files checked.
    static std::optional<std::string> Check(const AssetStore& assets, Reader isReadable, int& count);
};
