/*
 * Keeps the held rectangles free of overlap while areas are added, and lowers their number on
 * request. Add absorbs the rectangles a new area overlaps or nearly meets before storing the
 * result, and Reduce sends each merged pair back through Add so that the same rule holds. The
 * count is not limited until Reduce is called.
 */
#include "platform/sdl/DamageSet.h"

#include "platform/sdl/CoverSet.h"

#include <algorithm>
#include <limits>

namespace platform {

namespace {

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::min(a.x, b.x);
    const int y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

int64_t AreaOf(const SDL_Rect& r) {
    return CoverSet::IsEmpty(r) ? 0 : static_cast<int64_t>(r.w) * r.h;
}

bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return !CoverSet::IsEmpty(CoverSet::Intersect(a, b));
}

bool IsNear(const SDL_Rect& a, const SDL_Rect& b) {
    const int gap = DamageSet::MERGE_GAP;
    return Overlap({a.x - gap, a.y - gap, a.w + 2 * gap, a.h + 2 * gap}, b);
}

} // namespace

void DamageSet::Add(const SDL_Rect& area) {
    if (CoverSet::IsEmpty(area) || Holds(area)) {
        return; // most changes lie inside an area already held
    }
    // A grown rectangle may reach others that the area did not: look again until none is met.
    SDL_Rect grown = area;
    for (auto it = arRects.begin(); it != arRects.end();) {
        // Near areas merge only when that adds little: a thin strip beside a big area stays apart.
        const int64_t growth = AreaOf(Union(*it, grown)) - AreaOf(*it) - AreaOf(grown);
        // An overlap always merges, whatever it adds; a near miss only when the added area is at
        // most a quarter of the two together. Two 10x10 squares side by side 5 apart add 50 to 200
        // and merge; 10 apart they add 100 and stay separate.
        if (Overlap(*it, grown) || (IsNear(*it, grown) && growth * 4 <= AreaOf(*it) + AreaOf(grown))) {
            grown = Union(grown, *it);
            arRects.erase(it);
            it = arRects.begin();
        } else {
            ++it;
        }
    }
    arRects.push_back(grown);
}

void DamageSet::Reduce() {
    while (arRects.size() > MAX_RECTS) {
        size_t bestA = 0;
        size_t bestB = 1;
        int64_t bestGrowth = std::numeric_limits<int64_t>::max();
        for (size_t a = 0; a < arRects.size(); ++a) {
            for (size_t b = a + 1; b < arRects.size(); ++b) {
                const int64_t growth =
                    AreaOf(Union(arRects[a], arRects[b])) - AreaOf(arRects[a]) - AreaOf(arRects[b]);
                if (growth < bestGrowth) {
                    bestGrowth = growth;
                    bestA = a;
                    bestB = b;
                }
            }
        }
        const SDL_Rect merged = Union(arRects[bestA], arRects[bestB]);
        // bestB is always the larger index, so erasing it first leaves bestA pointing at the right
        // rectangle.
        arRects.erase(arRects.begin() + static_cast<std::ptrdiff_t>(bestB));
        arRects.erase(arRects.begin() + static_cast<std::ptrdiff_t>(bestA));
        // The merged rectangle may now reach others, which Add absorbs. Two go out and at most one
        // comes in, so the loop ends.
        Add(merged);
    }
}

bool DamageSet::Meets(const SDL_Rect& area) const {
    return std::any_of(arRects.begin(), arRects.end(),
                       [&area](const SDL_Rect& r) { return Overlap(r, area); });
}

bool DamageSet::Holds(const SDL_Rect& area) const {
    return std::any_of(arRects.begin(), arRects.end(), [&area](const SDL_Rect& r) {
        return area.x >= r.x && area.y >= r.y && area.x + area.w <= r.x + r.w && area.y + area.h <= r.y + r.h;
    });
}

int64_t DamageSet::Area() const {
    // With no overlaps, the plain sum counts no pixel twice.
    int64_t total = 0;
    for (const SDL_Rect& r : arRects) {
        total += AreaOf(r);
    }
    return total;
}

} // namespace platform
