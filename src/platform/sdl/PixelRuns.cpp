/*
 * Splits a picture's rows into runs of visible pixels, so that a drawing loop can skip the clear
 * ones. The constructor scans each row into stretches of one kind, Add stores or joins them, and a
 * second pass packs the pixels of sparse pictures. Both offset tables end with one extra entry, so
 * a row's end is the next row's start.
 */
#include "platform/sdl/PixelRuns.h"

namespace platform {

namespace {

enum class Kind { Clear, Opaque, Partial };

Kind KindOf(uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    return alpha == 0 ? Kind::Clear : alpha == 255 ? Kind::Opaque : Kind::Partial;
}

} // namespace

PixelRuns::PixelRuns(const std::vector<uint32_t>& pixels, int width) {
    // An unusable width gives no rows, and Row then returns empty spans.
    const int rows =
        width > 0 && width <= MAX_WIDTH ? static_cast<int>(pixels.size() / static_cast<size_t>(width)) : 0;
    m_rowFirst.reserve(static_cast<size_t>(rows) + 1);
    for (int y = 0; y < rows; ++y) {
        m_rowFirst.push_back(static_cast<uint32_t>(m_runs.size()));
        const uint32_t* row = pixels.data() + static_cast<size_t>(y) * width;
        for (int x = 0; x < width;) {
            const Kind kind = KindOf(row[x]);
            int end = x + 1;
            while (end < width && KindOf(row[end]) == kind) {
                ++end;
            }
            if (kind != Kind::Clear) {
                Add(x, end - x, kind == Kind::Opaque && end - x >= MIN_COPY);
            }
            x = end;
        }
    }
    m_rowFirst.push_back(static_cast<uint32_t>(m_runs.size()));
    size_t held = 0;
    for (const Run& run : m_runs) {
        held += run.length;
    }
    // The share is a quarter: a picture of 1000 pixels is packed with up to 250 held pixels, not
    // with 251.
    if (rows == 0 || held * 256 > static_cast<size_t>(rows) * width * MAX_PACKED_SHARE) {
        return;
    }
    m_arPacked.reserve(held);
    m_rowPixelFirst.reserve(static_cast<size_t>(rows) + 1);
    for (int y = 0; y < rows; ++y) {
        m_rowPixelFirst.push_back(static_cast<uint32_t>(m_arPacked.size()));
        const uint32_t* row = pixels.data() + static_cast<size_t>(y) * width;
        for (const Run& run : Row(y)) {
            m_arPacked.insert(m_arPacked.end(), row + run.start, row + run.start + run.length);
        }
    }
    m_rowPixelFirst.push_back(static_cast<uint32_t>(m_arPacked.size()));
}

// A blended run that meets the last one of its row, also blended, joins it.
void PixelRuns::Add(int start, int length, bool isOpaque) {
    // The last m_rowFirst entry is the run count when this row began, so a larger count means the
    // row already has a run to join.
    const bool isSameRow = m_runs.size() > m_rowFirst.back();
    if (!isOpaque && isSameRow) {
        Run& last = m_runs.back();
        if (!last.isOpaque && last.start + last.length == start) {
            // Three soft pixels, five opaque ones and two soft ones become one blended run of
            // length 10. The sum fits 16 bits because a row is at most MAX_WIDTH wide.
            last.length = static_cast<uint16_t>(last.length + length);
            return;
        }
    }
    m_runs.push_back({static_cast<uint16_t>(start), static_cast<uint16_t>(length), isOpaque});
}

std::span<const PixelRuns::Run> PixelRuns::Row(int y) const {
    if (y < 0 || static_cast<size_t>(y) + 1 >= m_rowFirst.size()) {
        return {};
    }
    return std::span<const Run>(m_runs).subspan(m_rowFirst[y], m_rowFirst[y + 1] - m_rowFirst[y]);
}

} // namespace platform
