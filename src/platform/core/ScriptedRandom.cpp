/*
 * Answers random draws from a queue, one value per call, fitted into the range asked for.
 */
#include "platform/core/ScriptedRandom.h"

#include <algorithm>
#include <cmath>

namespace platform {

int ScriptedRandom::RangeInt(int minInclusive, int maxExclusive) {
    if (m_values.empty()) {
        ++m_iUnscripted;
        return minInclusive;
    }
    const double v = m_values.front();
    // The value is used up even when the range is empty, which keeps later draws in step with the
    // script.
    m_values.pop_front();
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // For the range 0 to 5, a queued 7.9 becomes 4 and -0.5 becomes 0.
    const double clamped =
        std::clamp(std::floor(v), static_cast<double>(minInclusive), static_cast<double>(maxExclusive) - 1.0);
    return static_cast<int>(clamped);
}

float ScriptedRandom::RangeFloat(float minInclusive, float maxInclusive) {
    if (m_values.empty()) {
        ++m_iUnscripted;
        return minInclusive;
    }
    const double v = m_values.front();
    m_values.pop_front();
    const double lo = std::min(minInclusive, maxInclusive);
    const double hi = std::max(minInclusive, maxInclusive);
    return static_cast<float>(std::clamp(v, lo, hi));
}

} // namespace platform
