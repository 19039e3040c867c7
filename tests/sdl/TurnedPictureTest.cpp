/*
 * Draws every random picture twice over the same random background, once with SDL_RenderCopyExF
 * into a surface the test can read, once by turning it with Turn and blending its pixels into a
 * copy of that background. The two images must then agree in the colour of each pixel. One
 * TurnedPicture serves all sizes and angles, so anything left from an earlier turn would show as a
 * difference.
 */
#include "platform/sdl/TurnedPicture.h"
#include "platform/sdl/WindowBlender.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

using namespace platform;

// Turned and blended over a window-like surface, a picture comes out pixel for pixel as SDL's
// software renderer draws it turned with smooth scaling: pictures of even and odd sizes, at many
// angles (the quarter turns among them) and at fractional positions.
TEST(TurnedPictureTest, TurnsPicturesAsSdlTurnsThem) {
    // SDL reads this hint when a texture is created, so it has to be set before the loop uploads
    // the pictures.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    constexpr int W = 160;
    constexpr int H = 160;
    SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(window, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(window);
    ASSERT_NE(renderer, nullptr);
    TurnedPicture turned;
    uint32_t seed = 12345;
    // The fixed seed makes each run see the same pixels; one more call anywhere changes all that
    // follow.
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed;
    };
    int compared = 0;
    for (const int size : {60, 47, 16}) {
        // Clear edges, a middle of opaque and translucent pixels of every colour.
        std::vector<uint32_t> pixels(static_cast<size_t>(size) * size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const uint32_t r = next();
                const bool isEdge = x < 3 || y < 3 || x >= size - 3 || y >= size - 3;
                const uint32_t alpha = isEdge ? 0 : ((r >> 8) & 1 ? 255 : (r >> 16) & 0xFF);
                pixels[static_cast<size_t>(y) * size + x] = (alpha << 24) | (next() & 0xFFFFFF);
            }
        }
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(picture, nullptr);
        for (int y = 0; y < size; ++y) {
            // Copied row by row, since the surface's pitch may be larger than the row's bytes.
            std::memcpy(static_cast<uint8_t*>(picture->pixels) + y * picture->pitch,
                        pixels.data() + static_cast<size_t>(y) * size, static_cast<size_t>(size) * 4);
        }
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
        SDL_FreeSurface(picture);
        ASSERT_NE(texture, nullptr);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        for (int k = 0; k < 400; ++k) {
            const double golden = k * 0.61803398875;
            // The first nine turns step by 45 degrees from -180 to 180. The rest scatter over -360
            // to 360: for k = 9 the fraction of 5.5623 is 0.5623, which gives about 44.9 degrees.
            const double angle = k < 9 ? k * 45.0 - 180.0 : 720.0 * (golden - std::floor(golden)) - 360.0;
            const SDL_FRect dst{40.0f + (k % 7) * 0.137f, 41.5f + (k % 5) * 0.21f, static_cast<float>(size),
                                static_cast<float>(size)};
            std::vector<uint32_t> below(static_cast<size_t>(W) * H);
            for (uint32_t& p : below) {
                p = 0xFF000000u | (next() & 0xFFFFFF);
            }
            std::memcpy(window->pixels, below.data(), below.size() * 4);
            SDL_RenderCopyExF(renderer, texture, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
            // The renderer queues its commands; without the flush the surface could still hold the
            // bare background.
            SDL_RenderFlush(renderer);
            ASSERT_TRUE(turned.Turn(pixels, size, size, dst, angle));
            const SDL_Point at = turned.At();
            const int tw = turned.Width();
            // The height follows from the pixel count, as the turned pixels lie in rows of
            // Width().
            const int th = static_cast<int>(turned.Pixels().size()) / tw;
            std::vector<uint32_t> want = below;
            for (int y = 0; y < th; ++y) {
                for (int x = 0; x < tw; ++x) {
                    const int cx = at.x + x;
                    const int cy = at.y + y;
                    if (cx >= 0 && cy >= 0 && cx < W && cy < H) {
                        uint32_t& p = want[static_cast<size_t>(cy) * W + cx];
                        p = WindowBlender::BlendPixel(turned.Pixels()[static_cast<size_t>(y) * tw + x], p);
                    }
                }
            }
            const auto* drawn = static_cast<const uint32_t*>(window->pixels);
            int differing = 0;
            int changed = 0;
            for (size_t i = 0; i < want.size(); ++i) {
                // The surface's top byte carries no alpha, so just the three colour bytes count.
                differing += (drawn[i] & 0xFFFFFFu) != (want[i] & 0xFFFFFFu);
                changed += (drawn[i] & 0xFFFFFFu) != (below[i] & 0xFFFFFFu);
            }
            ASSERT_EQ(differing, 0) << "size " << size << " angle " << angle << " at " << dst.x << ", "
                                    << dst.y;
            // Guards against both sides drawing nothing: at size 60 more than 54 * 54 / 2 = 1458
            // pixels must change.
            ASSERT_GT(changed, (size - 6) * (size - 6) / 2) << "the picture was drawn";
            ++compared;
        }
        SDL_DestroyTexture(texture);
    }
    EXPECT_EQ(compared, 1200);
    // A picture SDL would stretch before turning it is left to SDL.
    std::vector<uint32_t> small(16 * 16, 0xFF00FF00u);
    // A width just 0.01 short of the picture's already counts as stretched.
    EXPECT_FALSE(turned.Turn(small, 16, 16, {10.0f, 10.0f, 15.99f, 16.0f}, 30.0));
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(window);
}
