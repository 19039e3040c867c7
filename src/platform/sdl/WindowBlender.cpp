/*
 * Blends colours and pictures straight into the pixels of a window drawn by SDL's software
 * renderer. The drawing methods describe an area and hand BlendRows a function for one row;
 * BlendRows gets the surface from DirectSurface, flushes SDL's queue, clips, locks and calls that
 * function for each visible row. A false result means nothing was drawn, while true also covers an
 * area with nothing to show. PictureRow, ConstantRow and FadedPixel each round in their own way,
 * so they are not interchangeable. The AVX2, SSE2 and scalar loops of one operation give the same
 * bytes, each continuing at the index where the wider one stopped.
 */
#include "platform/sdl/WindowBlender.h"

#include <algorithm>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define STRATOVEX_AVX2 1
#endif

namespace platform {

#ifdef STRATOVEX_AVX2
namespace {

// The rows' sums eight pixels at a time where the processor has AVX2 (asked once), in the
// same 16-bit steps as the four-pixel ones; each returns how many pixels it did.
bool HasAvx2() {
    static const bool isAvx2 = __builtin_cpu_supports("avx2") != 0;
    return isAvx2;
}

// Handles whole groups of eight only; the caller does the remaining pixels from the returned
// index.
__attribute__((target("avx2"))) int PictureRowAvx2(uint32_t* pixels, int count, uint32_t inverse,
                                                   uint32_t source) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i inv = _mm256_set1_epi16(static_cast<int16_t>(inverse));
    const __m256i share = _mm256_set1_epi32(static_cast<int>(source));
    const __m256i colour = _mm256_set1_epi32(0x00FFFFFF);
    // Each channel taken as its value times 256, so that the high half of its product with the
    // inverse is the product shifted down by 8 bits, as the sum asks.
    int i = 0;
#pragma GCC unroll 2
    for (; i + 8 <= count; i += 8) {
        // The target's alpha is cleared so that adding the share, whose alpha is 255, leaves
        // exactly 255.
        const __m256i t =
            _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels + i)), colour);
        // Putting the zero first places each channel in the high byte. For 200 and an inverse of
        // 127, 51200 * 127 shifted down by 16 is 99, the same as 200 * 127 >> 8. Unpack and pack
        // both work within 128-bit halves, so the pixels come back in order.
        const __m256i lo = _mm256_mulhi_epu16(_mm256_unpacklo_epi8(zero, t), inv);
        const __m256i hi = _mm256_mulhi_epu16(_mm256_unpackhi_epi8(zero, t), inv);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels + i),
                            _mm256_add_epi8(_mm256_packus_epi16(lo, hi), share));
    }
    return i;
}

// One half of ConstantRow's eight pixels, each channel in 16 bits.
#define STRATOVEX_CONSTANT_HALF(t)                                                                           \
    _mm256_and_si256(                                                                                        \
        _mm256_add_epi16(t, _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_sub_epi16(source, t), alpha), 8)),   \
        low)

// Expects an alpha below 255, since OverRow fills opaque rows without coming here.
__attribute__((target("avx2"))) int ConstantRowAvx2(uint32_t* pixels, int count, int32_t alphaValue,
                                                    uint32_t rgb) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alpha = _mm256_set1_epi16(static_cast<int16_t>(alphaValue));
    const __m256i source = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(rgb)), zero);
    // The mask drops what a negative step leaves above the byte. Source 10 over target 200 at
    // alpha 128 gives -24320, which is 41216 in 16 bits; shifted down that is 161, and 200 + 161 =
    // 361 masks to 105, the same as 200 - 95.
    const __m256i low = _mm256_set1_epi16(0x00FF);
    // The alpha lanes carry no meaningful sum, so the byte is set to 255 afterwards.
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i t = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels + i));
        const __m256i tl = _mm256_unpacklo_epi8(t, zero);
        const __m256i th = _mm256_unpackhi_epi8(t, zero);
        const __m256i out = _mm256_packus_epi16(STRATOVEX_CONSTANT_HALF(tl), STRATOVEX_CONSTANT_HALF(th));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels + i), _mm256_or_si256(out, opaque));
    }
    return i;
}
#undef STRATOVEX_CONSTANT_HALF

