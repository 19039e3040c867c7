#pragma once

#include <SDL.h>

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
    static SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b);

private:
    std::vector<SDL_Rect> arCovers;
    std::vector<SDL_Rect> arPieces;
    std::vector<SDL_Rect> arNext;
};

} // namespace platform
