/*
 * Holds WindowBlender's pixel arithmetic against SDL's own at three scales: single pixels blitted
 * between tiny surfaces, a whole scene shown in a real window, and a faded picture drawn by the
 * software renderer. Each check keeps the background from before the blend, computes the expected
 * colours from it and the source pixels, and compares without the alpha byte. The window test
 * takes its source pixels from the sprite cache, so it also ties the cached entries to what
 * reaches the screen.
 */
#include "SoftwareCanvas.h"
#include "WindowFixture.h"

#include "platform/scene/Image.h"
#include "platform/sdl/WindowBlender.h"

#include <vector>

using namespace platform;

// Surfaces of one pixel turn SDL_BlitSurface into a calculator for a single blend. BlendPixel is
// compared with a source that has its own alpha channel, FillPixel with a source that has none and
// takes its alpha from the surface's alpha mod.
TEST(WindowBlenderTest, PixelsBlendAsSdlBlendsPicturesWithAlphaAndWithAConstantAlpha) {
    SDL_Surface* withAlpha = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* withoutAlpha = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(withAlpha, nullptr);
    ASSERT_NE(withoutAlpha, nullptr);
    ASSERT_NE(target, nullptr);
    SDL_SetSurfaceBlendMode(withAlpha, SDL_BLENDMODE_BLEND);
    // A surface without an alpha channel starts with blending off, and the alpha mod would then
    // have no effect on the colour.
    SDL_SetSurfaceBlendMode(withoutAlpha, SDL_BLENDMODE_BLEND);
    auto sdlBlend = [&](SDL_Surface* source, uint32_t s, uint32_t below) {
        *static_cast<uint32_t*>(source->pixels) = s;
        *static_cast<uint32_t*>(target->pixels) = below;
        EXPECT_EQ(SDL_BlitSurface(source, nullptr, target, nullptr), 0);
        return *static_cast<uint32_t*>(target->pixels) & 0xFFFFFFu;
    };
    // Steps of 3 reach both ends, 0 and 255, through 86 alphas.
    for (uint32_t alpha = 0; alpha < 256; alpha += 3) {
        SDL_SetSurfaceAlphaMod(withoutAlpha, static_cast<Uint8>(alpha));
        for (const uint32_t colour : {0x000000u, 0xFFFFFFu, 0x1A7F03u, 0xC0FFEEu}) {
            for (const uint32_t below : {0xFF000000u, 0xFFFFFFFFu, 0xFF2050A0u, 0xFFFE0180u}) {
                const uint32_t s = (alpha << 24) | colour;
                EXPECT_EQ(WindowBlender::BlendPixel(s, below) & 0xFFFFFFu, sdlBlend(withAlpha, s, below))
                    << std::hex << s << " over " << below;
                EXPECT_EQ(WindowBlender::FillPixel(s, below) & 0xFFFFFFu,
                          sdlBlend(withoutAlpha, 0xFF000000u | colour, below))
                    << std::hex << s << " over " << below << " as a constant alpha";
            }
        }
    }
    SDL_FreeSurface(withAlpha);
    SDL_FreeSurface(withoutAlpha);
    SDL_FreeSurface(target);
}

// A suite of its own, because GoogleTest does not let TEST and TEST_F share a suite name and
// WindowBlenderTest is already used with TEST.
class WindowBlenderWindowTest : public WindowFixture {};

