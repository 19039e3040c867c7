/*
 * Checks the page arithmetic and the label numbers of the help pages as plain functions, without a
 * world.
 */
#include <gtest/gtest.h>

#include "game/shell/HelpPageTexts.h"

namespace {

TEST(HelpPageTextsTest, PagesWrapBothWaysAndNumberThemselvesOfNine) {
    EXPECT_EQ(HelpPageTexts::Left(0), 8);
    EXPECT_EQ(HelpPageTexts::Right(8), 0);
    EXPECT_EQ(HelpPageTexts::Left(5), 4);
    EXPECT_EQ(HelpPageTexts::Right(5), 6);
    EXPECT_EQ(HelpPageTexts::PageNumber(0), "-  1 / 9  -");
    EXPECT_EQ(HelpPageTexts::PageNumber(8), "-  9 / 9  -");
}

TEST(HelpPageTextsTest, EveryPageHasItsLabelTexts) {
    // The two iterators come from separate calls, so Labels must hand out the same lasting storage
    // each time.
    const std::vector<int> page3(HelpPageTexts::Labels(3).begin(), HelpPageTexts::Labels(3).end());
    EXPECT_EQ(page3, (std::vector<int>{1254, 1255, 87, 1256, 55, 1257}));
    ASSERT_EQ(HelpPageTexts::Labels(HelpPageTexts::PRICE_PAGE).size(), 1u);
    EXPECT_EQ(HelpPageTexts::Labels(HelpPageTexts::PRICE_PAGE)[0], 1263);
    // Pages run from 0 to 8; numbers on either side give an empty list.
    EXPECT_TRUE(HelpPageTexts::Labels(9).empty());
    EXPECT_TRUE(HelpPageTexts::Labels(-1).empty());
}

} // namespace
