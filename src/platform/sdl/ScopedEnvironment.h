#pragma once

#include <optional>
#include <string>

namespace platform {

// Gives an environment variable a value for as long as it lives, then puts back what was
// there (or removes it). The environment is not safe to change while other threads read
// it, so make one before starting threads and let it go after they end.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string m_sName;
    std::optional<std::string> m_previous;
};

} // namespace platform