// One half of BlendPixels' eight pixels: source times alpha plus target times 255 - alpha, each
// shifted down; the channels come times 256, so the high halves of the products are the shifted sums.
#define STRATOVEX_BLEND_HALF(sh, dh, ah)                                                                     \
    _mm256_add_epi16(_mm256_mulhi_epu16(sh, ah), _mm256_mulhi_epu16(dh, _mm256_sub_epi16(full, ah)))

__attribute__((target("avx2"))) __m256i BlendEightAvx2(__m256i s, __m256i d) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i full = _mm256_set1_epi16(255);
    const __m256i opaqueAlpha = _mm256_set1_epi32(255);
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i a32 = _mm256_srli_epi32(s, 24);
    // The alpha is copied into both 16-bit halves of its pixel, and the unpack below doubles it
    // again, so that all four channels are multiplied by their own pixel's alpha.
    const __m256i a16 = _mm256_or_si256(a32, _mm256_slli_epi32(a32, 16));
    const __m256i lo = STRATOVEX_BLEND_HALF(_mm256_unpacklo_epi8(zero, s), _mm256_unpacklo_epi8(zero, d),
                                            _mm256_unpacklo_epi32(a16, a16));
    const __m256i hi = STRATOVEX_BLEND_HALF(_mm256_unpackhi_epi8(zero, s), _mm256_unpackhi_epi8(zero, d),
                                            _mm256_unpackhi_epi32(a16, a16));
    __m256i out = _mm256_or_si256(_mm256_packus_epi16(lo, hi), opaque);
    // Opaque pixels take the source itself, because 255 * 255 >> 8 would come to 254.
    out = _mm256_blendv_epi8(out, s, _mm256_cmpeq_epi32(a32, opaqueAlpha));
    // Clear pixels keep the target as it was, alpha byte included; the sum would turn 200 into
    // 199.
    return _mm256_blendv_epi8(out, d, _mm256_cmpeq_epi32(a32, zero));
}

// All of the row: the last few pixels through a mask, so that short runs of a picture's soft
// edges are not taken one pixel at a time.
__attribute__((target("avx2"))) int BlendPixelsAvx2(const uint32_t* source, uint32_t* target, int count) {
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i));
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(target + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + i), BlendEightAvx2(s, d));
    }
    if (i < count) {
        // With three pixels left, lanes 0 to 2 are set. The other lanes are neither read nor
        // written, so nothing past the end of either row is touched.
        const __m256i mask =
            _mm256_cmpgt_epi32(_mm256_set1_epi32(count - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        const __m256i s = _mm256_maskload_epi32(reinterpret_cast<const int*>(source + i), mask);
        const __m256i d = _mm256_maskload_epi32(reinterpret_cast<const int*>(target + i), mask);
        _mm256_maskstore_epi32(reinterpret_cast<int*>(target + i), mask, BlendEightAvx2(s, d));
        // The masked step finishes the row, so the caller's narrower loops find nothing left to
        // do.
        i = count;
    }
    return i;
}
#undef STRATOVEX_BLEND_HALF

} // namespace
#endif

// Gives the window's surface only when canvas coordinates are surface pixels one to one, otherwise
// null. The surface belongs to the window and must not be freed; SDL makes it invalid when the
// window is resized, so it is fetched again for each drawing call and not kept.
SDL_Surface* WindowBlender::DirectSurface(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // While a render target is set, SDL draws into a texture and the window's pixels are the wrong
    // place.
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
    // A scale or a shifted viewport would move what is drawn, and the row code writes 32-bit
    // pixels with red at bit 16, green at 8 and blue at 0, so any other layout is turned down.
    if (surface == nullptr || sx != 1.0f || sy != 1.0f || viewport.x != 0 || viewport.y != 0 ||
        viewport.w != surface->w || viewport.h != surface->h || surface->format->BytesPerPixel != 4 ||
        surface->format->Rmask != 0x00FF0000u || surface->format->Gmask != 0x0000FF00u ||
        surface->format->Bmask != 0x000000FFu) {
        return nullptr;
    }
    return surface;
}

