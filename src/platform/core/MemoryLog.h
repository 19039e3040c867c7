#pragma once

#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace platform {

// Keeps log lines for tests to read.
class MemoryLog : public Log {
public:
    void Write(std::string_view line) override { lines.emplace_back(line); }

    std::vector<std::string> lines;
};

} // namespace platform
