#pragma once

#include <filesystem>
#include <string_view>

// The folder where a program keeps what outlives it.
struct DataFolder {
    // `override` when given, else $XDG_DATA_HOME/<appName>, else ~/.local/share/<appName>;
    // a relative XDG_DATA_HOME is ignored, as the XDG rules ask.
    static std::filesystem::path Resolve(std::string_view appName,
                                         const std::filesystem::path& override = {});
    // Creates the folder and its parents when missing; false when that fails.
    static bool Ensure(const std::filesystem::path& folder);
};