// The source's share is worked out once for a whole row: red 255 at alpha 128 gives 127, with an
// inverse of 127. An opaque colour skips the product, which would darken it by one. The
// initialiser of m_iSource reads m_iAlpha, so m_iAlpha has to be declared before it.
WindowBlender::PictureRow::PictureRow(uint32_t source)
    : m_iAlpha(source >> 24), m_iInverse(255 - (source >> 24)),
      m_iSource(m_iAlpha == 255 ? source | 0xFF000000u
                                : 0xFF000000u | ((((source >> 16) & 0xFFu) * m_iAlpha >> 8) << 16) |
                                      ((((source >> 8) & 0xFFu) * m_iAlpha >> 8) << 8) |
                                      ((source & 0xFFu) * m_iAlpha >> 8)) {}

// Both shares are rounded down and together reach at most 254 in a channel, or the source's own
// value when it is opaque. The plain addition therefore never carries into the next channel, and
// the alpha stays 255.
uint32_t WindowBlender::PictureRow::Over(uint32_t target) const {
    const uint32_t r = ((target >> 16) & 0xFFu) * m_iInverse >> 8;
    const uint32_t g = ((target >> 8) & 0xFFu) * m_iInverse >> 8;
    const uint32_t b = (target & 0xFFu) * m_iInverse >> 8;
    return m_iSource + ((r << 16) | (g << 8) | b);
}

// Expects a colour that is not clear: at alpha 0 the inverse of 255 would still darken each target
// channel, so callers test IsClear first.
void WindowBlender::PictureRow::OverRow(uint32_t* pixels, int count) const {
    int i = 0;
#ifdef STRATOVEX_AVX2
    if (HasAvx2()) {
        i = PictureRowAvx2(pixels, count, m_iInverse, m_iSource);
    }
#endif
#ifdef __SSE2__
    // Four pixels at a time, each channel in 16 bits: the same sums as Over.
    const __m128i zero = _mm_setzero_si128();
    const __m128i inverse = _mm_set1_epi16(static_cast<int16_t>(m_iInverse));
    const __m128i share = _mm_set1_epi32(static_cast<int>(m_iSource));
    const __m128i colour = _mm_set1_epi32(0x00FFFFFF);
    for (; i + 4 <= count; i += 4) {
        const __m128i t =
            _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i)), colour);
        // The largest product, 255 * 255 = 65025, fits 16 unsigned bits, which is why the logical
        // shift is right here.
        const __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(t, zero), inverse), 8);
        const __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(t, zero), inverse), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i),
                         _mm_add_epi8(_mm_packus_epi16(lo, hi), share));
    }
#endif
    for (; i < count; ++i) {
        pixels[i] = Over(pixels[i]);
    }
}

// The channels are kept signed because Over takes differences that can fall below zero.
WindowBlender::ConstantRow::ConstantRow(uint32_t source)
    : m_iAlpha(static_cast<int32_t>(source >> 24)), m_iR(static_cast<int32_t>((source >> 16) & 0xFFu)),
      m_iG(static_cast<int32_t>((source >> 8) & 0xFFu)), m_iB(static_cast<int32_t>(source & 0xFFu)) {}

uint32_t WindowBlender::ConstantRow::Over(uint32_t target) const {
    // The sum falls short at full alpha: 255 over 0 would give 255 * 255 >> 8 = 254.
    if (m_iAlpha == 255) {
        return 0xFF000000u | static_cast<uint32_t>((m_iR << 16) | (m_iG << 8) | m_iB);
    }
    // One rounding of the difference, where PictureRow rounds two shares. Source 10 over target
    // 200 at alpha 128 gives 200 - 95 = 105.
    auto channel = [this](int32_t t, int32_t s) { return t + (((s - t) * m_iAlpha) >> 8); };
    const int32_t r = channel(static_cast<int32_t>((target >> 16) & 0xFFu), m_iR);
    const int32_t g = channel(static_cast<int32_t>((target >> 8) & 0xFFu), m_iG);
    const int32_t b = channel(static_cast<int32_t>(target & 0xFFu), m_iB);
    return 0xFF000000u | static_cast<uint32_t>((r << 16) | (g << 8) | b);
}

