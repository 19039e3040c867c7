/*
 * Builds a complete PNG in memory and writes it to disk in one go. Encode puts a filter byte
 * before each row, wraps the result as a zlib stream of stored blocks and passes it to PutChunk,
 * which adds length and checksum. Write opens its target only after encoding has succeeded.
 */
#include "platform/sdl/PngWriter.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>

namespace platform {

namespace {

// Most significant byte first, the order of PNG's numbers and of the zlib trailer.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

// The length counts the data alone, while the checksum covers the four type letters and the data.
void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    PutU32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutU32(out, PngWriter::Crc32(out.data() + start, out.size() - start));
}

} // namespace

uint32_t PngWriter::Crc32(const uint8_t* data, size_t size, uint32_t crc) {
    static const std::array<uint32_t, 256> TABLE = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    // Inverting on the way in and out lets a caller pass an earlier result as crc and continue the
    // checksum over the next bytes.
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) {
        crc = TABLE[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    }
    return ~crc;
}

// Starting from a = 1 and b = 0, the single byte 97 makes both sums 98 and the result 0x00620062.
// Reducing at each step keeps the sums from overflowing.
uint32_t PngWriter::Adler32(const uint8_t* data, size_t size) {
    constexpr uint32_t MOD = 65521;
    uint32_t a = 1;
    uint32_t b = 0;
    for (size_t i = 0; i < size; ++i) {
        a = (a + data[i]) % MOD;
        b = (b + a) % MOD;
    }
    return (b << 16) | a;
}

std::vector<uint8_t> PngWriter::Encode(int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        throw std::invalid_argument("PngWriter: pixel buffer does not match the image size");
    }
    const size_t stride = static_cast<size_t>(width) * 4;

    // Filter type 0 (none) in front of every row.
    std::vector<uint8_t> raw;
    raw.reserve((stride + 1) * height);
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), rgba.begin() + y * stride, rgba.begin() + (y + 1) * stride);
    }

    // A stored block has a 16-bit length, so 70000 raw bytes become one block of 65535 and a last
    // one of 4465.
    constexpr size_t MAX_STORED = 65535;
    std::vector<uint8_t> z;
    z.reserve(raw.size() + raw.size() / MAX_STORED * 5 + 16);
    z.push_back(0x78); // deflate, 32K window
    z.push_back(0x01); // no preset dictionary, fastest; 0x7801 is a multiple of 31
    size_t pos = 0;
    do {
        const size_t len = std::min(MAX_STORED, raw.size() - pos);
        const bool last = pos + len == raw.size();
        // The lowest bit marks the last block, and the zero bits above it say that the block is
        // stored.
        z.push_back(last ? 1 : 0);
        // The length goes in low byte first, followed by its complement, unlike the big-endian
        // numbers elsewhere in the format.
        z.push_back(static_cast<uint8_t>(len));
        z.push_back(static_cast<uint8_t>(len >> 8));
        z.push_back(static_cast<uint8_t>(~len));
        z.push_back(static_cast<uint8_t>(~len >> 8));
        z.insert(z.end(), raw.begin() + pos, raw.begin() + pos + len);
        pos += len;
    } while (pos < raw.size());
    // The checksum is taken over the raw rows, not over the blocks that wrap them.
    PutU32(z, Adler32(raw.data(), raw.size()));

    std::vector<uint8_t> header;
    PutU32(header, static_cast<uint32_t>(width));
    PutU32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8-bit RGBA, deflate, adaptive filters, no interlace

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", z);
    PutChunk(out, "IEND", {});
    return out;
}

// A pixel buffer of the wrong size throws from Encode before the file is opened, so an existing
// file stays as it was.
bool PngWriter::Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    const std::vector<uint8_t> png = Encode(width, height, rgba);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        return false;
    }
    const bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    // Closing flushes buffered bytes and can fail even when fwrite took them all. The file is
    // closed in either case before the partial one is removed.
    if (std::fclose(f) != 0 || !ok) {
        std::remove(path.c_str());
        return false;
    }
    return true;
}

} // namespace platform
