#pragma once

#include <cstddef>
#include <deque>
#include <initializer_list>

#include "platform/core/Random.h"

namespace platform {

// Test double: hands out the queued values in order. A queued value outside the asked
// range is clamped into it, so a script cannot produce an impossible draw. When the queue
// is empty each call returns the lower end of its range and counts as an unscripted draw.
class ScriptedRandom : public Random {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<double> values) : m_values(values) {}

    void Push(double value) { m_values.push_back(value); }
    std::size_t Remaining() const { return m_values.size(); }
    std::size_t UnscriptedDraws() const { return m_iUnscripted; }

    int RangeInt(int minInclusive, int maxExclusive) override;
    float RangeFloat(float minInclusive, float maxInclusive) override;

private:
    std::deque<double> m_values;
    std::size_t m_iUnscripted = 0;
};

} // namespace platform
