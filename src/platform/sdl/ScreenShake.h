#pragma once

#include "platform/core/Vector2.h"

namespace platform {

// Stands in for the phone's vibration motor: each request jolts the picture for a moment.
class ScreenShake {
public:
    static constexpr float SECONDS = 0.3f;
    static constexpr float AMPLITUDE = 8.0f; // canvas pixels at the start

    void Start() { m_fLeft = SECONDS; }
    // This frame's vibration requests: they start a shake unless reduced motion is asked
    // for, which also stops one under way.
    void Take(int requests, bool isReducedMotion) {
        if (isReducedMotion) {
            m_fLeft = 0.0f;
        } else if (requests > 0) {
            Start();
        }
    }
    bool IsActive() const { return m_fLeft > 0.0f; }
    // Advances by real (unscaled) time: a paused game still shakes when asked.
    void Advance(float seconds);
    // Offset of the canvas this frame; fades out over the shake.
    Vector2 Offset() const;

private:
    float m_fLeft = 0.0f;
    int m_iStep = 0;
};

} // namespace platform
