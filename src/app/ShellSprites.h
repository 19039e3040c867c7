#pragma once

#include <string>
#include <vector>

namespace platform {
class SpriteRegistry;
}

// The pictures of the shell's pieces: the celebration's ring and burst and the opening's
// sky, drawn here, and the ids of the six worker looks and the opening story's pages, which
// are pictures (PictureBook registers those).
class ShellSprites {
public:
    static constexpr const char* RING = "fx/ring";
    static constexpr const char* BURST = "fx/burst";
    // The opening's night sky behind the pages.
    static constexpr const char* OP_SKY = "op/sky";
    static constexpr int OP_PAGES = 5;
    static std::string OpPage(int page) { return "op/page/" + std::to_string(page); }
    static constexpr int WORKER_LOOKS = 6;
    static std::string WorkerLook(int look) { return "worker/" + std::to_string(look); }
    // Every id Register draws.
    static std::vector<std::string> Ids();

    static void Register(platform::SpriteRegistry& sprites);
};
