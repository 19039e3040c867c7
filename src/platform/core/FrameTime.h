#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// Frame delta, the global time scale and running totals. The runner begins each frame with
// the measured wall time; a fixed delta, when set, replaces the measurement so that runs
// are reproducible.
class FrameTime {
public:
    // Starts a frame that lasted `measuredSeconds` of wall time (ignored under a fixed delta).
    void BeginFrame(float measuredSeconds);

    // Seconds of the last frame scaled by the time scale: what countdowns subtract.
    float DeltaTime() const { return m_fDelta; }
    // Seconds of the last frame regardless of the time scale.
    float UnscaledDeltaTime() const { return m_fUnscaledDelta; }
    float GetTimeScale() const { return m_fTimeScale; }
    // Negative scales are taken as 0.
    void SetTimeScale(float scale);
    // Scaled and unscaled seconds since the start.
    double Time() const { return m_dTime; }
    double UnscaledTime() const { return m_dUnscaledTime; }
    // Frames begun so far; the first frame is number 1.
    std::int64_t FrameCount() const { return m_iFrameCount; }

    void SetFixedDelta(std::optional<float> seconds) { m_fixedDelta = seconds; }
    std::optional<float> FixedDelta() const { return m_fixedDelta; }

private:
    float m_fDelta = 0.0f;
    float m_fUnscaledDelta = 0.0f;
    float m_fTimeScale = 1.0f;
    double m_dTime = 0.0;
    double m_dUnscaledTime = 0.0;
    std::int64_t m_iFrameCount = 0;
    std::optional<float> m_fixedDelta;
};

} // namespace platform
