#include "WindowFixture.h"

#include "platform/sdl/FontLocator.h"
#include "platform/sdl/FontSet.h"

using namespace platform;

namespace {

class FontSetTest : public WindowFixture {};

// The label font lacks "►": the comparison line draws it with the symbol font, the words
// around it with the label font, and measures the whole at its drawn width.
TEST_F(FontSetTest, CharactersTheLabelFontLacksComeFromTheSymbolFont) {
    const FontLocator::Result found =
        FontLocator::Find(FontLocator::PREFERRED_FAMILY, "sans-serif", FontLocator::SYMBOL_FAMILY);
    if (found.symbolPath.empty() || found.path.empty()) {
        GTEST_SKIP() << "no symbol font installed";
    }
    FontSet fonts(found.path);
    TTF_Font* main = fonts.Get(20);
    ASSERT_NE(main, nullptr);
    if (TTF_GlyphIsProvided32(main, 0x25BA)) {
        GTEST_SKIP() << "the label font has the glyph itself";
    }
    const std::string line = "Drill 5 \u25BA12 드릴";
    ASSERT_EQ(fonts.Segments(line, 20).size(), 1u); // no fallback yet: one font draws all

    fonts.SetGlyphFallback(found.symbolPath);
    const std::vector<FontSet::Segment> segments = fonts.Segments(line, 20);
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments[0].text, "Drill 5 ");
    EXPECT_EQ(segments[0].font, main);
    EXPECT_EQ(segments[1].text, "\u25BA");
    EXPECT_NE(segments[1].font, main);
    EXPECT_EQ(segments[2].text, "12 드릴");
    EXPECT_EQ(segments[2].font, main);
    int w0 = 0, w1 = 0, w2 = 0;
    TTF_SizeUTF8(main, segments[0].text.c_str(), &w0, nullptr);
    TTF_SizeUTF8(segments[1].font, segments[1].text.c_str(), &w1, nullptr);
    TTF_SizeUTF8(main, segments[2].text.c_str(), &w2, nullptr);
    EXPECT_EQ(fonts.Width(line, 20), w0 + w1 + w2);
    // A stray byte is a character of its own, drawn by the label font.
    EXPECT_EQ(fonts
                  .Segments("a\xFF"
                            "b",
                            20)
                  .size(),
              1u);
}

} // namespace
