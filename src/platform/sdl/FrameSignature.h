#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// A 64-bit hash of what a frame shows, fed value by value, a word at a time in the manner of
// FNV-1a; two frames with the same signature draw the same picture, so the second need not be
// drawn.
class FrameSignature {
public:
    void Add(std::string_view bytes);
    void Add(uint64_t value);
    void Add(float value);
    void Add(const void* pointer);
    uint64_t Value() const { return m_iHash; }

private:
    static constexpr uint64_t PRIME = 1099511628211ull;
    uint64_t m_iHash = 14695981039346656037ull;
};

} // namespace platform