void WindowBlender::ConstantRow::OverRow(uint32_t* pixels, int count) const {
    if (m_iAlpha == 255) {
        // An opaque colour ignores the target, so Over can be given 0 and its result repeated
        // along the row.
        std::fill_n(pixels, count, Over(0));
        return;
    }
    int i = 0;
#ifdef STRATOVEX_AVX2
    if (HasAvx2()) {
        i = ConstantRowAvx2(pixels, count, m_iAlpha,
                            static_cast<uint32_t>((m_iR << 16) | (m_iG << 8) | m_iB));
    }
#endif
#ifdef __SSE2__
    if (m_iAlpha != 255) {
        // Four pixels at a time, each channel in 16 bits: the product's low half shifted down
        // and added modulo 256 comes to the same as Over's rounded-down step.
        const __m128i zero = _mm_setzero_si128();
        const __m128i alpha = _mm_set1_epi16(static_cast<int16_t>(m_iAlpha));
        const __m128i source =
            _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>((m_iR << 16) | (m_iG << 8) | m_iB)), zero);
        // Takes the modulo-256 remainder of each channel after the step is added, so a falling
        // channel comes out right although the lanes hold no sign.
        const __m128i low = _mm_set1_epi16(0x00FF);
        const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        auto half = [&](__m128i t) {
            const __m128i step = _mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(source, t), alpha), 8);
            return _mm_and_si128(_mm_add_epi16(t, step), low);
        };
        for (; i + 4 <= count; i += 4) {
            const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
            const __m128i out =
                _mm_packus_epi16(half(_mm_unpacklo_epi8(t, zero)), half(_mm_unpackhi_epi8(t, zero)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), _mm_or_si128(out, opaque));
        }
    }
#endif
    for (; i < count; ++i) {
        pixels[i] = Over(pixels[i]);
    }
}

// The one-pixel form of the picture sum. The clear test is needed, as Over would take a target
// channel of 200 to 199 at alpha 0.
uint32_t WindowBlender::BlendPixel(uint32_t source, uint32_t target) {
    const PictureRow row(source);
    return row.IsClear() ? target : row.Over(target);
}

// As BlendPixel, but with ConstantRow's rounding, so that a single pixel matches what Fill draws.
uint32_t WindowBlender::FillPixel(uint32_t source, uint32_t target) {
    const ConstantRow row(source);
    return row.IsClear() ? target : row.Over(target);
}

// Divides by 255, rounding down at every step. Source alpha 128 faded by 128 gives 64; a channel
// of 200 over 100 is then 50 + 74 = 124. No clear test is needed for the colour, as 255 * t / 255
// is t again. The fade has to lie within 0..255, or 255 - a would wrap around.
uint32_t WindowBlender::FadedPixel(uint32_t source, uint32_t target, uint32_t alpha) {
    const uint32_t a = (source >> 24) * alpha / 255;
    uint32_t out = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t s = ((source >> shift) & 0xFFu) * a / 255;
        const uint32_t t = (target >> shift) & 0xFFu;
        out |= ((s + (255 - a) * t / 255) & 0xFFu) << shift;
    }
    return out;
}

// Calls blendRow(y, x0, pixels, count) for each visible row, with y and x0 in canvas coordinates,
// pixels pointing at column x0 and count above zero. Clipping only ever shrinks the area, so a
// callback can subtract the area's corner and get an index inside its own picture.
template <typename BlendRow>
bool WindowBlender::BlendRows(SDL_Renderer* renderer, const SDL_Rect& area,
                              const std::optional<SDL_Rect>& clip, const BlendRow& blendRow) {
    SDL_Surface* surface = DirectSurface(renderer);
    if (surface == nullptr) {
        return false;
    }
    // What SDL has queued lands first.
    SDL_RenderFlush(renderer);
    int x0 = std::max(area.x, 0);
    int y0 = std::max(area.y, 0);
    int x1 = std::min(area.x + area.w, surface->w);
    int y1 = std::min(area.y + area.h, surface->h);
    if (clip) {
        x0 = std::max(x0, clip->x);
        y0 = std::max(y0, clip->y);
        x1 = std::min(x1, clip->x + clip->w);
        y1 = std::min(y1, clip->y + clip->h);
    }
    // Nothing visible counts as done, so the caller has no reason to draw it another way.
    if (x0 >= x1 || y0 >= y1) {
        return true;
    }
    // SDL asks for some surfaces to be locked before their pixels are touched; if that fails, no
    // row has been written yet.
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        return false;
    }
    for (int y = y0; y < y1; ++y) {
        // The pitch is in bytes and may be more than four times the width, so the row is found
        // through a byte pointer before the cast.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        blendRow(y, x0, row + x0, x1 - x0);
    }
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
    return true;
}

