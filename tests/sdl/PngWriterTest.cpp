/*
 * Tests the PNG writer from its checksums up to whole files, which ImageMagick's convert decodes
 * so that the writer is not judged by its own reading. Bad sizes must throw from Encode, while a
 * path that cannot be written makes Write return false.
 */
#include "platform/sdl/PngWriter.h"

#include "support/ShellOutput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include "support/TempFolder.h"

using namespace platform;

TEST(PngWriterTest, ChecksumsMatchKnownValues) {
    const std::string text = "123456789";
    const auto* data = reinterpret_cast<const uint8_t*>(text.data());
    EXPECT_EQ(PngWriter::Crc32(data, text.size()), 0xCBF43926u);
    EXPECT_EQ(PngWriter::Adler32(data, text.size()), 0x091E01DEu);
}

TEST(PngWriterTest, ImageMagickReadsBackEveryPixel) {
    // Wide enough that the rows span several stored deflate blocks.
    const int w = 200;
    // Each row takes 800 bytes and a filter byte, 96120 in all, and a stored block holds at most
    // 65535.
    const int h = 120;
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<uint8_t>(x);
            p[1] = static_cast<uint8_t>(y * 2);
            p[2] = static_cast<uint8_t>(x ^ y);
            // Alpha runs from 255 down to 56 and never reaches zero, so no pixel is fully
            // transparent.
            p[3] = static_cast<uint8_t>(255 - x);
        }
    }
    const TempFolder folder;
    const std::filesystem::path file = folder / "test.png";
    ASSERT_TRUE(PngWriter::Write(file.string(), w, h, rgba));

    const std::string probe = "convert '" + file.string() + "' -format '%w %h' info:";
    EXPECT_EQ(ShellOutput(probe), "200 120");
    // Row 119 starts 95319 bytes into the rows, beyond what a first block can hold.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {199, 0}, {37, 61}, {199, 119}}) {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
        const std::string pixel =
            ShellOutput("convert '" + file.string() + "' -crop 1x1+" + std::to_string(x) + "+" +
                        std::to_string(y) + " -depth 8 rgba:-");
        // The length is given because the pixel at 0,0 begins with zero bytes, which would end a C
        // string.
        EXPECT_EQ(pixel, std::string(reinterpret_cast<const char*>(p), 4)) << "at " << x << "," << y;
    }
}

TEST(PngWriterTest, RefusesMismatchedBuffersAndUnwritablePaths) {
    // A 2x2 picture needs 16 bytes, so this buffer is one short.
    EXPECT_THROW(PngWriter::Encode(2, 2, std::vector<uint8_t>(15)), std::invalid_argument);
    EXPECT_THROW(PngWriter::Encode(0, 2, {}), std::invalid_argument);
    // Four bytes are right for one pixel, which leaves the path as the only reason to fail.
    EXPECT_FALSE(PngWriter::Write("/nonexistent-dir/x.png", 1, 1, {1, 2, 3, 4}));
}
