/*
 * Prints with an explicit length, since a string_view need not end in a zero.
 */
#include "platform/core/StderrLog.h"

#include <cstdio>

namespace platform {

void StderrLog::Write(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace platform
