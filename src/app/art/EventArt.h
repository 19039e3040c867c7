#pragma once

namespace platform {
class SpriteRegistry;
}

// The random events' figures: rain, the UFO, the hero, the cube, the repair sign, the
// cannon with its shell, and the touch effect.
class EventArt {
public:
    static void Register(platform::SpriteRegistry& sprites);
};
