#include "platform/sdl/PixelRuns.h"

#include <gtest/gtest.h>

#include <vector>

using platform::PixelRuns;

namespace {

std::vector<uint32_t> Row(const std::vector<std::pair<uint32_t, int>>& stretches) {
    std::vector<uint32_t> row;
    for (const auto& [alpha, count] : stretches) {
        row.insert(row.end(), static_cast<size_t>(count), (alpha << 24) | 0x123456u);
    }
    return row;
}

TEST(PixelRunsTest, ClearPixelsAreSkippedLongOpaqueStretchesCopiedAndTheRestBlendedTogether) {
    // clear 3, soft 2, opaque 10, soft 1, opaque 3, clear 2; then a wholly clear row.
    std::vector<uint32_t> pixels = Row({{0, 3}, {128, 2}, {255, 10}, {40, 1}, {255, 3}, {0, 2}});
    const int width = static_cast<int>(pixels.size());
    const std::vector<uint32_t> clear = Row({{0, width}});
    pixels.insert(pixels.end(), clear.begin(), clear.end());
    const PixelRuns runs(pixels, width);

    const auto first = runs.Row(0);
    ASSERT_EQ(first.size(), 3u);
    const std::vector<std::tuple<int, int, bool>> expected = {{3, 2, false}, {5, 10, true}, {15, 4, false}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(first[i].start, std::get<0>(expected[i])) << i;
        EXPECT_EQ(first[i].length, std::get<1>(expected[i])) << i;
        EXPECT_EQ(first[i].isOpaque, std::get<2>(expected[i])) << i;
    }
    EXPECT_TRUE(runs.Row(1).empty());
    EXPECT_TRUE(runs.Row(2).empty()) << "a row past the picture";
    EXPECT_TRUE(runs.Row(-1).empty());
    EXPECT_TRUE(PixelRuns(pixels, 0).Row(0).empty()) << "a picture of no width";
}

} // namespace
