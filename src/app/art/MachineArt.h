#pragma once

namespace platform {
class SpriteRegistry;
}

// The ship's engine, power unit, pipe and drill, the stone under the drill, the factory
// and the cargo depot. Every part has one drawing per level ("<id>/<level>"): the metal
// warms from bronze through steel and cobalt to gold, and stripes, lamps and fins are added
// as the level grows, so an upgrade shows at a glance.
class MachineArt {
public:
    static void Register(platform::SpriteRegistry& sprites);
};
