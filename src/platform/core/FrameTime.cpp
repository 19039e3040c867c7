#include "platform/core/FrameTime.h"

#include <cmath>

namespace platform {

void FrameTime::BeginFrame(float measuredSeconds) {
    float dt = m_fixedDelta ? *m_fixedDelta : measuredSeconds;
    // A clock that jumps backwards or a broken measurement must not run time backwards.
    if (!std::isfinite(dt) || dt < 0.0f) {
        dt = 0.0f;
    }
    m_fUnscaledDelta = dt;
    m_fDelta = dt * m_fTimeScale;
    m_dTime += m_fDelta;
    m_dUnscaledTime += dt;
    ++m_iFrameCount;
}

void FrameTime::SetTimeScale(float scale) {
    m_fTimeScale = (std::isfinite(scale) && scale > 0.0f) ? scale : 0.0f;
}

} // namespace platform
