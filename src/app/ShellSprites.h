#pragma once

#include <string>
#include <vector>

namespace platform {
class SpriteRegistry;
}

// The pictures of the shell's pieces: the celebration's ring and burst, the six worker
// looks, and the ids of the opening story's page pictures (PictureBook registers those).
class ShellSprites {
public:
    static constexpr const char* RING = "fx/ring";
    static constexpr const char* BURST = "fx/burst";
    // The opening's night sky behind the pages.
    static constexpr const char* OP_SKY = "op/sky";
    static constexpr int OP_PAGES = 5;
    static std::string OpPage(int page) { return "op/page/" + std::to_string(page); }
    static std::string WorkerLook(int look) { return "worker/" + std::to_string(look); }
    // Every id Register draws.
    static std::vector<std::string> Ids();

    static void Register(platform::SpriteRegistry& sprites);
};
