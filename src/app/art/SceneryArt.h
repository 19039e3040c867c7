#pragma once

namespace platform {
class SpriteRegistry;
}

// The backdrops: each planet's sky, scrolling ground, shadow and globe, the move popup's
// space frame, the warp and the station.
class SceneryArt {
public:
    static void Register(platform::SpriteRegistry& sprites);
};
