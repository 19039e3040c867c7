#pragma once

#include "platform/core/Clock.h"

namespace platform {

// The machine's own clock and time zone.
class SystemClock : public Clock {
public:
    TimePoint UtcNow() const override;
    TimePoint LocalNow() const override;
};

} // namespace platform
