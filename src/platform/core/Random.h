#pragma once

namespace platform {

// Uniform random numbers. Integer ranges exclude their upper end, float ranges include it.
class Random {
public:
    virtual ~Random() = default;
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int RangeInt(int minInclusive, int maxExclusive) = 0;
    // A float in [minInclusive, maxInclusive].
    virtual float RangeFloat(float minInclusive, float maxInclusive) = 0;
};

} // namespace platform
