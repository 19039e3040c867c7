#pragma once

#include "platform/sdl/PixelRuns.h"

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// Draws straight into the window's pixels what SDL's software renderer would draw the same
// but several times slower: pictures shown at their own size (copied, or blended with their
// alpha), pictures whose rows are each of one colour (a shade), and rectangles. The arithmetic
// is SDL's own, for a picture with alpha and for a picture with a constant alpha respectively.
// Only for the software renderer drawing to its window at the canvas's own scale; anything
// else is left to SDL.
class WindowBlender {
public:
    // Blends rows of `width` pixels, row i of colour bands[i] (ARGB, straight alpha), with their
    // top-left corner at `at`, inside `clip` when given. False, having drawn nothing, when the
    // renderer's target cannot be reached.
    static bool Blend(SDL_Renderer* renderer, const std::vector<uint32_t>& bands, int width, SDL_Point at,
                      const std::optional<SDL_Rect>& clip);
    // Blends the rectangle with one colour (ARGB, the alpha the rectangle's), as SDL blends a
    // picture without alpha copied with that alpha; false as for Blend.
    static bool Fill(SDL_Renderer* renderer, uint32_t colour, const SDL_Rect& rect,
                     const std::optional<SDL_Rect>& clip);
    // Blends a picture of `width` x pixels.size() / width pixels (ARGB, straight alpha) with its
    // top-left corner at `at`, as SDL blends a picture with alpha; false as for Blend. Only the
    // picture's runs are touched: opaque ones copied, the others blended.
    static bool BlendPicture(SDL_Renderer* renderer, const std::vector<uint32_t>& pixels,
                             const PixelRuns& runs, int width, SDL_Point at,
                             const std::optional<SDL_Rect>& clip);
    // Blends a picture as BlendPicture does, every pixel with its own alpha: for a picture made
    // anew for each frame, whose runs would cost more to find than they save.
    static bool BlendEvery(SDL_Renderer* renderer, const std::vector<uint32_t>& pixels, int width,
                           SDL_Point at, const std::optional<SDL_Rect>& clip);
    // Blends a picture of `width` pixels a row (ARGB, straight alpha) faded to `alpha` (below
    // 255) with its top-left corner at `at`, as SDL blends a picture with alpha copied with an
    // alpha of its own; false as for Blend.
    static bool BlendFaded(SDL_Renderer* renderer, const std::vector<uint32_t>& pixels, int width,
                           uint32_t alpha, SDL_Point at, const std::optional<SDL_Rect>& clip);
    // Copies the part `part` of an opaque picture of `width` pixels a row to `at`; false as for
    // Blend.
    static bool Copy(SDL_Renderer* renderer, const std::vector<uint32_t>& pixels, int width,
                     const SDL_Rect& part, SDL_Point at, const std::optional<SDL_Rect>& clip);
    // The window's surface, when the renderer draws onto it unscaled and unshifted and so
    // these routines can reach it; null otherwise.
    static SDL_Surface* DirectSurface(SDL_Renderer* renderer);
    // One pixel as Blend and Fill change it.
    static uint32_t BlendPixel(uint32_t source, uint32_t target);
    static uint32_t FillPixel(uint32_t source, uint32_t target);
    // One pixel as BlendFaded changes it: the source's alpha scaled by `alpha`, its channels by
    // that, and the target's by what is left, each rounded down.
    static uint32_t FadedPixel(uint32_t source, uint32_t target, uint32_t alpha);

private:
    // SDL's blend of a picture with alpha: each channel is source * alpha / 256 plus
    // target * (255 - alpha) / 256, each part rounded down.
    class PictureRow {
    public:
        explicit PictureRow(uint32_t source);
        bool IsClear() const { return m_iAlpha == 0; }
        uint32_t Over(uint32_t target) const;
        void OverRow(uint32_t* pixels, int count) const;

    private:
        uint32_t m_iAlpha;
        uint32_t m_iInverse;
        uint32_t m_iSource; // the source's share, the same all along the row
    };
    // SDL's blend with a constant alpha: each channel moves from the target towards the source
    // by (source - target) * alpha / 256, rounded down.
    class ConstantRow {
    public:
        explicit ConstantRow(uint32_t source);
        bool IsClear() const { return m_iAlpha == 0; }
        uint32_t Over(uint32_t target) const;
        void OverRow(uint32_t* pixels, int count) const;

    private:
        int32_t m_iAlpha;
        int32_t m_iR;
        int32_t m_iG;
        int32_t m_iB;
    };

    // The rows of `area` clipped: blendRow(y, x0, pixels of row y from x0, count) for each.
    template <typename BlendRow>
    static bool BlendRows(SDL_Renderer* renderer, const SDL_Rect& area, const std::optional<SDL_Rect>& clip,
                          const BlendRow& blendRow);
    // Source pixels over target pixels, each with its own alpha.
    static void BlendPixels(const uint32_t* source, uint32_t* target, int count);
};

} // namespace platform
