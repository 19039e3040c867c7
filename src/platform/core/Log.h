#pragma once

#include <string_view>

namespace platform {

// The platform's diagnostic log.
class Log {
public:
    virtual ~Log() = default;
    virtual void Write(std::string_view line) = 0;
};

} // namespace platform
