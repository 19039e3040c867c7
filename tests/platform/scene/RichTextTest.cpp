/*
 * Checks how marked-up text is split into lines of styled runs. Parse starts from a base colour
 * and size and lets tags change them, and PlainText keeps just the characters that will be shown.
 * Whole lines are compared, so a run split or merged differently fails as well.
 */
#include <gtest/gtest.h>

#include "platform/scene/RichText.h"

using namespace platform;

namespace {
const Color WHITE{1, 1, 1, 1};
const Color YELLOW = Color::FromRgba(0xFFFF00FF);
} // namespace

TEST(RichTextTest, ColourAndSizeTagsSplitTheTextIntoRuns) {
    const auto lines = RichText::Parse("Gold <color=#FFFF00FF>1.5K</color> <size=18>each</size>", WHITE, 24);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0],
              (TextLine{{"Gold ", WHITE, 24}, {"1.5K", YELLOW, 24}, {" ", WHITE, 24}, {"each", WHITE, 18}}));
}

TEST(RichTextTest, TagsNestAndLineBreaksKeepTheOpenStyle) {
    // The line break falls inside both tags, so c opens the second line still red at 30, and
    // closing the size tag takes d back to 20.
    const auto lines = RichText::Parse("<color=#FF0000>a<size=30>b\nc</size>d</color>", WHITE, 20);
    // Six hex digits in a tag mean full opacity, hence the FF at the end here.
    const Color red = Color::FromRgba(0xFF0000FF);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (TextLine{{"a", red, 20}, {"b", red, 30}}));
    EXPECT_EQ(lines[1], (TextLine{{"c", red, 30}, {"d", red, 20}}));
}

TEST(RichTextTest, MalformedMarkupIsShownAsWrittenAndStrayClosingTagsAreDropped) {
    const struct {
        const char* text;
        const char* plain;
    } cases[] = {
        {"a < b", "a < b"},
        {"<color=red>x</color>", "<color=red>x"},
        {"<color=#12345>x", "<color=#12345>x"},
        {"<size=0>x", "<size=0>x"},
        {"<size=9999>x", "<size=9999>x"},
        {"<size=>x", "<size=>x"},
        {"<b>bold</b>", "<b>bold</b>"},
        {"</color>plain</size>", "plain"},
        {"<color=#FFFFFFFF>open to the end", "open to the end"},
        {"line1\r\nline2\n", "line1\nline2\n"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RichText::PlainText(c.text), c.plain) << c.text;
    }
    EXPECT_EQ(RichText::Parse("", WHITE, 10).size(), 1u);
}
