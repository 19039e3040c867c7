/*
 * Checks how CoverSet cuts a rectangle down to the parts its covers leave visible. Each case adds
 * its covers in order, asks for the visible parts of one 100x100 rectangle, and compares their
 * number and total area. Pieces that lie inside, never overlap and add up to the expected area
 * leave no room for a gap or a double count.
 */
#include "platform/sdl/CoverSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::CoverSet;

namespace {

int Area(const SDL_Rect& r) {
    return CoverSet::IsEmpty(r) ? 0 : r.w * r.h;
}

} // namespace

TEST(CoverSetTest, LeavesTheUncoveredPartsOfARectangle) {
    const SDL_Rect sky{0, 0, 100, 100};
    struct Case {
        std::string name;
        std::vector<SDL_Rect> covers;
        // False when no cover touches the rectangle. A rectangle covered completely is still cut,
        // into no parts.
        bool isCut;
        int parts;
        int visibleArea;
    };
    // In the last case the big cover spans rows -1 to 78, so rows 79 to 99 remain: 21 * 100 in one
    // piece.
    for (const Case& c : std::vector<Case>{
             {"no cover", {}, false, 0, 0},
             {"a cover beside it", {{100, 0, 50, 100}}, false, 0, 0},
             {"a band across the bottom", {{-10, 60, 200, 60}}, true, 1, 100 * 60},
             {"a cover over all of it", {{-1, -1, 102, 102}}, true, 0, 0},
             {"a hole in the middle", {{40, 40, 20, 20}}, true, 4, 100 * 100 - 400},
             // A second hole would need more pieces than allowed: it is left out.
             {"two holes", {{40, 40, 20, 20}, {10, 10, 5, 5}}, true, 4, 100 * 100 - 400},
             {"two bands", {{0, 0, 100, 30}, {0, 70, 100, 30}}, true, 1, 100 * 40},
             // The big cover cuts first, though small ones came before it and use up the pieces.
             {"small holes, then a big cover",
              {{40, 40, 20, 20}, {10, 10, 5, 5}, {-1, -1, 102, 80}},
              true,
              1,
              100 * 21},
         }) {
        CoverSet covers;
        for (const SDL_Rect& cover : c.covers) {
            covers.Add(cover);
        }
        // A dummy entry shows whether the list was touched: it must remain when nothing is cut and
        // be replaced otherwise.
        std::vector<SDL_Rect> parts{{7, 7, 7, 7}};
        ASSERT_EQ(covers.Visible(sky, parts), c.isCut) << c.name;
        if (!c.isCut) {
            EXPECT_EQ(parts.size(), 1u) << c.name << ": left alone";
            continue;
        }
        ASSERT_EQ(parts.size(), static_cast<size_t>(c.parts)) << c.name;
        int area = 0;
        for (size_t i = 0; i < parts.size(); ++i) {
            area += Area(parts[i]);
            EXPECT_EQ(Area(CoverSet::Intersect(parts[i], sky)), Area(parts[i])) << c.name << ": inside";
            for (size_t j = i + 1; j < parts.size(); ++j) {
                EXPECT_EQ(Area(CoverSet::Intersect(parts[i], parts[j])), 0) << c.name << ": no overlap";
            }
        }
        EXPECT_EQ(area, c.visibleArea) << c.name;
    }
}
