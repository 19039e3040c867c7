#include <gtest/gtest.h>

#include "game/preview/LevelScroll.h"

namespace {

TEST(LevelScrollTest, PutsTheLevelsRowAtTheTopWithinTheListsEnds) {
    constexpr float ROW = 154.5f;
    constexpr float LAST = ROW * 20 - 420.0f; // twenty rows in a view 420 high
    struct Case {
        int lv;
        float distance;
    };
    const Case cases[] = {
        {0, 0.0f},     // the starting equipment has no row: the list's top
        {1, 0.0f},     // level 1 is the first row
        {2, ROW},      // one row down
        {10, ROW * 9}, // still inside the list
        {19, LAST},    // would pass the end: held there
        {20, LAST},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(LevelScroll::Distance(ROW, c.lv, 0.0f, LAST), c.distance) << "level " << c.lv;
    }
    // Bounds other than zero shift the start and hold the end the same way.
    EXPECT_FLOAT_EQ(LevelScroll::Distance(ROW, 1, -1541.2f, 1008.232f), -1541.2f);
    EXPECT_FLOAT_EQ(LevelScroll::Distance(ROW, 35, -1541.2f, 1008.232f), 1008.232f);
}

} // namespace
