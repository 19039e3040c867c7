#include "platform/scene/Routine.h"

#include "platform/core/FrameTime.h"

namespace platform {

namespace {
// Sums of float frame times land a hair below the exact wait.
constexpr double WAIT_TOLERANCE = 1e-6;
} // namespace

bool WaitRoutine::Step(const FrameTime& time) {
    if (m_dStart < 0.0) {
        m_dStart = time.Time();
    }
    if (time.Time() - m_dStart + WAIT_TOLERANCE < m_fSeconds) {
        return true;
    }
    if (m_action) {
        m_action();
    }
    return false;
}

} // namespace platform
