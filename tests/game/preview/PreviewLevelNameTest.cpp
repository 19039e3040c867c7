/*
 * Feeds row names to the parser and checks that each gives a page index and a level, or nothing
 * when either part is missing, malformed or out of range.
 */
#include <gtest/gtest.h>

#include "game/preview/PreviewLevelName.h"

namespace {

TEST(PreviewLevelNameTest, ReadsThePageAndTheLevelWithinTheLine) {
    struct Case {
        const char* name;
        int kind;
        int lv;
    };
    const Case cases[] = {
        {"upgradeDrill_5", 0, 5},     {"upgradePower_0", 1, 0}, {"upgradeEngine_20", 2, 20},
        {"upgradeFactory_35", 3, 35}, {"upgradeCargo_7", 4, 7},
    };
    for (const Case& c : cases) {
        const auto request = PreviewLevelName::Parse(c.name);
        ASSERT_TRUE(request) << c.name;
        EXPECT_EQ(request->kind, c.kind) << c.name;
        EXPECT_EQ(request->lv, c.lv) << c.name;
    }
}

TEST(PreviewLevelNameTest, IgnoresNamesThatAskForNoLevelOfALine) {
    // The highest level depends on the line: drill 21 is refused although factory 35 passes above.
    // The twenty-digit number does not fit an int and must be refused, not wrapped.
    for (const char* name : {"upgradeDrill", "upgradeDrill_", "upgradeDrill_x", "upgradeDrill_5x",
                             "upgradeDrill_-1", "upgradeDrill_21", "upgradeCargo_36", "upgrade_3", "_3",
                             "upgradeDrill_99999999999999999999", "upgradeDrill_ 5", ""}) {
        EXPECT_FALSE(PreviewLevelName::Parse(name)) << name;
    }
}

} // namespace
