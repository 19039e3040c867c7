#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace platform {

// Canvas rectangles that opaque pictures paint over, gathered front to back, and the parts of a
// rectangle drawn before them that still show.
class CoverSet {
public:
    // More pieces than this and a cover is left out: each piece costs a draw call.
    static constexpr size_t MAX_PARTS = 4;

    void Clear() { arCovers.clear(); }
    void Add(const SDL_Rect& cover);
    // The parts of `area` no cover hides, in at most MAX_PARTS rectangles (none when wholly
    // hidden); false, leaving `parts` alone, when no cover cuts into it.
    bool Visible(const SDL_Rect& area, std::vector<SDL_Rect>& parts);

    static bool IsEmpty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }
    // Inline: a frame's drawing asks this many thousand times.
    static SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
        const int x0 = std::max(a.x, b.x);
        const int y0 = std::max(a.y, b.y);
        return {x0, y0, std::min(a.x + a.w, b.x + b.w) - x0, std::min(a.y + a.h, b.y + b.h) - y0};
    }

private:
    std::vector<SDL_Rect> arCovers;
    std::vector<SDL_Rect> arPieces;
    std::vector<SDL_Rect> arNext;
};

} // namespace platform
