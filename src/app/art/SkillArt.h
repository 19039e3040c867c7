#pragma once

namespace platform {
class SpriteRegistry;
}

// The skill icons (drilling, gathering, cargo and the one-touch finger), the ready mark's
// glow and the advert card's backdrop.
class SkillArt {
public:
    static void Register(platform::SpriteRegistry& sprites);
};
