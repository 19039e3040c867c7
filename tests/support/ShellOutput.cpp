/*
 * Collects a shell command's standard output until end of file; the exit status is dropped, and a
 * failed popen gives an empty text.
 */
#include "support/ShellOutput.h"

#include <array>
#include <cstdio>
#include <memory>

std::string ShellOutput(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) {
        return out;
    }
    std::array<char, 4096> buf{};
    size_t n = 0;
    while ((n = fread(buf.data(), 1, buf.size(), pipe.get())) > 0) {
        out.append(buf.data(), n);
    }
    return out;
}
