#pragma once

#include "platform/core/Vector2.h"

namespace platform {

// Stands in for the phone's vibration motor: each request jolts the picture for a moment.
class ScreenShake {
public:
    static constexpr float SECONDS = 0.3f;
    static constexpr float AMPLITUDE = 8.0f; // canvas pixels at the start

    void Start() { m_fLeft = SECONDS; }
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
