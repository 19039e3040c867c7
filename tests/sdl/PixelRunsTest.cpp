/*
 * Checks how PixelRuns splits rows of 32-bit pixels, alpha in the top byte, into runs to copy or
 * blend, leaving out clear pixels. One picture covers the splitting and the bounds of Row, the
 * other the packed pixels that RowPixels points to when the runs are few.
 */
#include "platform/sdl/PixelRuns.h"

#include <gtest/gtest.h>

#include <vector>

using platform::PixelRuns;

namespace {

// Builds a row from pairs of alpha and count, all in one colour, so that only alpha can decide
// where runs split: {128, 2} gives two pixels of 0x80123456.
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
    // The ten opaque pixels get a run of their own, but the three at 16 to 18 join the soft one at
    // 15 in a single blended run of four.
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
    EXPECT_EQ(runs.RowPixels(0), nullptr) << "runs holding most of the picture are read in place";
}

TEST(PixelRunsTest, TheFewRunsOfAMostlyClearPictureKeepTheirPixelsOneAfterTheOther) {
    const int width = 200;
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * 4, 0);
    // Row 1: a soft pixel, then ten opaque ones further on; row 3: two soft ones.
    pixels[width + 7] = 0x80112233u;
    for (int x = 50; x < 60; ++x) {
        // Each pixel carries its own column as colour, so a copy taken from the wrong column fails
        // the comparison.
        pixels[static_cast<size_t>(width) + x] = 0xFF000000u | static_cast<uint32_t>(x);
    }
    pixels[3 * width + 190] = 0x10AABBCCu;
    pixels[3 * width + 191] = 0x20DDEEFFu;
    const PixelRuns runs(pixels, width);

    ASSERT_NE(runs.RowPixels(0), nullptr);
    EXPECT_EQ(runs.RowPixels(0), runs.RowPixels(1)) << "an empty row holds no pixels";
    const auto row = runs.Row(1);
    ASSERT_EQ(row.size(), 2u);
    const uint32_t* packed = runs.RowPixels(1);
    for (const PixelRuns::Run& run : row) {
        for (int i = 0; i < run.length; ++i) {
            // The packed pointer moves on by one per pixel across both runs, while the source
            // jumps from column 7 to column 50.
            EXPECT_EQ(*packed++, pixels[static_cast<size_t>(width) + run.start + i]) << run.start + i;
        }
    }
    // Row 1 packs 1 + 10 pixels, so eleven steps on is where row 2 starts, although that row is
    // empty.
    EXPECT_EQ(packed, runs.RowPixels(2));
    EXPECT_EQ(runs.RowPixels(3)[0], 0x10AABBCCu);
    EXPECT_EQ(runs.RowPixels(3)[1], 0x20DDEEFFu);
    EXPECT_EQ(runs.RowPixels(4), nullptr) << "a row past the picture";
    EXPECT_EQ(runs.RowPixels(-1), nullptr);
}

} // namespace
