/*
 * Turns an ARGB picture about its rectangle's centre into a buffer of its own, using integer
 * steps. Turn first checks that the picture is shown at its own size, then finds the bounds of the
 * turned corners and clears a buffer of that size. It walks the output rows, mapping each pixel
 * back into the source, and TurnRow mixes the four source pixels around that point. The scalar and
 * SSE4.1 mixers give the same bytes, so the processor affects only the speed. A refused call
 * leaves the previous result in place.
 */
#include "platform/sdl/TurnedPicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define STRATOVEX_TURN_SIMD 1
#endif

namespace platform {

namespace {

// Source pixels are read at 16.16 fixed-point steps; each output pixel mixes the four around
// its point, the upper pair then the lower along x (each rounded down and kept to a byte), then
// the two along y.
uint32_t MixScalar(uint32_t c00, uint32_t c01, uint32_t c10, uint32_t c11, int ex, int ey) {
    // ex and ey are the fractions of the point, 0 to 65535. Between 10 and 20 at ex 32768 the
    // result is 15; from 20 down to 11 the step of -4.5 is rounded down to -5, which also gives
    // 15.
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = static_cast<int>((c00 >> shift) & 0xFFu);
        const int b = static_cast<int>((c01 >> shift) & 0xFFu);
        const int c = static_cast<int>((c10 >> shift) & 0xFFu);
        const int d = static_cast<int>((c11 >> shift) & 0xFFu);
        const int t1 = ((((b - a) * ex) >> 16) + a) & 0xFF;
        const int t2 = ((((d - c) * ex) >> 16) + c) & 0xFF;
        out |= static_cast<uint32_t>(((((t2 - t1) * ey) >> 16) + t1) & 0xFF) << shift;
    }
    return out;
}

#ifdef STRATOVEX_TURN_SIMD
// The processor is asked on the first call only and the answer kept, as this runs for every row.
bool HasSse41() {
    static const bool isSse41 = __builtin_cpu_supports("sse4.1") != 0;
    return isSse41;
}

// The same sums, the four channels side by side in 32-bit lanes.
__attribute__((target("sse4.1"))) uint32_t MixSse41(uint32_t c00, uint32_t c01, uint32_t c10, uint32_t c11,
                                                    int ex, int ey) {
    const __m128i byte = _mm_set1_epi32(0xFF);
    const __m128i a = _mm_cvtepu8_epi32(_mm_cvtsi32_si128(static_cast<int>(c00)));
    const __m128i b = _mm_cvtepu8_epi32(_mm_cvtsi32_si128(static_cast<int>(c01)));
    const __m128i c = _mm_cvtepu8_epi32(_mm_cvtsi32_si128(static_cast<int>(c10)));
    const __m128i d = _mm_cvtepu8_epi32(_mm_cvtsi32_si128(static_cast<int>(c11)));
    const __m128i vx = _mm_set1_epi32(ex);
    const __m128i vy = _mm_set1_epi32(ey);
    // The arithmetic shift keeps the sign of a falling difference, as the scalar sum does. A
    // product is at most 255 * 65535 in size, which fits a 32-bit lane.
    const __m128i t1 =
        _mm_and_si128(_mm_add_epi32(_mm_srai_epi32(_mm_mullo_epi32(_mm_sub_epi32(b, a), vx), 16), a), byte);
    const __m128i t2 =
        _mm_and_si128(_mm_add_epi32(_mm_srai_epi32(_mm_mullo_epi32(_mm_sub_epi32(d, c), vx), 16), c), byte);
    const __m128i out = _mm_and_si128(
        _mm_add_epi32(_mm_srai_epi32(_mm_mullo_epi32(_mm_sub_epi32(t2, t1), vy), 16), t1), byte);
    // The lanes are already masked to 0..255, so the saturating packs only gather them into four
    // bytes.
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_packus_epi32(out, out), out)));
}
#endif

// One row of the turned picture: the source point starts at (sdx, sdy) and steps by (icos, isin).
template <typename MixFn>
inline __attribute__((always_inline)) void TurnRow(const std::vector<uint32_t>& pixels, int width, int height,
                                                   uint32_t* out, int count, int sdx, int sdy, int icos,
                                                   int isin, const MixFn& mix) {
    for (int x = 0; x < count; ++x, sdx += icos, sdy += isin) {
        // The shift rounds down, so a point at -0.25 gives -1 and is left out, where a division
        // would give 0.
        const int dx = sdx >> 16;
        const int dy = sdy >> 16;
        // The mix also reads the pixel to the right and the row below, so the last column and row
        // cannot be a starting point. Output pixels left out here keep the zero Turn filled in.
        if (dx > -1 && dy > -1 && dx < width - 1 && dy < height - 1) {
            const uint32_t* p = pixels.data() + static_cast<size_t>(dy) * width + dx;
            out[x] = mix(p[0], p[1], p[width], p[width + 1], sdx & 0xFFFF, sdy & 0xFFFF);
        }
    }
}

