#pragma once

namespace platform {
class SpriteRegistry;
}

// The drill and the stone under it, drawn per level ("<id>/<level>"): the drill's metal
// warms from bronze through steel and cobalt to gold and it gains teeth as it grows; the
// stone takes each planet's rock. The other parts of the ship and the buildings are
// pictures (PictureBook).
class MachineArt {
public:
    static void Register(platform::SpriteRegistry& sprites);
};
