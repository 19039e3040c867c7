/*
 * Keeps one smoothly stretched copy of a picture, with its pixel runs, and redoes it when the size
 * asked for changes. SDL works through surfaces wrapped around plain vectors, so freeing the
 * surfaces leaves the pixels in place.
 */
#include "platform/sdl/StretchedCopy.h"

#include <SDL.h>

namespace platform {

bool StretchedCopy::Stretch(const std::vector<uint32_t>& pixels, int width, int w, int h) {
    // Only the size is compared, so one object has to serve one unchanging picture.
    if (w == m_iWidth && h == m_iHeight && !m_arPixels.empty()) {
        return true;
    }
    // Reset first, so a failed stretch leaves no pixels and a size of 0 instead of the old copy.
    m_arPixels.clear();
    m_runs = {};
    m_iWidth = 0;
    m_iHeight = 0;
    if (width <= 0 || w <= 0 || h <= 0 || w > PixelRuns::MAX_WIDTH || pixels.size() % width != 0) {
        return false;
    }
    const int height = static_cast<int>(pixels.size() / width);
    std::vector<uint32_t> stretched(static_cast<size_t>(w) * h);
    // SDL's own smooth stretch, the one its renderer runs before blending the stretched pixels.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.data()), width,
                                                           height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* to =
        SDL_CreateRGBSurfaceWithFormatFrom(stretched.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    const bool isStretched =
        from != nullptr && to != nullptr && SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0;
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
    if (!isStretched) {
        return false;
    }
    m_arPixels = std::move(stretched);
    m_runs = PixelRuns(m_arPixels, w);
    m_iWidth = w;
    m_iHeight = h;
    return true;
}

} // namespace platform
