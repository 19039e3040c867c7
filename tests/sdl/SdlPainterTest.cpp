/*
 * Checks that the painter's direct filling of axis-aligned rectangles gives exactly the pixels
 * that drawing them as two triangles gives. Each case is painted twice into a small off-screen
 * surface, once by the normal painter and once by a subclass that refuses the direct fill, and the
 * two results are compared pixel by pixel. No window is needed, since SDL's software renderer
 * draws straight into the surface.
 */
#include "platform/sdl/SdlPainter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

using namespace platform;

namespace {

// Draws every rectangle as two triangles, as the painter did before it filled them itself.
class TrianglePainter : public SdlPainter {
public:
    using SdlPainter::SdlPainter;

protected:
    // Returning false tells the base painter that nothing was filled, so it goes on to draw the
    // triangles.
    bool FillScreenGradient(float, float, float, float, const Color&, const Color&, bool) override {
        return false;
    }
};

// Draws into a fresh transparent surface as the sprite cache does, and returns its pixels.
std::vector<uint32_t> Paint(const std::function<void(Painter&)>& draw, bool isThroughTriangles) {
    constexpr int SIZE = 64;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, SIZE, SIZE, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, 0);
    SDL_Renderer* soft = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawBlendMode(soft, SDL_BLENDMODE_BLEND);
    // Each painter lives only inside its branch, so it is gone before the renderer it uses is
    // destroyed.
    if (isThroughTriangles) {
        TrianglePainter painter(soft);
        draw(painter);
    } else {
        SdlPainter painter(soft);
        draw(painter);
    }
    // SDL queues draw commands, so the surface may lack the last of them until this flush.
    SDL_RenderFlush(soft);
    SDL_DestroyRenderer(soft);
    std::vector<uint32_t> pixels(SIZE * SIZE);
    for (int y = 0; y < SIZE; ++y) {
        // Rows are copied one at a time because the surface's pitch may be larger than the 64 * 4
        // = 256 bytes of a row's pixels.
        std::memcpy(&pixels[y * SIZE], static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, SIZE * 4);
    }
    SDL_FreeSurface(surface);
    return pixels;
}

} // namespace

TEST(SdlPainterTest, AlignedRectanglesGiveTheSamePixelsAsTheirTriangles) {
    const Color dark{0.05f, 0.1f, 0.3f, 1.0f};
    const Color light{0.9f, 0.7f, 0.2f, 1.0f};
    const std::vector<std::pair<const char*, std::function<void(Painter&)>>> cases = {
        {"vertical, whole pixels", [&](Painter& p) { p.FillLinearGradient(0, 0, 64, 64, dark, light); }},
        {"horizontal, part pixels",
         [&](Painter& p) { p.FillLinearGradient(3.7f, 5.2f, 40.6f, 20.5f, dark, light, false); }},
        {"translucent over another",
         [&](Painter& p) {
             p.FillLinearGradient(0, 0, 64, 64, dark, light);
             p.FillLinearGradient(10.5f, 2.5f, 30, 50, {1, 1, 1, 0.1f}, {1, 0, 0, 0.8f});
         }},
        {"translucent on nothing",
         [&](Painter& p) {
             p.FillRect(8.9f, 8.1f, 17.3f, 9.9f, {0.3f, 0.6f, 0.9f, 0.4f});
         }},
        {"scaled, mirrored and tinted",
         [&](Painter& p) {
             // With the scale acting first, x from 2 to 32 lands at 57 down to 12, still inside
             // the 64-pixel surface but with left and right swapped.
             p.SetTransform(
                 Painter::Transform::Translate(60, 2).Then(Painter::Transform::Scale(-1.5f, 2.25f)));
             p.SetTint({0.5f, 1.0f, 0.8f, 1.0f});
             p.FillLinearGradient(2, 1, 30, 20, dark, light, false);
             p.FillLinearGradient(4, 3, 10, 24, light, dark);
         }},
        {"a pixel wide, where the edges fall",
         [&](Painter& p) {
             // The edges fall at 5.2 and 6.3, so rounding either one differently would move, widen
             // or lose the whole column.
             p.FillRect(5.2f, 5.1f, 1.1f, 30, light);
             p.FillLinearGradient(20.9f, 5.1f, 1.2f, 30, light, dark);
             p.FillLinearGradient(30.2f, 5.6f, 20, 1.3f, light, dark, false);
         }},
        {"translucent tint",
         [&](Painter& p) {
             p.SetTint({1, 1, 1, 0.5f});
             p.FillLinearGradient(1, 1, 50, 50, dark, light);
         }},
    };
    for (const auto& [name, draw] : cases) {
        const std::vector<uint32_t> fast = Paint(draw, false);
        const std::vector<uint32_t> triangles = Paint(draw, true);
        // Not even a difference of one colour step is allowed, since pixels are compared as whole
        // 32-bit values.
        int differing = 0;
        for (size_t i = 0; i < fast.size(); ++i) {
            differing += fast[i] != triangles[i] ? 1 : 0;
        }
        EXPECT_EQ(differing, 0) << name;
        // Something was drawn, so the comparison says something.
        EXPECT_NE(std::count(fast.begin(), fast.end(), 0u), static_cast<long>(fast.size())) << name;
    }
}
