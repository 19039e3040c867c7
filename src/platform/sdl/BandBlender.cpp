/*
 * Blends one colour per row directly into the window surface's pixels. Blend first asks
 * DirectTarget for a surface it can write to and reports false when there is none, then clips the
 * rectangle and runs a Row over each line left. Row works out the colour's share once, so each
 * pixel costs only the target's share and an addition.
 */
#include "platform/sdl/BandBlender.h"

#include <algorithm>

namespace platform {

namespace {

// The window's surface, when the renderer draws onto it unscaled and unshifted.
SDL_Surface* DirectTarget(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0 ||
        SDL_GetRenderTarget(renderer) != nullptr) {
        return nullptr;
    }
    float sx = 0.0f;
    float sy = 0.0f;
    SDL_RenderGetScale(renderer, &sx, &sy);
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
    // The blend writes 32-bit pixels with red, green and blue at fixed shifts and uses canvas
    // coordinates as surface coordinates, so another layout, scale or viewport must be refused.
    if (surface == nullptr || sx != 1.0f || sy != 1.0f || viewport.x != 0 || viewport.y != 0 ||
        viewport.w != surface->w || viewport.h != surface->h || surface->format->BytesPerPixel != 4 ||
        surface->format->Rmask != 0x00FF0000u || surface->format->Gmask != 0x0000FF00u ||
        surface->format->Bmask != 0x000000FFu) {
        return nullptr;
    }
    return surface;
}

} // namespace

uint32_t BandBlender::BlendPixel(uint32_t source, uint32_t target) {
    return Row(source).Over(target);
}

BandBlender::Row::Row(uint32_t source) : m_iAlpha(source >> 24), m_iInverse(255 - (source >> 24)) {
    // SDL's blend: each channel is source * alpha / 256 plus target * (255 - alpha) / 256, each
    // part rounded down; the source's part is the same all along a row.
    m_iSource = 0xFF000000u | ((((source >> 16) & 0xFFu) * m_iAlpha >> 8) << 16) |
                ((((source >> 8) & 0xFFu) * m_iAlpha >> 8) << 8) | ((source & 0xFFu) * m_iAlpha >> 8);
    // The general formula would turn an opaque 255 into 255 * 255 / 256 = 254, so full alpha keeps
    // the colour as given.
    if (m_iAlpha == 255) {
        m_iSource = source | 0xFF000000u;
    }
}

uint32_t BandBlender::Row::Over(uint32_t target) const {
    if (m_iAlpha == 0) {
        return target;
    }
    const uint32_t r = ((target >> 16) & 0xFFu) * m_iInverse >> 8;
    const uint32_t g = ((target >> 8) & 0xFFu) * m_iInverse >> 8;
    const uint32_t b = (target & 0xFFu) * m_iInverse >> 8;
    // The two shares of a channel never add up past 255, so no carry reaches the next one. For
    // example, 0x80FF0000 over white gives red 127 + 126 and green and blue 126, which is
    // 0xFFFD7E7E.
    return m_iSource + ((r << 16) | (g << 8) | b);
}

bool BandBlender::Blend(SDL_Renderer* renderer, const std::vector<uint32_t>& bands, int width, SDL_Point at,
                        const std::optional<SDL_Rect>& clip) {
    SDL_Surface* surface = DirectTarget(renderer);
    if (surface == nullptr) {
        return false;
    }
    // What SDL has queued lands first.
    SDL_RenderFlush(renderer);
    int x0 = std::max(at.x, 0);
    int y0 = std::max(at.y, 0);
    int x1 = std::min(at.x + width, surface->w);
    int y1 = std::min(at.y + static_cast<int>(bands.size()), surface->h);
    if (clip) {
        x0 = std::max(x0, clip->x);
        y0 = std::max(y0, clip->y);
        x1 = std::min(x1, clip->x + clip->w);
        y1 = std::min(y1, clip->y + clip->h);
    }
    // Nothing is left to draw, which counts as done.
    if (x0 >= x1 || y0 >= y1) {
        return true;
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        return false;
    }
    for (int y = y0; y < y1; ++y) {
        // Counted from the unclipped top: with at.y = -3 the first visible row takes bands[3].
        const Row band(bands[static_cast<size_t>(y - at.y)]);
        if (band.IsClear()) {
            continue;
        }
        // The pitch is in bytes, so the row is found on a byte pointer before the cast.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = x0; x < x1; ++x) {
            row[x] = band.Over(row[x]);
        }
    }
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
    return true;
}

} // namespace platform
