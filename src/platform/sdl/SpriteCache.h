#pragma once

#include "platform/core/Color.h"
#include "platform/draw/SpriteRegistry.h"
#include "platform/sdl/PixelRuns.h"
#include "platform/sdl/StretchedCopy.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

// Sprites (vector pictures and procedural ones) drawn once into textures at the size they appear on screen
// and in their colour, so a frame only copies pictures (the software renderer copies untinted pictures
// several times faster). The routine runs again only for a new sprite, layout size, screen size or colour;
// alpha is applied when copying, so fades reuse the picture. Pictures not used for a while are freed.
class SpriteCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr; // null when the drawer left nothing to show
        int width = 0;                  // in pixels
        int height = 0;
        bool isOpaque = false;
        // A translucent picture whose rows are each of one colour: that colour (ARGB, straight
        // alpha) row by row; empty otherwise.
        std::vector<uint32_t> arBands;
        // A picture that is opaque but for wholly clear rows above and below: its opaque rows,
        // which can be copied without blending; none otherwise.
        int iSolidTop = 0;
        int iSolidRows = 0;
        // The pixels (ARGB, straight alpha) of any picture but a banded one, with the software
        // renderer, for drawing straight into the window; empty otherwise.
        std::vector<uint32_t> arPixels;
        // Where those pixels are clear, opaque or neither, row by row.
        PixelRuns runs;
        // The picture as it was last shown stretched, made from those pixels when it is drawn;
        // it belongs to the picture, so it goes with it.
        mutable StretchedCopy stretched;
        size_t Bytes() const {
            return static_cast<size_t>(width) * height * 4 + arPixels.size() * 4 + runs.Bytes();
        }
        uint64_t m_iLastFrame = 0;
    };

    // Screen sizes between whole pixels are rounded up to this step, so a pulsing sprite
    // reuses a few pictures scaled slightly instead of drawing a new one every frame.
    static constexpr int SIZE_STEP = 4;
    static constexpr int MAX_SIDE = 2048;
    static constexpr uint64_t KEEP_FRAMES = 120;
    // Pictures beyond this many bytes are freed at the end of a frame, oldest first: a
    // colour tween on a big sprite makes a new picture every frame.
    static constexpr size_t MAX_BYTES = 64u << 20;

    SpriteCache(SDL_Renderer* renderer, const SpriteRegistry& sprites)
        : m_renderer(renderer), m_sprites(sprites) {}
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The registered sprite's picture for a layout box of boxW x boxH units shown at about
    // pixelW x pixelH, tinted by the colour's red, green and blue; null when no drawer is
    // registered under the id. A picture is rendered the first time it is asked for.
    const Entry* Get(const std::string& sprite, float boxW, float boxH, float pixelW, float pixelH,
                     const Color& tint);
    void EndFrame();

    uint64_t GetRenderCount() const { return m_iRenderCount; }
    size_t GetBytes() const { return m_iBytes; }

private:
    // A lookup made lately and its answer: a frame asks for the same pictures several times
    // (to see what they cover, then to draw them), and across frames mostly the same ones.
    struct Recent {
        std::string sprite;
        std::array<float, 4> sizes{};
        uint32_t iRgb = 0;
        Entry* entry = nullptr;
    };
    static constexpr size_t RECENT_SLOTS = 256;
    static size_t RecentSlot(const std::string& sprite, const std::array<float, 4>& sizes, uint32_t rgb);

    void Free(std::unordered_map<std::string, Entry>::iterator it);
    // The sprite in a new w x h surface (ARGB, straight alpha), or null.
    SDL_Surface* Draw(const SpriteRegistry::Drawer& drawer, float boxW, float boxH, int w, int h,
                      const Color& tint);
    SDL_Surface* DrawPicture(const SpriteRegistry::Picture& picture, int w, int h, const Color& tint);
    // The surface's texture and what copying it fast needs to know; frees the surface.
    Entry Upload(SDL_Surface* surface);

    SDL_Renderer* m_renderer;
    const SpriteRegistry& m_sprites;
    std::unordered_map<std::string, Entry> m_entries;
    std::string m_sKey; // reused to build lookup keys without allocating
    std::array<Recent, RECENT_SLOTS> m_recent;
    uint64_t m_iFrame = 0;
    uint64_t m_iRenderCount = 0;
    size_t m_iBytes = 0;
};

} // namespace platform
