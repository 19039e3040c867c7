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

    // Why a write failed, in the terms a player can act on.
    enum class Fault { None, NotWritable, DiskFull, PathTooLong, Other };
    static Fault FaultOf(int systemError);

    // False with `error` set when any step fails; the target is then unchanged. A symbolic
    // link is followed: its final target is replaced in its own folder and the link stays.
    static bool Write(const std::filesystem::path& path, std::span<const uint8_t> bytes, std::string& error,
                      Fault* fault = nullptr);
    // Reads the whole file, refusing one larger than maxSize bytes. Anything but a regular
    // file (a pipe, a device, a socket) is refused without waiting on it; a link to nothing
    // is Failed, not Missing.
    static ReadResult Read(const std::filesystem::path& path, size_t maxSize);
    // The file a write to `path` replaces: `path` with its symbolic links followed.
    static std::filesystem::path Target(const std::filesystem::path& path);
    // Whether writes wait for the disk (the default). A tool that only replays the game and
    // needs no file to outlive a power loss turns it off: the writes stay whole and atomic
    // for every reader, but the process no longer waits on the disk twice for each one.
    static void SetFlushedToDisk(bool isFlushed);
    // Removes the temporary files that writes to `path` left behind in runs that ended
    // before renaming them; those of processes still running are left alone.
    static void RemoveLeftovers(const std::filesystem::path& path);
};
