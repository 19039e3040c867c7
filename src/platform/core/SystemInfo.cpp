/*
 * Picks the game's language from the locale variables.
 */
#include "platform/core/SystemInfo.h"

#include <cstdlib>
#include <string_view>

namespace platform {

SystemInfo SystemInfo::FromEnvironment() {
    SystemInfo info;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            if (std::string_view(value).starts_with("ko")) {
                info.language = "Korean";
            }
            // The first non-empty variable decides, so LC_ALL set to "en_US" hides a Korean LANG.
            break;
        }
    }
    return info;
}

} // namespace platform
