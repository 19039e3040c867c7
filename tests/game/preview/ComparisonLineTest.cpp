/*
 * Checks that writing a comparison replaces old text with a yellow name, the current value and a
 * green level value.
 */
#include <gtest/gtest.h>

#include "game/preview/ComparisonLine.h"

namespace {

TEST(ComparisonLineTest, NamesTheValueAndComparesNowWithTheLevel) {
    std::string line = "left over from before";
    ComparisonLine::Write(line, "Drill Power", "5", "12");
    EXPECT_EQ(line, "<color=#FFFF00FF>Drill Power</color> 5 <color=#75F84BFF>►12</color> ");
}

} // namespace
