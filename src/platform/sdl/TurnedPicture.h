#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace platform {

// A picture turned about the centre of the rectangle it is shown in, pixel for pixel as SDL's
// software renderer turns a copy with smooth scaling, so that it can be blended straight into the
// window: SDL allocates a new surface for every turned copy and works out each pixel channel by
// channel, several times slower. Only a picture shown at its own size is turned here; SDL would
// stretch any other first.
class TurnedPicture {
public:
    // Turns `pixels` (ARGB, straight alpha, `width` a row) shown in `dst` by `angle` degrees
    // clockwise, as SDL_RenderCopyEx does with no flip and no centre given; false, turning
    // nothing, when SDL would stretch it first.
    bool Turn(const std::vector<uint32_t>& pixels, int width, int height, const SDL_FRect& dst, double angle);
    // The turned picture, clear where the picture does not reach, and its top-left corner on the canvas.
    const std::vector<uint32_t>& Pixels() const { return m_arPixels; }
    int Width() const { return m_iWidth; }
    SDL_Point At() const { return m_at; }

private:
    std::vector<uint32_t> m_arPixels;
    int m_iWidth = 0;
    SDL_Point m_at{};
};

} // namespace platform
