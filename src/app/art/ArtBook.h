#pragma once

namespace platform {
class SpriteRegistry;
}

// Registers every procedurally drawn picture of the game under its id (SpriteIds.h).
class ArtBook {
public:
    static void Register(platform::SpriteRegistry& sprites);
};
