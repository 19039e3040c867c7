#include "platform/sdl/CoverSet.h"

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {

// Appends the parts of `r` outside `cover`: bands above and below it, pieces left and right.
void Subtract(const SDL_Rect& r, const SDL_Rect& cover, std::vector<SDL_Rect>& out) {
    const SDL_Rect i = CoverSet::Intersect(r, cover);
    if (CoverSet::IsEmpty(i)) {
        out.push_back(r);
        return;
    }
    for (const SDL_Rect& piece :
         {SDL_Rect{r.x, r.y, r.w, i.y - r.y}, SDL_Rect{r.x, i.y + i.h, r.w, r.y + r.h - (i.y + i.h)},
          SDL_Rect{r.x, i.y, i.x - r.x, i.h}, SDL_Rect{i.x + i.w, i.y, r.x + r.w - (i.x + i.w), i.h}}) {
        if (!CoverSet::IsEmpty(piece)) {
            out.push_back(piece);
        }
    }
}

} // namespace

void CoverSet::Add(const SDL_Rect& cover) {
    if (IsEmpty(cover)) {
        return;
    }
    // Biggest first: a big cover (a popup) cuts into what lies below before small ones use up
    // the pieces an area may be drawn in.
    auto area = [](const SDL_Rect& r) { return static_cast<int64_t>(r.w) * r.h; };
    arCovers.insert(
        std::upper_bound(arCovers.begin(), arCovers.end(), cover,
                         [&area](const SDL_Rect& a, const SDL_Rect& b) { return area(a) > area(b); }),
        cover);
}

bool CoverSet::Visible(const SDL_Rect& area, std::vector<SDL_Rect>& parts) {
    bool isCut = false;
    arPieces.assign(1, area);
    for (const SDL_Rect& cover : arCovers) {
        if (std::none_of(arPieces.begin(), arPieces.end(),
                         [&cover](const SDL_Rect& p) { return !IsEmpty(Intersect(p, cover)); })) {
            continue;
        }
        arNext.clear();
        for (const SDL_Rect& piece : arPieces) {
            Subtract(piece, cover, arNext);
        }
        if (arNext.size() > MAX_PARTS) {
            continue; // drawn under this cover rather than in many pieces
        }
        arPieces.swap(arNext);
        isCut = true;
        if (arPieces.empty()) {
            break; // wholly hidden
        }
    }
    if (isCut) {
        parts = arPieces;
    }
    return isCut;
}

} // namespace platform
