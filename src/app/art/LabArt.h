#pragma once

namespace platform {
class SpriteRegistry;
}

// The pictures of the twenty research labs, the lab list's buttons and the gold vault.
class LabArt {
public:
    static void Register(platform::SpriteRegistry& sprites);
};
