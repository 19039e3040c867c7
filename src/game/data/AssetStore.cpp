/*
 * Serves content bytes by relative path: one in-memory replacement is tried first, then either the
 * built-in assets or a folder on disk. An unset m_folder selects the built-in assets; when it is
 * set they are not consulted, even for a file the folder lacks. Lookups leave the store unchanged,
 * and WithFile works on a copy.
 */
#include "game/data/AssetStore.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "game/data/EmbeddedAssets.h"

AssetStore AssetStore::Embedded() {
    return AssetStore(std::nullopt);
}

AssetStore AssetStore::FromFolder(std::filesystem::path folder) {
    return AssetStore(std::move(folder));
}

AssetStore AssetStore::WithFile(std::string_view relativePath, std::string bytes) const {
    // emplace discards an earlier replacement, so of two chained WithFile calls the second one
    // counts.
    AssetStore store = *this;
    store.m_replaced.emplace(std::string(relativePath), std::move(bytes));
    return store;
}

std::optional<std::string> AssetStore::Read(std::string_view relativePath) const {
    if (m_replaced && m_replaced->first == relativePath) {
        return m_replaced->second;
    }
    if (!m_folder) {
        std::span<const EmbeddedAsset> assets = GetEmbeddedAssets();
        // The binary search needs the embedded assets sorted by path in ascending byte order.
        auto it = std::lower_bound(
            assets.begin(), assets.end(), relativePath,
            [](const EmbeddedAsset& asset, std::string_view path) { return asset.path < path; });
        if (it == assets.end() || it->path != relativePath) {
            return std::nullopt;
        }
        return std::string(it->bytes);
    }
    const std::filesystem::path path = *m_folder / relativePath;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > MAX_FILE_SIZE) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes(static_cast<size_t>(size), '\0');
    // A file that shrank after its size was taken gives a short read, which fails here instead of
    // returning padded bytes.
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
}

bool AssetStore::IsTooLarge(std::string_view relativePath) const {
    if (m_replaced && m_replaced->first == relativePath) {
        return m_replaced->second.size() > MAX_FILE_SIZE;
    }
    if (!m_folder) {
        return false;
    }
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(*m_folder / relativePath, ec);
    // An error such as a missing file gives false, leaving Read to report it.
    return !ec && size > MAX_FILE_SIZE;
}

std::string AssetStore::Describe(std::string_view relativePath) const {
    if (!m_folder) {
        return std::string(relativePath);
    }
    return (*m_folder / relativePath).string();
}
