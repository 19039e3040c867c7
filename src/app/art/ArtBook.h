#pragma once

#include "game/data/AssetStore.h"

namespace platform {
class SpriteRegistry;
}

// Registers every picture of the game under its id (SpriteIds.h): the procedural drawings,
// then the vector pictures of the content, which take the place of a drawing of the same id.
class ArtBook {
public:
    static void Register(platform::SpriteRegistry& sprites,
                         const AssetStore& assets = AssetStore::Embedded());
};
