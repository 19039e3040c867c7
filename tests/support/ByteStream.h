/*
 * Puts together test input for a binary-formatter reader. Each method appends to the same bytes
 * and returns the stream, so a chain of calls reads in stream order; numbers go in low byte first.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

// Builds binary-formatter streams byte by byte for reader tests.
struct ByteStream {
    std::vector<uint8_t> bytes;

    ByteStream& U8(uint8_t v) {
        bytes.push_back(v);
        return *this;
    }
    ByteStream& I32(int32_t v) {
        for (int i = 0; i < 4; ++i) {
            bytes.push_back(uint8_t(uint32_t(v) >> (8 * i)));
        }
        return *this;
    }
    ByteStream& I16(int16_t v) { return U8(uint8_t(v)).U8(uint8_t(uint16_t(v) >> 8)); }
    ByteStream& F64(double v) {
        const uint64_t bits = std::bit_cast<uint64_t>(v);
        for (int i = 0; i < 8; ++i) {
            bytes.push_back(uint8_t(bits >> (8 * i)));
        }
        return *this;
    }
    ByteStream& Raw(const std::string& text) {
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    // The length in bytes comes first, seven bits at a time from the low end, with the high bit
    // set while more follow: 200 becomes 0xC8 0x01.
    ByteStream& Str(const std::string& text) {
        uint32_t length = uint32_t(text.size());
        while (length >= 0x80) {
            U8(uint8_t(length | 0x80));
            length >>= 7;
        }
        return U8(uint8_t(length)).Raw(text);
    }
    ByteStream& Header(int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    ByteStream& Library(int32_t id, const std::string& name) { return U8(12).I32(id).Str(name); }
    ByteStream& End() { return U8(11); }
};
