#include "platform/sdl/FrameSignature.h"

#include <cstring>

namespace platform {

void FrameSignature::Add(std::string_view bytes) {
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        uint64_t word = 0;
        std::memcpy(&word, bytes.data() + i, sizeof word);
        Add(word);
    }
    uint64_t tail = 0;
    if (i < bytes.size()) {
        std::memcpy(&tail, bytes.data() + i, bytes.size() - i);
    }
    Add(tail);
    // The length keeps "ab","c" apart from "a","bc".
    Add(static_cast<uint64_t>(bytes.size()));
}

void FrameSignature::Add(uint64_t value) {
    // A word at a time; the shift lets the high bits reach the low ones, which the product
    // alone never does.
    m_iHash = (m_iHash ^ value) * PRIME;
    m_iHash ^= m_iHash >> 29;
}

void FrameSignature::Add(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Add(static_cast<uint64_t>(bits));
}

void FrameSignature::Add(const void* pointer) {
    Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(pointer)));
}

} // namespace platform
