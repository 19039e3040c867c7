#pragma once

#include "platform/core/Log.h"

namespace platform {

// Log lines go to standard error.
class StderrLog : public Log {
public:
    void Write(std::string_view line) override;
};

} // namespace platform
