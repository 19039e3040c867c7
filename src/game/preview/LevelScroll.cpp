/*
 * Turns a level into a bounded scroll distance.
 */
#include "game/preview/LevelScroll.h"

namespace LevelScroll {

float Distance(float rowHeight, int lv, float first, float last) {
    // With rows of 100 and bounds 0 to 150, level 3 gives 200, held to 150; level 0 gives -100,
    // raised to 0.
    float y = rowHeight * static_cast<float>(lv - 1) + first;
    if (y < first) {
        y = first;
    }
    if (y > last) {
        y = last;
    }
    return y;
}

} // namespace LevelScroll
