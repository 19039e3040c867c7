#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// The parts of a picture's rows that change what lies below it: runs of pixels that are not
// clear, each either wholly opaque (copied) or not (blended); clear pixels are in no run.
// A picture's opaque middle between soft edges is then copied rather than blended. A picture
// whose runs hold few of its pixels keeps those pixels one after the other as well: its runs are
// then read as one stream, not a few pixels here and there across a picture of megabytes, each
// a wait on memory.
class PixelRuns {
public:
    // Pictures are at most a few thousand pixels wide (the sprite cache's largest side).
    struct Run {
        uint16_t start = 0;
        uint16_t length = 0;
        bool isOpaque = false;
    };
    // Opaque stretches shorter than this are blended with their neighbours: a copy of a few
    // pixels saves less than the run costs.
    static constexpr int MIN_COPY = 8;
    // Runs holding at most this share of the picture's pixels (in 256ths) are kept packed.
    static constexpr size_t MAX_PACKED_SHARE = 64;

    PixelRuns() = default;
    // Of `pixels` (ARGB, straight alpha), `width` a row.
    PixelRuns(const std::vector<uint32_t>& pixels, int width);
    static constexpr int MAX_WIDTH = 65535;

    // Row y's runs, left to right.
    std::span<const Run> Row(int y) const;
    // The pixels of row y's runs, the first run's, then the next one's; null when they are not
    // kept packed, or for a row past the picture.
    const uint32_t* RowPixels(int y) const {
        return y >= 0 && static_cast<size_t>(y) + 1 < m_rowPixelFirst.size()
                   ? m_arPacked.data() + m_rowPixelFirst[y]
                   : nullptr;
    }
    bool IsEmpty() const { return m_rowFirst.empty(); }
    size_t Bytes() const {
        return m_runs.size() * sizeof(Run) + (m_rowFirst.size() + m_rowPixelFirst.size()) * sizeof(uint32_t) +
               m_arPacked.size() * sizeof(uint32_t);
    }

private:
    void Add(int start, int length, bool isOpaque);

    std::vector<Run> m_runs;
    // Row y's runs are m_runs[m_rowFirst[y] .. m_rowFirst[y + 1]).
    std::vector<uint32_t> m_rowFirst;
    // When packed, row y's run pixels start at m_arPacked[m_rowPixelFirst[y]].
    std::vector<uint32_t> m_arPacked;
    std::vector<uint32_t> m_rowPixelFirst;
};

} // namespace platform
