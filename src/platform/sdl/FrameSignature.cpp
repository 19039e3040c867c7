#include "platform/sdl/FrameSignature.h"

#include <cstring>

namespace platform {

void FrameSignature::Add(std::string_view bytes) {
    for (const char c : bytes) {
        m_iHash = (m_iHash ^ static_cast<uint8_t>(c)) * PRIME;
    }
    // The length keeps "ab","c" apart from "a","bc".
    Add(static_cast<uint64_t>(bytes.size()));
}

void FrameSignature::Add(uint64_t value) {
    for (int i = 0; i < 8; ++i) {
        m_iHash = (m_iHash ^ ((value >> (i * 8)) & 0xFF)) * PRIME;
    }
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
