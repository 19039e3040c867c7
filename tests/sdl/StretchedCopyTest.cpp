#include "SoftwareCanvas.h"

#include "platform/sdl/StretchedCopy.h"
#include "platform/sdl/WindowBlender.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

using namespace platform;

// A stretched copy blended over a window-like surface comes out pixel for pixel as SDL's
// software renderer draws the picture stretched with smooth scaling: shrunk and grown, by a
// fraction of a pixel and by many, at fractional positions; asked again at a new size, the copy
// is stretched anew.
TEST(StretchedCopyTest, StretchesPicturesAsSdlStretchesThem) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Tall enough for the tallest copy (68 pixels grown 1.9 times and by a tenth more, from row 21).
    constexpr int W = 160;
    constexpr int H = 180;
    SoftwareCanvas canvas(W, H, 4242);
    ASSERT_TRUE(canvas.IsOpen());
    auto next = [&canvas] { return canvas.Next(); };
    for (const int size : {68, 31}) {
        std::vector<uint32_t> pixels(static_cast<size_t>(size) * size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const uint32_t r = next();
                const bool isEdge = x < 2 || y < 2 || x >= size - 2 || y >= size - 2;
                const uint32_t alpha = isEdge ? 0 : ((r >> 8) & 1 ? 255 : (r >> 16) & 0xFF);
                pixels[static_cast<size_t>(y) * size + x] = (alpha << 24) | (next() & 0xFFFFFF);
            }
        }
        SDL_Texture* texture = canvas.Upload(pixels, size);
        ASSERT_NE(texture, nullptr);
        StretchedCopy copy;
        for (const float scale : {0.957f, 0.96f, 0.5f, 1.03f, 1.9f, 0.999f}) {
            for (int k = 0; k < 4; ++k) {
                const SDL_FRect dst{20.0f + k * 0.37f, 21.9f - k * 0.29f, size * scale + k * 0.11f,
                                    size * scale * (k == 3 ? 1.1f : 1.0f)};
                const int w = static_cast<int>(dst.w);
                const int h = static_cast<int>(dst.h);
                if (w == size && h == size) {
                    continue; // not stretched at all
                }
                const std::vector<uint32_t> below = canvas.LayBelow();
                SDL_RenderCopyF(canvas.Renderer(), texture, nullptr, &dst);
                SDL_RenderFlush(canvas.Renderer());
                ASSERT_TRUE(copy.Stretch(pixels, size, w, h));
                ASSERT_EQ(copy.Width(), w);
                ASSERT_EQ(copy.Pixels().size(), static_cast<size_t>(w) * h);
                std::vector<uint32_t> want = below;
                for (int y = 0; y < h; ++y) {
                    for (int x = 0; x < w; ++x) {
                        uint32_t& p = want[static_cast<size_t>(static_cast<int>(dst.y) + y) * W +
                                           static_cast<int>(dst.x) + x];
                        p = WindowBlender::BlendPixel(copy.Pixels()[static_cast<size_t>(y) * w + x], p);
                    }
                }
                const uint32_t* drawn = canvas.Drawn();
                int differing = 0;
                int changed = 0;
                for (size_t i = 0; i < want.size(); ++i) {
                    differing += (drawn[i] & 0xFFFFFFu) != (want[i] & 0xFFFFFFu);
                    changed += (drawn[i] & 0xFFFFFFu) != (below[i] & 0xFFFFFFu);
                }
                ASSERT_EQ(differing, 0) << "size " << size << " to " << dst.w << " x " << dst.h << " at "
                                        << dst.x << ", " << dst.y;
                ASSERT_GT(changed, (w - 4) * (h - 4) / 2) << "the picture was drawn";
            }
        }
    }
    StretchedCopy copy;
    EXPECT_FALSE(copy.Stretch({}, 0, 10, 10));
}
