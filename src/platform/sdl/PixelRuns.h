#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// The parts of a picture's rows that change what lies below it: runs of pixels that are not
// clear, each either wholly opaque (copied) or not (blended); clear pixels are in no run.
// A picture's opaque middle between soft edges is then copied rather than blended.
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

    PixelRuns() = default;
    // Of `pixels` (ARGB, straight alpha), `width` a row.
    PixelRuns(const std::vector<uint32_t>& pixels, int width);
    static constexpr int MAX_WIDTH = 65535;

    // Row y's runs, left to right.
    std::span<const Run> Row(int y) const;
    bool IsEmpty() const { return m_rowFirst.empty(); }
    size_t Bytes() const { return m_runs.size() * sizeof(Run) + m_rowFirst.size() * sizeof(uint32_t); }

private:
    void Add(int start, int length, bool isOpaque);

    std::vector<Run> m_runs;
    // Row y's runs are m_runs[m_rowFirst[y] .. m_rowFirst[y + 1]).
    std::vector<uint32_t> m_rowFirst;
};

} // namespace platform
