#pragma once

#include <cstdint>

#include "platform/core/Random.h"

namespace platform {

// A seeded generator whose sequence is the same on every machine and compiler
// (its own arithmetic, not the standard library's distributions).
class SeededRandom : public Random {
public:
    explicit SeededRandom(std::uint64_t seed);

    int RangeInt(int minInclusive, int maxExclusive) override;
    float RangeFloat(float minInclusive, float maxInclusive) override;

private:
    std::uint64_t Next();

    std::uint64_t m_state[4];
};

} // namespace platform
