#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The game's content files by relative path ("tables/drill.xml"): either the copies built
// into the program or the files of a folder given at start-up.
class AssetStore {
public:
    // Files larger than this are refused rather than read.
    static constexpr std::uintmax_t MAX_FILE_SIZE = 16u << 20;

    static AssetStore Embedded();
    static AssetStore FromFolder(std::filesystem::path folder);
    // These files with one of them given other contents, for checks of content in memory.
    AssetStore WithFile(std::string_view relativePath, std::string bytes) const;

    // The file's bytes, or nothing when it does not exist or cannot be read.
    std::optional<std::string> Read(std::string_view relativePath) const;
    // Whether the file is there but over MAX_FILE_SIZE, which Read refuses.
    bool IsTooLarge(std::string_view relativePath) const;
    // How messages name a file: its path in the folder, or its relative path when built in.
    std::string Describe(std::string_view relativePath) const;

private:
    explicit AssetStore(std::optional<std::filesystem::path> folder) : m_folder(std::move(folder)) {}

    std::optional<std::filesystem::path> m_folder;
    std::optional<std::pair<std::string, std::string>> m_replaced; // path, contents
};
