/*
 * Covers two random sources with the same range calls: one computes a repeatable sequence from a
 * seed, the other hands out a prepared list so that a test can decide each draw. Integer ranges
 * leave out their upper bound, float ranges may include it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "platform/core/ScriptedRandom.h"
#include "platform/core/SeededRandom.h"

using platform::ScriptedRandom;
using platform::SeededRandom;

TEST(SeededRandomTest, TheSameSeedGivesTheSameSequence) {
    SeededRandom a(42), b(42), c(43);
    std::vector<int> sa, sb, sc;
    for (int i = 0; i < 50; ++i) {
        sa.push_back(a.RangeInt(0, 1000));
        sb.push_back(b.RangeInt(0, 1000));
        sc.push_back(c.RangeInt(0, 1000));
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
}

TEST(SeededRandomTest, IntegerRangesExcludeTheirTopAndReachEveryOtherValue) {
    SeededRandom random(7);
    std::set<int> seen;
    // With 20000 draws each of the 100 values is expected about 200 times, and the fixed seed
    // makes the result the same on every run.
    for (int i = 0; i < 20000; ++i) {
        const int v = random.RangeInt(0, 100);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 100);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 100u);
    // An empty or reversed range yields its lower bound.
    EXPECT_EQ(random.RangeInt(5, 5), 5);
    EXPECT_EQ(random.RangeInt(5, 2), 5);
    for (int i = 0; i < 100; ++i) {
        // The width of this range does not fit in an int, so subtracting the bounds as ints would
        // overflow.
        const int wide = random.RangeInt(INT_MIN, INT_MAX);
        EXPECT_LT(wide, INT_MAX);
    }
}

TEST(SeededRandomTest, FloatRangesStayInsideBothEnds) {
    SeededRandom random(9);
    float lo = 10.0f, hi = -10.0f;
    for (int i = 0; i < 20000; ++i) {
        const float v = random.RangeFloat(-2.57f, 1.26f);
        ASSERT_GE(v, -2.57f);
        ASSERT_LE(v, 1.26f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, -2.5f);
    EXPECT_GT(hi, 1.2f);
}

TEST(ScriptedRandomTest, HandsOutItsValuesClampedIntoTheAskedRange) {
    // Values are used in order whichever type is asked for. 150 becomes 99, the largest value
    // below the excluded 100, and -3 rises to the lower bound 1.
    ScriptedRandom random{59, 60.0, 150, -3, 0.5};
    EXPECT_EQ(random.RangeInt(0, 100), 59);
    EXPECT_EQ(random.RangeInt(0, 100), 60);
    EXPECT_EQ(random.RangeInt(0, 100), 99);
    EXPECT_EQ(random.RangeInt(1, 6), 1);
    EXPECT_FLOAT_EQ(random.RangeFloat(-2.57f, 1.26f), 0.5f);
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_EQ(random.UnscriptedDraws(), 0u);

    // Once the list is empty, each draw returns the lower bound and is counted, so a test can
    // notice draws it did not plan.
    EXPECT_EQ(random.RangeInt(3, 10), 3);
    EXPECT_FLOAT_EQ(random.RangeFloat(1.0f, 2.0f), 1.0f);
    EXPECT_EQ(random.UnscriptedDraws(), 2u);
}
