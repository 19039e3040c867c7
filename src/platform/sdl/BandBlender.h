#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// Blends a picture whose rows are each of one colour (a vertical gradient, a shade) straight
// into the window's pixels: the same arithmetic as SDL's blending of pictures with alpha, done
// a row at a time with one colour, which is many times faster. Only for the software renderer
// drawing to its window at the canvas's own scale; anything else is left to SDL.
class BandBlender {
public:
    // Blends rows of `width` pixels, row i of colour bands[i] (ARGB, straight alpha), with their
    // top-left corner at `at`, inside `clip` when given. False, having drawn nothing, when the
    // renderer's target cannot be reached.
    static bool Blend(SDL_Renderer* renderer, const std::vector<uint32_t>& bands, int width, SDL_Point at,
                      const std::optional<SDL_Rect>& clip);
    // One pixel: SDL's blend of a straight-alpha colour over an RGB pixel.
    static uint32_t BlendPixel(uint32_t source, uint32_t target);

private:
    // One colour blended over many pixels, its own share worked out once.
    class Row {
    public:
        explicit Row(uint32_t source);
        bool IsClear() const { return m_iAlpha == 0; }
        uint32_t Over(uint32_t target) const;

    private:
        uint32_t m_iAlpha;
        uint32_t m_iInverse;
        uint32_t m_iSource = 0;
    };
};

} // namespace platform
