#include "platform/sdl/TextLayout.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Every character (not byte) is size/2 pixels wide; ascent is the size, lines are size + 4.
class FakeMeasurer : public TextMeasurer {
public:
    int Width(const std::string& utf8, int size) override {
        int chars = 0;
        for (unsigned char c : utf8) {
            chars += (c & 0xC0) != 0x80;
        }
        return chars * size / 2;
    }
    int Ascent(int size) override { return size; }
    int LineHeight(int size) override { return size + 4; }
};

const Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

std::vector<std::string> Texts(const TextLayout::Result& r) {
    std::vector<std::string> out;
    for (const PlacedRun& p : r.runs) {
        out.push_back(p.run.text);
    }
    return out;
}

TextLayout::Result Arrange(const std::string& markup, int w, int h, Text::HAlign ha = Text::HAlign::Left,
                           Text::VAlign va = Text::VAlign::Top, bool wrap = true) {
    FakeMeasurer m;
    return TextLayout::Arrange(RichText::Parse(markup, WHITE, 20), w, h, ha, va, wrap, 20, m);
}

} // namespace

TEST(TextLayoutTest, WrapsAtWordsAndSplitsWordsWiderThanTheBox) {
    // 10 px per character, box of 100 px: ten characters a line.
    auto r = Arrange("drill deeper into the crust", 100, 200);
    EXPECT_EQ(Texts(r), (std::vector<std::string>{"drill", "deeper", "into the", "crust"}));
    EXPECT_EQ(r.runs[1].y, 24);
    EXPECT_EQ(r.height, 4 * 24);

    r = Arrange("abcdefghijklmnopqrstuvwxyz", 100, 200);
    EXPECT_EQ(Texts(r), (std::vector<std::string>{"abcdefghij", "klmnopqrst", "uvwxyz"}));

    // Korean syllables are three bytes each and are never cut in the middle.
    r = Arrange("가나다라마바사아자차카타파하", 100, 200);
    EXPECT_EQ(Texts(r), (std::vector<std::string>{"가나다라마바사아자차", "카타파하"}));

    // Without wrapping only explicit breaks start a line.
    r = Arrange("drill deeper into the crust\nnow", 100, 200, Text::HAlign::Left, Text::VAlign::Top, false);
    EXPECT_EQ(Texts(r), (std::vector<std::string>{"drill deeper into the crust", "now"}));
    EXPECT_EQ(r.width, 270);
}

TEST(TextLayoutTest, AlignsLinesInTheBox) {
    auto r = Arrange("ab\nabcd", 100, 100, Text::HAlign::Right, Text::VAlign::Bottom);
    ASSERT_EQ(r.runs.size(), 2u);
    EXPECT_EQ(r.runs[0].x, 80);
    EXPECT_EQ(r.runs[1].x, 60);
    EXPECT_EQ(r.runs[1].y + 24, 100);

    r = Arrange("ab", 100, 100, Text::HAlign::Center, Text::VAlign::Middle);
    EXPECT_EQ(r.runs[0].x, 40);
    EXPECT_EQ(r.runs[0].y, 38);

    // The space a wrap leaves at the end of a line does not shift right-aligned text.
    r = Arrange("abcdef ghij", 100, 100, Text::HAlign::Right);
    EXPECT_EQ(Texts(r), (std::vector<std::string>{"abcdef", "ghij"}));
    EXPECT_EQ(r.runs[0].x, 40);
}

TEST(TextLayoutTest, MixedSizesShareABaselineAndEmptyLinesKeepTheirHeight) {
    auto r = Arrange("a<size=40>B</size>c\n\nd", 400, 400);
    ASSERT_EQ(r.runs.size(), 4u);
    EXPECT_EQ(r.runs[0].y, 20); // ascent 40 of the big glyph minus its own 20
    EXPECT_EQ(r.runs[1].y, 0);
    EXPECT_EQ(r.runs[1].x, 10);
    EXPECT_EQ(r.runs[2].x, 30);
    EXPECT_EQ(r.runs[3].y, 44 + 24); // first line is 44 high, the empty one 24
}