// Shows the scene first without its translucent pieces and then with them. The second frame is
// predicted from the first by blending the cached pixels over it in the order the objects are
// created: shade, ring, specks, bar.
TEST_F(WindowBlenderWindowTest, ShadesPicturesAndBarsBlendedIntoTheWindowLookAsSdlDrawsThem) {
    // Stripes below, and over part of them a shade: clear at the top, dark in the middle,
    // tinted at the bottom, one colour per row.
    front->Sprites().Register("test/stripes", [](Painter& p, float w, float h) {
        for (int i = 0; i < 16; ++i) {
            // Each stripe is 80 pixels wide and one more, so neighbours overlap without a gap.
            // Green is 0.5 in all of them, which the check for darkening at the end relies on.
            p.FillRect(w * i / 16.0f, -h, w / 16.0f + 1, 3 * h, {i % 2 * 1.0f, 0.5f, i % 3 / 2.0f, 1});
        }
    });
    front->Sprites().Register("test/shade", [](Painter& p, float w, float h) {
        p.FillLinearGradient(0, 0, w, h * 0.25f, {0, 0, 0, 0}, {0, 0, 0, 0.45f});
        p.FillLinearGradient(0, h * 0.25f, w, h * 0.75f, {0, 0, 0, 0.45f}, {0.2f, 0.4f, 0.9f, 0.9f});
    });
    Image* stripes = Box("stripes", 0, 0, 1280, 720)->AddComponent<Image>();
    stripes->sprite = "test/stripes";
    Image* shade = Box("shade", 100, 50, 1000, 600)->AddComponent<Image>();
    shade->sprite = "test/shade";
    // Partly hidden under an opaque panel, so the shade is drawn in clipped pieces.
    Box("panel", 500, 300, 200, 100)->AddComponent<Image>()->color = {1, 1, 1, 1};
    // A picture of many alphas, clear corners and an opaque middle over the shade.
    front->Sprites().Register("test/ring", [](Painter& p, float w, float h) {
        p.FillEllipse(w / 2, h / 2, w / 2, h / 2, {1, 0.8f, 0.1f, 0.6f});
        p.FillRadialGradient(w / 2, h / 2, w / 3, h / 3, {0.1f, 0.2f, 1, 1}, {0.1f, 0.9f, 0.3f, 0.2f});
        p.FillRect(w * 0.45f, h * 0.4f, w * 0.1f, h * 0.2f, {1, 1, 1, 1});
    });
    Image* ring = Box("ring", 150, 420, 200, 120)->AddComponent<Image>();
    ring->sprite = "test/ring";
    // A mostly clear picture, whose few runs are kept packed: opaque squares and soft dots.
    front->Sprites().Register("test/specks", [](Painter& p, float w, float h) {
        // Ten squares of 12 by 12 and ten dots of radius 6 cover roughly 2600 of the 40000 pixels.
        for (int i = 0; i < 10; ++i) {
            p.FillRect(w * i / 10.0f + 5, h * 0.2f, 12, 12, {0.9f, i / 10.0f, 0.4f, 1});
            p.FillEllipse(w * i / 10.0f + 25, h * 0.6f, 6, 6, {0.2f, 0.9f, i / 10.0f, 0.3f + i / 20.0f});
        }
    });
    Image* specks = Box("specks", 700, 420, 400, 100)->AddComponent<Image>();
    specks->sprite = "test/specks";
    // And a translucent bar over the shade's bottom and below it.
    Image* bar = Box("bar", 0, 600, 1280, 100)->AddComponent<Image>();
    const uint32_t barColour = 0x99336699u; // alpha 0x99
    // Channels written as n / 255 match the bytes of barColour, which the prediction blends with.
    bar->color = {0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 0x99 / 255.0f};
    // The sizes and tint given here match those of the scene's boxes. The entries are read again
    // after both frames, so they have to stay in the cache until then.
    const SpriteCache::Entry* entry =
        front->Renderer().Sprites().Get("test/shade", 1000, 600, 1000, 600, {1, 1, 1, 1});
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->arBands.size(), 600u) << "the shade's rows are each of one colour";
    const SpriteCache::Entry* ringEntry =
        front->Renderer().Sprites().Get("test/ring", 200, 120, 200, 120, {1, 1, 1, 1});
    ASSERT_NE(ringEntry, nullptr);
    ASSERT_EQ(ringEntry->arPixels.size(), 200u * 120u);
    const SpriteCache::Entry* specksEntry =
        front->Renderer().Sprites().Get("test/specks", 400, 100, 400, 100, {1, 1, 1, 1});
    ASSERT_NE(specksEntry, nullptr);
    ASSERT_EQ(specksEntry->arPixels.size(), 400u * 100u);
    // Row 25 crosses the squares, which fill rows 20 to 31.
    ASSERT_NE(specksEntry->runs.RowPixels(25), nullptr) << "the specks' runs are packed";

    auto shownFrame = [&](std::int64_t frame) {
        std::string error;
        EXPECT_TRUE(front->DrawFrame(*scene, frame, services.input, 1.0f / 60.0f, error)) << error;
        std::vector<uint8_t> px(1280u * 720u * 4u);
        // RGBA32 puts the bytes in the order r, g, b, a on any platform, as Pixel() expects.
        EXPECT_EQ(SDL_RenderReadPixels(front->Window().GetRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                       px.data(), 1280 * 4),
                  0);
        return px;
    };
    // What stays is opaque, the stripes and the panel, and forms the background of the prediction.
    shade->enabled = false;
    ring->enabled = false;
    specks->enabled = false;
    bar->enabled = false;
    const std::vector<uint8_t> below = shownFrame(1);
    // Copies and opaque fills come out as SDL draws them into the canvas, pixel for pixel.
    {
        const std::vector<uint8_t> drawnBySdl = Capture();
        int differing = 0;
        for (size_t i = 0; i < below.size(); i += 4) {
            differing += below[i] != drawnBySdl[i] || below[i + 1] != drawnBySdl[i + 1] ||
                         below[i + 2] != drawnBySdl[i + 2];
        }
        EXPECT_EQ(differing, 0);
    }
    shade->enabled = true;
    ring->enabled = true;
    specks->enabled = true;
    bar->enabled = true;
    const std::vector<uint8_t> shown = shownFrame(2);
    // Without this count the comparison below could pass with SDL having drawn all the pieces
    // itself.
    EXPECT_GE(front->Renderer().GetDirectBlends(), 4u); // the shade's pieces, the ring, the specks, the bar
    int differing = 0;
    for (int y = 0; y < 720; ++y) {
        for (int x = 0; x < 1280; ++x) {
            const Rgb b = Pixel(below, x, y);
            uint32_t want = 0xFF000000u | (b.r << 16) | (b.g << 8) | b.b;
            // The panel is opaque and lies above the shade, so its pixels keep the colour of the
            // first frame.
            const bool isPanel = x >= 500 && x < 700 && y >= 300 && y < 400;
            if (x >= 100 && x < 1100 && y >= 50 && y < 650 && !isPanel) {
                // One colour serves the whole row: at y = 400 it is band 350.
                want = WindowBlender::BlendPixel(entry->arBands[y - 50], want);
            }
            if (x >= 150 && x < 350 && y >= 420 && y < 540) {
                // Rows of 200 pixels from the ring's corner: (250, 480) is row 60, column 100,
                // index 12100.
                want = WindowBlender::BlendPixel(
                    ringEntry->arPixels[static_cast<size_t>(y - 420) * 200 + (x - 150)], want);
            }
            if (x >= 700 && x < 1100 && y >= 420 && y < 520) {
                want = WindowBlender::BlendPixel(
                    specksEntry->arPixels[static_cast<size_t>(y - 420) * 400 + (x - 700)], want);
            }
            // Comes last because blending depends on order: in rows 600 to 649 the bar lies over
            // the shade, and below them over the bare background.
            if (y >= 600 && y < 700) {
                want = WindowBlender::FillPixel(barColour, want);
            }
            const Rgb s = Pixel(shown, x, y);
            differing += ((s.r << 16) | (s.g << 8) | s.b) != static_cast<int>(want & 0xFFFFFFu);
        }
    }
    EXPECT_EQ(differing, 0);
    // The shade did darken what is under it, and left alone what is beside it.
    EXPECT_LT(Pixel(shown, 300, 400).g, 100);
    // x = 50 is left of the shade, which starts at 100, and y = 400 is above the bar.
    EXPECT_EQ(Pixel(shown, 50, 400).g, Pixel(below, 50, 400).g);
}