// Each entry of bands is one colour for a whole row, so the height of the area is the number of
// entries.
bool WindowBlender::Blend(SDL_Renderer* renderer, const std::vector<uint32_t>& bands, int width, SDL_Point at,
                          const std::optional<SDL_Rect>& clip) {
    const SDL_Rect area{at.x, at.y, width, static_cast<int>(bands.size())};
    return BlendRows(renderer, area, clip, [&](int y, int, uint32_t* pixels, int count) {
        const PictureRow band(bands[static_cast<size_t>(y - at.y)]);
        if (!band.IsClear()) {
            band.OverRow(pixels, count);
        }
    });
}

bool WindowBlender::Fill(SDL_Renderer* renderer, uint32_t colour, const SDL_Rect& rect,
                         const std::optional<SDL_Rect>& clip) {
    const ConstantRow band(colour);
    // A clear colour is done before the renderer is even looked at, so this returns true for any
    // renderer.
    if (band.IsClear()) {
        return true;
    }
    return BlendRows(renderer, rect, clip,
                     [&band](int, int, uint32_t* pixels, int count) { band.OverRow(pixels, count); });
}

// Draws only the runs of each row and leaves the columns between them alone. Opaque runs are
// copied, the others blended.
bool WindowBlender::BlendPicture(SDL_Renderer* renderer, const std::vector<uint32_t>& pixels,
                                 const PixelRuns& runs, int width, SDL_Point at,
                                 const std::optional<SDL_Rect>& clip) {
    // Also keeps the division that finds the number of rows away from zero.
    if (width <= 0) {
        return true;
    }
    const SDL_Rect area{at.x, at.y, width, static_cast<int>(pixels.size()) / width};
    return BlendRows(renderer, area, clip, [&](int y, int x0, uint32_t* target, int count) {
        const int row = y - at.y;
        const uint32_t* source = pixels.data() + static_cast<size_t>(row) * width;
        // When the row has packed pixels, its runs lie one after another without the gaps;
        // otherwise they are read from the full picture at the run's own column.
        const uint32_t* packed = runs.RowPixels(row);
        // The picture's columns that the target row holds.
        const int from = x0 - at.x;
        const int to = from + count;
        for (const PixelRuns::Run& run : runs.Row(row)) {
            const uint32_t* runPixels = packed != nullptr ? packed : source + run.start;
            // The packed position must move past every run, even one clipped away below, or the
            // later runs would read the wrong pixels.
            if (packed != nullptr) {
                packed += run.length;
            }
            // A run starting at column 10 with length 20, seen through columns 15 to 25, is cut to
            // 15..25: it is read from its sixth pixel on and written from the start of the target.
            const int start = std::max<int>(run.start, from);
            const int end = std::min<int>(run.start + run.length, to);
            if (start >= end) {
                continue;
            }
            if (run.isOpaque) {
                std::copy_n(runPixels + (start - run.start), end - start, target + (start - from));
            } else {
                BlendPixels(runPixels + (start - run.start), target + (start - from), end - start);
            }
        }
    });
}

bool WindowBlender::BlendFaded(SDL_Renderer* renderer, const std::vector<uint32_t>& pixels, int width,
                               uint32_t alpha, SDL_Point at, const std::optional<SDL_Rect>& clip) {
    if (width <= 0) {
        return true;
    }
    const SDL_Rect area{at.x, at.y, width, static_cast<int>(pixels.size()) / width};
    return BlendRows(renderer, area, clip, [&](int y, int x0, uint32_t* target, int count) {
        // Starts at the first visible column, so source[i] and target[i] belong to the same place
        // on the canvas.
        const uint32_t* source = pixels.data() + static_cast<size_t>(y - at.y) * width + (x0 - at.x);
        for (int i = 0; i < count; ++i) {
            target[i] = FadedPixel(source[i], target[i], alpha);
        }
    });
}

