/*
 * Checks that DamageSet reduces the areas added to it to a few rectangles to redraw. Each case
 * adds all its areas, calls Reduce once and then reads Rects, which must have the expected count,
 * still hold every non-empty area and not overlap one another.
 */
#include "platform/sdl/DamageSet.h"
#include "platform/sdl/CoverSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::CoverSet;
using platform::DamageSet;

TEST(DamageSetTest, KeepsFewRectanglesThatDoNotOverlapAndHoldEveryArea) {
    struct Case {
        std::string name;
        std::vector<SDL_Rect> areas;
        size_t rects;
    };
    std::vector<SDL_Rect> scatter;
    // Spreads 40 small dots over the canvas, to force merging down to exactly MAX_RECTS.
    for (int i = 0; i < 40; ++i) {
        scatter.push_back({(i * 97) % 1200, (i * 53) % 700, 10, 10});
    }
    // Joining the band, which ends at y 620, with the strip at 630 redraws 10 spare rows, 12800
    // pixels beside the band's 486400. From 700 it would be 80 rows, 102400 pixels, so the two
    // stay apart.
    for (const Case& c : std::vector<Case>{
             {"two apart", {{0, 0, 10, 10}, {500, 500, 10, 10}}, 2},
             {"two overlapping", {{0, 0, 10, 10}, {5, 5, 10, 10}}, 1},
             {"a chain that joins up", {{0, 0, 10, 10}, {30, 0, 10, 10}, {5, 0, 30, 10}}, 1},
             {"two close dots", {{0, 0, 10, 10}, {14, 0, 10, 10}}, 1},
             // Drawing a narrow gap again costs little beside the band; a wide one would cost much.
             {"a strip just below a band", {{0, 240, 1280, 380}, {0, 630, 1280, 2}}, 1},
             {"a strip well below a band", {{0, 240, 1280, 380}, {0, 700, 1280, 2}}, 2},
             {"a small area near a big one", {{0, 240, 1280, 380}, {600, 210, 10, 10}}, 2},
             {"an empty area", {{0, 0, 0, 10}}, 0},
             {"many scattered dots", scatter, DamageSet::MAX_RECTS},
         }) {
        DamageSet damage;
        for (const SDL_Rect& area : c.areas) {
            damage.Add(area);
        }
        damage.Reduce();
        EXPECT_EQ(damage.Rects().size(), c.rects) << c.name;
        for (const SDL_Rect& area : c.areas) {
            EXPECT_TRUE(CoverSet::IsEmpty(area) || damage.Holds(area)) << c.name;
        }
        const std::vector<SDL_Rect>& rects = damage.Rects();
        for (size_t a = 0; a < rects.size(); ++a) {
            for (size_t b = a + 1; b < rects.size(); ++b) {
                // An overlap would mean drawing the shared pixels twice.
                EXPECT_TRUE(CoverSet::IsEmpty(CoverSet::Intersect(rects[a], rects[b]))) << c.name;
            }
        }
    }
}
