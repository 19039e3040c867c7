#pragma once

namespace platform {
class SpriteRegistry;
}

// The random events' drawn effects: rain and the touch effect. The events' figures (the
// UFO, the hero, the cube, the repair sign, the cannon and its shell) are pictures.
class EventArt {
public:
    static void Register(platform::SpriteRegistry& sprites);
};