// For pictures without a list of runs: BlendPixels decides pixel by pixel what is clear, opaque or
// soft.
bool WindowBlender::BlendEvery(SDL_Renderer* renderer, const std::vector<uint32_t>& pixels, int width,
                               SDL_Point at, const std::optional<SDL_Rect>& clip) {
    if (width <= 0) {
        return true;
    }
    const SDL_Rect area{at.x, at.y, width, static_cast<int>(pixels.size()) / width};
    return BlendRows(renderer, area, clip, [&](int y, int x0, uint32_t* target, int count) {
        BlendPixels(pixels.data() + static_cast<size_t>(y - at.y) * width + (x0 - at.x), target, count);
    });
}

// Overwrites the target with the source's pixels, alpha byte included, without blending. The part
// has to lie inside the picture, since only the canvas side is clipped.
bool WindowBlender::Copy(SDL_Renderer* renderer, const std::vector<uint32_t>& pixels, int width,
                         const SDL_Rect& part, SDL_Point at, const std::optional<SDL_Rect>& clip) {
    const SDL_Rect area{at.x, at.y, part.w, part.h};
    return BlendRows(renderer, area, clip, [&](int y, int x0, uint32_t* target, int count) {
        // With rows of 100, a part at (10, 5) shown at (0, 0), and the first visible pixel at
        // column 3 of row 2, this gives 7 * 100 + 13 = 713.
        const size_t from = static_cast<size_t>(part.y + y - at.y) * width + part.x + (x0 - at.x);
        std::copy_n(pixels.data() + from, count, target);
    });
}

// Gives each pixel what BlendPixel gives it, whichever loop handles it.
void WindowBlender::BlendPixels(const uint32_t* source, uint32_t* target, int count) {
    int i = 0;
#ifdef STRATOVEX_AVX2
    if (HasAvx2()) {
        i = BlendPixelsAvx2(source, target, count);
    }
#endif
#ifdef __SSE2__
    // Four pixels at a time, each channel in 16 bits, each pixel's alpha spread over its
    // channels; clear and opaque pixels are taken as Over takes them.
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i opaqueAlpha = _mm_set1_epi32(255);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + i));
        const __m128i a32 = _mm_srli_epi32(s, 24);
        const __m128i a16 = _mm_or_si128(a32, _mm_slli_epi32(a32, 16));
        // Both products are shifted down before they are added; their sum stays at 254 or below,
        // so the pack after it does not clamp.
        auto half = [&](__m128i sh, __m128i dh, __m128i ah) {
            const __m128i fromSource = _mm_srli_epi16(_mm_mullo_epi16(sh, ah), 8);
            const __m128i fromTarget = _mm_srli_epi16(_mm_mullo_epi16(dh, _mm_sub_epi16(full, ah)), 8);
            return _mm_add_epi16(fromSource, fromTarget);
        };
        const __m128i lo =
            half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(a16, a16));
        const __m128i hi =
            half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(a16, a16));
        __m128i out = _mm_or_si128(_mm_packus_epi16(lo, hi), opaque);
        const __m128i isOpaque = _mm_cmpeq_epi32(a32, opaqueAlpha);
        const __m128i isClear = _mm_cmpeq_epi32(a32, zero);
        // SSE2 has no blend instruction, so each choice is made with masks: the source where it is
        // opaque, then the old target where the source is clear.
        out = _mm_or_si128(_mm_and_si128(isOpaque, s), _mm_andnot_si128(isOpaque, out));
        out = _mm_or_si128(_mm_and_si128(isClear, d), _mm_andnot_si128(isClear, out));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i), out);
    }
#endif
    for (; i < count; ++i) {
        target[i] = BlendPixel(source[i], target[i]);
    }
}

} // namespace platform