void TurnRowScalar(const std::vector<uint32_t>& pixels, int width, int height, uint32_t* out, int count,
                   int sdx, int sdy, int icos, int isin) {
    TurnRow(pixels, width, height, out, count, sdx, sdy, icos, isin, MixScalar);
}

#ifdef STRATOVEX_TURN_SIMD
// TurnRow is forced inline, so its loop is built for SSE4.1 together with the mixer. Call this
// only after HasSse41 has said yes.
__attribute__((target("sse4.1"))) void TurnRowSse41(const std::vector<uint32_t>& pixels, int width,
                                                    int height, uint32_t* out, int count, int sdx, int sdy,
                                                    int icos, int isin) {
    TurnRow(pixels, width, height, out, count, sdx, sdy, icos, isin, MixSse41);
}
#endif

} // namespace

bool TurnedPicture::Turn(const std::vector<uint32_t>& pixels, int width, int height, const SDL_FRect& dst,
                         double angle) {
    // SDL places the copy on whole pixels, cutting the fractions off, and turns about the
    // rectangle's own centre.
    const SDL_Rect placed{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                          static_cast<int>(dst.h)};
    // The size must match for row indexing to hold, and a side under 2 has no neighbour to mix
    // with. The test comes before any member is changed.
    if (placed.w != width || placed.h != height || width < 2 || height < 2 ||
        pixels.size() != static_cast<size_t>(width) * height) {
        return false;
    }
    // The centre keeps the fraction that the placement drops: a width of 64.5 turns about 32.25.
    const double cx = dst.w / 2.0f;
    const double cy = dst.h / 2.0f;
    const double turn = angle * (std::numbers::pi / 180.0);
    const double sine = std::sin(turn);
    const double cosine = std::cos(turn);
    // The bounds of the corner pixels' centres turned, whole pixels around them.
    double x0 = 0.0;
    double x1 = 0.0;
    double y0 = 0.0;
    double y1 = 0.0;
    bool isFirst = true;
    const double lastX = width - 0.5;
    const double lastY = height - 0.5;
    for (const auto& [u, v] : {std::array<double, 2>{0.5 - cx, 0.5 - cy},
                               {lastX - cx, 0.5 - cy},
                               {0.5 - cx, lastY - cy},
                               {lastX - cx, lastY - cy}}) {
        const double x = u * cosine - v * sine;
        const double y = u * sine + v * cosine;
        x0 = isFirst ? x : std::min(x0, x);
        x1 = isFirst ? x : std::max(x1, x);
        y0 = isFirst ? y : std::min(y0, y);
        y1 = isFirst ? y : std::max(y1, y);
        isFirst = false;
    }
    // The bounds are relative to the centre and are moved back to the rectangle's corner. A 4x2
    // picture turned by 90 degrees spans 2x4, with left 1 and top -1.
    const int left = static_cast<int>(std::floor(x0)) + static_cast<int>(cx);
    const int top = static_cast<int>(std::floor(y0)) + static_cast<int>(cy);
    const int w = static_cast<int>(std::ceil(x1)) - static_cast<int>(std::floor(x0));
    const int h = static_cast<int>(std::ceil(y1)) - static_cast<int>(std::floor(y0));
    m_iWidth = w;
    m_at = {placed.x + left, placed.y + top};
    m_arPixels.assign(static_cast<size_t>(w) * h, 0);
    // Each output pixel's centre, turned back into the picture, in 16.16 fixed point.
    const int isin = static_cast<int>(-sine * 65536.0);
    const int icos = static_cast<int>(cosine * 65536.0);
    const int fixedCx = static_cast<int>(cx * 65536.0);
    const int fixedCy = static_cast<int>(cy * 65536.0);
    constexpr int HALF = 1 << 15;
    for (int y = 0; y < h; ++y) {
        const double sx = left + 0.5 - cx;
        const double sy = top + y + 0.5 - cy;
        // Each row start is worked out afresh, so the rounding of the steps does not build up from
        // row to row. Taking HALF off makes a point on a pixel's centre land on its index with no
        // fraction.
        const int sdx = static_cast<int>((icos * sx - isin * sy) + fixedCx - HALF);
        const int sdy = static_cast<int>((isin * sx + icos * sy) + fixedCy - HALF);
        uint32_t* out = m_arPixels.data() + static_cast<size_t>(y) * w;
#ifdef STRATOVEX_TURN_SIMD
        if (HasSse41()) {
            TurnRowSse41(pixels, width, height, out, w, sdx, sdy, icos, isin);
            continue;
        }
#endif
        TurnRowScalar(pixels, width, height, out, w, sdx, sdy, icos, isin);
    }
    return true;
}

} // namespace platform
