/*
 * Chooses the data folder from the override or the environment, then creates it on request;
 * Resolve itself touches no files.
 */
#include "platform/storage/DataFolder.h"

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

fs::path DataFolder::Resolve(std::string_view appName, const fs::path& override) {
    if (!override.empty()) {
        return override;
    }
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && fs::path(xdg).is_absolute()) {
        return fs::path(xdg) / appName;
    }
    const char* home = std::getenv("HOME");
    // An unset or empty HOME gives a path relative to the current folder.
    return fs::path(home != nullptr && *home != '\0' ? home : ".") / ".local" / "share" / appName;
}

bool DataFolder::Ensure(const fs::path& folder, std::error_code* why) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (why) {
        *why = error;
    }
    std::error_code ignored;
    // A folder that already existed counts as success.
    return fs::is_directory(folder, ignored);
}
