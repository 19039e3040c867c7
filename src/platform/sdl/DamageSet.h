#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// The canvas areas a frame must draw again, kept as a few rectangles that do not overlap, so
// that drawing each of them once paints every pixel once.
class DamageSet {
public:
    // More rectangles than this are merged: each costs a pass over the items drawn in it.
    static constexpr size_t MAX_RECTS = 8;
    // Areas closer than this are merged too when that adds little area: an item met by two
    // rectangles is drawn twice.
    static constexpr int MERGE_GAP = 16;

    void Clear() { arRects.clear(); }
    // Adds an area; where it overlaps an area already held, or nearly meets one of about its
    // size, the two become the rectangle holding both. Empty areas are left out.
    void Add(const SDL_Rect& area);
    // Merges the rectangles, those whose merging adds the least area first, until at most
    // MAX_RECTS are left.
    void Reduce();
    // Whether the area meets a held rectangle, and whether one holds all of it.
    bool Meets(const SDL_Rect& area) const;
    bool Holds(const SDL_Rect& area) const;
    const std::vector<SDL_Rect>& Rects() const { return arRects; }
    int64_t Area() const;

private:
    std::vector<SDL_Rect> arRects;
};

} // namespace platform
