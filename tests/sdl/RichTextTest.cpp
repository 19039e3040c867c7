#include "platform/sdl/RichText.h"

#include <gtest/gtest.h>

namespace {

const Rgba WHITE{255, 255, 255, 255};
const Rgba YELLOW{255, 255, 0, 255};
const Rgba RED_HALF{255, 0, 0, 128};

struct Case {
    const char* markup;
    std::vector<RichText::Line> expected;
};

} // namespace

TEST(RichTextTest, ParsesColourSizeAndLineBreaks) {
    const std::vector<Case> cases = {
        {"plain", {{{"plain", WHITE, 20}}}},
        {"", {{}}},
        {"Gold <color=#FFFF00FF>120</color> left",
         {{{"Gold ", WHITE, 20}, {"120", YELLOW, 20}, {" left", WHITE, 20}}}},
        {"<size=30>Big <color=#ff000080>red</color></size> small",
         {{{"Big ", WHITE, 30}, {"red", RED_HALF, 30}, {" small", WHITE, 20}}}},
        {"six <color=#FFFF00>digits</color>", {{{"six ", WHITE, 20}, {"digits", YELLOW, 20}}}},
        // A style carries across a line break.
        {"a<color=#FFFF00FF>b\nc</color>\n",
         {{{"a", WHITE, 20}, {"b", YELLOW, 20}}, {{"c", YELLOW, 20}}, {}}},
        // Tags that are not ours, bad values and a lone '<' stay as text.
        {"1 < 2 <b>x</b> <color=#GG0000FF>y <size=abc>",
         {{{"1 < 2 <b>x</b> <color=#GG0000FF>y <size=abc>", WHITE, 20}}}},
        // Unclosed tags run to the end; a stray closing tag changes nothing.
        {"</color><color=#FFFF00FF>open", {{{"open", YELLOW, 20}}}},
        // Absurd sizes are bounded so a bad text cannot ask for a giant font.
        {"<size=9999>x</size><size=0>y", {{{"x", WHITE, 200}, {"y", WHITE, 1}}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RichText::Parse(c.markup, WHITE, 20), c.expected) << c.markup;
    }
}
