#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

// Whole-file reads and writes. A write goes to a temporary file beside the target, is
// flushed to the disk and renamed over the target, and the folder is flushed too, so a
// crash or power loss at any moment leaves either the old or the new file whole.
struct AtomicFile {
    struct ReadResult {
        enum class Status { Ok, Missing, TooLarge, Failed };
        Status status = Status::Failed;
        std::vector<uint8_t> bytes;
        std::string error;
    };

    // False with `error` set when any step fails; the target is then unchanged.
    static bool Write(const std::filesystem::path& path, std::span<const uint8_t> bytes, std::string& error);
    // Reads the whole file, refusing one larger than maxSize bytes.
    static ReadResult Read(const std::filesystem::path& path, size_t maxSize);
};
