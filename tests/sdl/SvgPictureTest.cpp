#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/SvgPicture.h"

using platform::SvgPicture;

namespace {

// A red square on the left half, the right half clear.
const std::string HALF_RED =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">
<rect x="0" y="0" width="10" height="10" fill="#ff0000"/></svg>)";

uint32_t PixelAt(SDL_Surface* s, int x, int y) {
    return static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
}

} // namespace

// The picture fills the size asked for, even where its proportions differ, in straight ARGB.
TEST(SvgPictureTest, RendersStretchedToTheAskedSize) {
    SDL_Surface* s = SvgPicture::Render(HALF_RED, 64, 48);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 64);
    EXPECT_EQ(s->h, 48);
    EXPECT_EQ(s->format->format, SDL_PIXELFORMAT_ARGB8888);
    SDL_LockSurface(s);
    EXPECT_EQ(PixelAt(s, 8, 40), 0xFFFF0000u);
    EXPECT_EQ(PixelAt(s, 56, 8) >> 24, 0u);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
}

// Sizes beyond the bound are clamped, never allocated as asked.
TEST(SvgPictureTest, NeverRendersLargerThanTheBound) {
    SDL_Surface* s = SvgPicture::Render(HALF_RED, 1 << 20, 10);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, SvgPicture::MAX_SIDE);
    EXPECT_EQ(s->h, 10);
    SDL_FreeSurface(s);
    EXPECT_EQ(SvgPicture::Render(HALF_RED, 0, 10), nullptr);
}

// What cannot be a picture of the game is refused with a reason.
TEST(SvgPictureTest, RefusesSourcesItCannotDraw) {
    struct Case {
        const char* name;
        std::string source;
    };
    const Case cases[] = {
        {"empty", ""},
        {"not an svg", "hello, world"},
        {"nothing to size it by", "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>"},
        {"too large",
         "<svg " + std::string(SvgPicture::MAX_SOURCE_BYTES, ' ') + "width=\"4\" height=\"4\"></svg>"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(SvgPicture::IsReadable(c.source, why)) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
        EXPECT_EQ(SvgPicture::Render(c.source, 16, 16), nullptr) << c.name;
    }
    std::string why;
    EXPECT_TRUE(SvgPicture::IsReadable(HALF_RED, why)) << why;
}
