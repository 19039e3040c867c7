#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

// A small key-value store in one file. Every change rewrites the file atomically, so a
// crash keeps either the earlier or the later set of values; a damaged line is skipped.
// A store without a path keeps its values in memory only.
class SettingsStore {
public:
    explicit SettingsStore(std::filesystem::path path);

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // False when the file could not be written; the value is kept in memory regardless.
    bool SetInt(std::string_view key, int value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);

private:
    static constexpr size_t MAX_FILE_SIZE = size_t(1) << 20;
    std::filesystem::path m_sPath;
    std::map<std::string, std::string, std::less<>> m_values;

    bool Store();
};
