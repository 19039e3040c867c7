#include "platform/sdl/ScreenShake.h"

namespace platform {

void ScreenShake::Advance(float seconds) {
    if (m_fLeft > 0.0f) {
        m_fLeft = m_fLeft > seconds ? m_fLeft - seconds : 0.0f;
        ++m_iStep;
    }
}

Vector2 ScreenShake::Offset() const {
    if (m_fLeft <= 0.0f) {
        return {};
    }
    // A fixed zig-zag, not random: the same shake every time, and no draw on the game's random source.
    static constexpr float PATTERN[][2] = {
        {1.0f, 0.4f}, {-0.8f, -0.9f}, {0.6f, -0.3f}, {-1.0f, 0.7f}, {0.3f, 1.0f}};
    const auto& p = PATTERN[m_iStep % 5];
    const float k = AMPLITUDE * m_fLeft / SECONDS;
    return {p[0] * k, p[1] * k};
}

} // namespace platform
