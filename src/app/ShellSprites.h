#pragma once

#include <string>
#include <vector>

namespace platform {
class SpriteRegistry;
}

// The pictures of the shell's pieces: the celebration's ring and burst, the opening's
// scene and the six worker looks.
class ShellSprites {
public:
    static constexpr const char* RING = "fx/ring";
    static constexpr const char* BURST = "fx/burst";
    static constexpr const char* OP_ART = "op/art";
    static std::string WorkerLook(int look) { return "worker/" + std::to_string(look); }
    // Every id registered by Register.
    static std::vector<std::string> Ids();

    static void Register(platform::SpriteRegistry& sprites);
};
