/*
 * Copies the variable's old value into a string, since a later setenv may invalidate getenv's
 * pointer; an empty optional means it was unset.
 */
#include "platform/sdl/ScopedEnvironment.h"

#include <cstdlib>

namespace platform {

ScopedEnvironment::ScopedEnvironment(const char* name, const char* value) : m_sName(name) {
    if (const char* previous = std::getenv(name)) {
        m_previous = previous;
    }
    setenv(name, value, 1);
}

ScopedEnvironment::~ScopedEnvironment() {
    if (m_previous) {
        setenv(m_sName.c_str(), m_previous->c_str(), 1);
    } else {
        unsetenv(m_sName.c_str());
    }
}

} // namespace platform