// A picture with alpha copied faded comes out of SDL's software renderer as FadedPixel blends
// each pixel: clear, opaque and translucent pixels at fades from none to nearly full.
TEST(WindowBlenderTest, FadedPixelsBlendAsSdlBlendsAFadedPicture) {
    constexpr int W = 48;
    constexpr int H = 40;
    constexpr int PW = 32;
    constexpr int PH = 24;
    SoftwareCanvas canvas(W, H, 99);
    ASSERT_TRUE(canvas.IsOpen());
    auto next = [&canvas] { return canvas.Next(); };
    std::vector<uint32_t> pixels(static_cast<size_t>(PW) * PH);
    for (uint32_t& p : pixels) {
        // About a quarter of the pixels are clear, a quarter opaque, and the rest get a random
        // alpha.
        const uint32_t kind = (next() >> 9) % 4;
        const uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : next() >> 24;
        p = (alpha << 24) | (next() & 0xFFFFFF);
    }
    SDL_Texture* texture = canvas.Upload(pixels, PW);
    ASSERT_NE(texture, nullptr);
    for (const uint32_t fade : {0u, 1u, 37u, 128u, 200u, 254u}) {
        // Each fade needs a fresh background, as the previous copy has changed the canvas.
        const std::vector<uint32_t> below = canvas.LayBelow();
        // The alpha mod belongs to the texture and stays until set again, so it must be set before
        // each copy.
        SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(fade));
        const SDL_Rect dst{5, 7, PW, PH};
        SDL_RenderCopy(canvas.Renderer(), texture, nullptr, &dst);
        SDL_RenderFlush(canvas.Renderer());
        const uint32_t* drawn = canvas.Drawn();
        int differing = 0;
        int changed = 0;
        for (int y = 0; y < PH; ++y) {
            for (int x = 0; x < PW; ++x) {
                // Maps a picture pixel to the canvas: (0, 0) lands at 7 * 48 + 5 = 341.
                const size_t at = static_cast<size_t>(y + dst.y) * W + x + dst.x;
                const uint32_t want =
                    WindowBlender::FadedPixel(pixels[static_cast<size_t>(y) * PW + x], below[at], fade);
                differing += (drawn[at] & 0xFFFFFFu) != (want & 0xFFFFFFu);
                changed += (drawn[at] & 0xFFFFFFu) != (below[at] & 0xFFFFFFu);
            }
        }
        EXPECT_EQ(differing, 0) << "faded to " << fade;
        // At weak fades many blends round back to the background's colour, so a change is demanded
        // from 128 on, in more than 768 / 3 = 256 pixels.
        if (fade >= 128) {
            EXPECT_GT(changed, PW * PH / 3) << "faded to " << fade;
        }
    }
}
