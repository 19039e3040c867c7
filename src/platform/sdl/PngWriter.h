#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Encodes 8-bit RGBA pixels as a PNG. The image data is kept in stored (uncompressed)
// deflate blocks: screenshots are for tests and bug reports, so size matters less than
// having no extra library.
class PngWriter {
public:
    // Pixels are rows of width * 4 bytes (R, G, B, A), top row first.
    static std::vector<uint8_t> Encode(int width, int height, const std::vector<uint8_t>& rgba);
    // Writes the encoded image; false (and the file left absent) when it cannot be written.
    static bool Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
    static uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0);
    static uint32_t Adler32(const uint8_t* data, size_t size);
};

} // namespace platform
