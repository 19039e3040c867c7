/*
 * Produces repeatable random numbers from a 64-bit seed. The constructor stretches the seed into
 * four state words, Next advances them, and both range methods scale what Next returns. Results
 * depend on the order of calls as well as on the seed, since the methods share one state.
 */
#include "platform/core/SeededRandom.h"

namespace platform {

namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) {
    // k must be from 1 to 63, because shifting a 64-bit value by 64 is undefined.
    return (x << k) | (x >> (64 - k));
}

} // namespace

SeededRandom::SeededRandom(std::uint64_t seed) {
    // SplitMix moves seed on at each call, so the four words differ and cannot all be zero, a
    // state Next could never leave.
    for (auto& s : m_state) {
        s = SplitMix(seed);
    }
}

// xoshiro256**
std::uint64_t SeededRandom::Next() {
    const std::uint64_t result = RotateLeft(m_state[1] * 5, 7) * 9;
    const std::uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = RotateLeft(m_state[3], 45);
    return result;
}

int SeededRandom::RangeInt(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // The subtraction is done in 64 bits because the distance between two ints can overflow an
    // int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                          static_cast<std::int64_t>(minInclusive));
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r = Next();
    // limit is a multiple of span. With a span of 10 the six highest 64-bit values are drawn
    // again, as they would favour the low remainders.
    while (r >= limit) {
        r = Next();
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(r % span));
}

float SeededRandom::RangeFloat(float minInclusive, float maxInclusive) {
    // 24 random bits over [0, 1] with both ends reachable.
    const float u = static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
    // A reversed range works too: from 5 to 2, a u of 0.5 gives 3.5.
    const float v = minInclusive + (maxInclusive - minInclusive) * u;
    // Rounding must not step outside the range.
    const float lo = minInclusive < maxInclusive ? minInclusive : maxInclusive;
    const float hi = minInclusive < maxInclusive ? maxInclusive : minInclusive;
    return v < lo ? lo : (v > hi ? hi : v);
}

} // namespace platform
