#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

// The folder where a program keeps what outlives it.
struct DataFolder {
    // `override` when given, else $XDG_DATA_HOME/<appName>, else ~/.local/share/<appName>;
    // a relative XDG_DATA_HOME is ignored, as the XDG rules ask.
    static std::filesystem::path Resolve(std::string_view appName,
                                         const std::filesystem::path& override = {});
    // Creates the folder and its parents when missing; false when that fails, with the
    // system's reason in `why` when given.
    static bool Ensure(const std::filesystem::path& folder, std::error_code* why = nullptr);
};
