#pragma once

#include "platform/sdl/PixelRuns.h"

#include <cstdint>
#include <vector>

namespace platform {

// A picture stretched to a size in whole pixels as SDL's software renderer stretches a smoothly
// scaled copy before it blends it, kept for the frames that follow: a pulsing picture keeps its
// size on screen for several frames, yet SDL stretches it anew for every copy.
class StretchedCopy {
public:
    // `pixels` (ARGB, straight alpha, `width` a row) stretched to w x h; stretched again only
    // when the size is not the last one asked for. False when SDL cannot stretch it.
    bool Stretch(const std::vector<uint32_t>& pixels, int width, int w, int h);
    const std::vector<uint32_t>& Pixels() const { return m_arPixels; }
    const PixelRuns& Runs() const { return m_runs; }
    int Width() const { return m_iWidth; }

private:
    std::vector<uint32_t> m_arPixels;
    PixelRuns m_runs;
    int m_iWidth = 0;
    int m_iHeight = 0;
};

} // namespace platform
