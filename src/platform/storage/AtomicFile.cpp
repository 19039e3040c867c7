/*
 * Replaces whole files through a temporary neighbour and reads them back under a size limit. Write
 * follows links to the final target, fills a temporary file named after the process, and renames
 * it over the target; on failure it removes the temporary file. RemoveLeftovers relies on the same
 * naming to find files whose writer has ended. The system's errno is turned into a message and,
 * for writes, a Fault at the step that failed.
 */
#include "platform/storage/AtomicFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view TEMP_MARK = ".tmp-";
// Links nested deeper than this are a loop, as the system itself counts them.
constexpr int MAX_LINK_DEPTH = 40;

// Shared by all writes in the process. Relaxed order is enough because the flag guards no other
// data.
std::atomic<bool> isFlushedToDisk{true};

std::string Describe(const char* step, const fs::path& path) {
    return std::string(step) + " " + path.string() + ": " + std::strerror(errno);
}

} // namespace

AtomicFile::Fault AtomicFile::FaultOf(int systemError) {
    switch (systemError) {
    case EROFS:
    case EACCES:
    case EPERM:
        return AtomicFile::Fault::NotWritable;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return AtomicFile::Fault::DiskFull;
    case ENAMETOOLONG:
        return AtomicFile::Fault::PathTooLong;
    default:
        return AtomicFile::Fault::Other;
    }
}

namespace {

bool Fail(std::string& error, AtomicFile::Fault* fault, const char* step, const fs::path& path) {
    // Building the message may change errno, so the number is saved first for FaultOf.
    const int number = errno;
    error = Describe(step, path);
    if (fault) {
        *fault = AtomicFile::FaultOf(number);
    }
    return false;
}

// One write call may take fewer bytes than asked. If the first takes 6 of 10, the loop offers the
// remaining 4; a call interrupted by a signal is simply repeated.
bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t cnt = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (cnt < 0 && errno == EINTR) {
            continue;
        }
        // A write of zero bytes sets no errno, so one is supplied here; the caller then reports
        // DiskFull instead of some older error.
        if (cnt == 0) {
            errno = ENOSPC;
        }
        if (cnt <= 0) {
            return false;
        }
        done += size_t(cnt);
    }
    return true;
}

// The process id keeps two processes from writing to the same temporary file: for "save" and
// process 41 the name is "save.tmp-41".
fs::path TempFor(const fs::path& target, pid_t pid) {
    return target.string() + std::string(TEMP_MARK) + std::to_string(pid);
}

} // namespace

fs::path AtomicFile::Target(const fs::path& path) {
    fs::path target = path;
    std::error_code error;
    for (int depth = 0; depth < MAX_LINK_DEPTH && fs::is_symlink(target, error); ++depth) {
        const fs::path next = fs::read_symlink(target, error);
        if (error) {
            break;
        }
        // A relative link counts from the folder that holds it: /a/s pointing to b/t leads to
        // /a/b/t.
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

void AtomicFile::SetFlushedToDisk(bool isFlushed) {
    isFlushedToDisk.store(isFlushed, std::memory_order_relaxed);
}

bool AtomicFile::Write(const fs::path& path, std::span<const uint8_t> bytes, std::string& error,
                       Fault* fault) {
    if (fault) {
        *fault = Fault::None;
    }
    const fs::path target = Target(path);
    // One temporary name per process: a crashed writer's leftover is reused, not piled up.
    const fs::path temp = TempFor(target, ::getpid());
    // O_TRUNC empties a leftover of the same name. O_NOFOLLOW makes the open fail when that name
    // is a link, so the file behind the link is not emptied.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        return Fail(error, fault, "cannot create", temp);
    }
    // Read once, so that the file and its folder are treated alike even if the setting changes
    // during the write.
    const bool isFlushed = isFlushedToDisk.load(std::memory_order_relaxed);
    // The bytes must reach the disk before the rename; otherwise a power loss could leave the new
    // name on incomplete contents.
    const bool written = WriteAll(fd, bytes) && (!isFlushed || ::fsync(fd) == 0);
    if (!written) {
        Fail(error, fault, "cannot write", temp);
    }
    // The descriptor is closed in either case, but a close error is reported only when writing
    // succeeded, so that the first error is the one kept.
    if (::close(fd) != 0 && written) {
        Fail(error, fault, "cannot close", temp);
        ::unlink(temp.c_str());
        return false;
    }
    if (!written) {
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        Fail(error, fault, "cannot rename over", target);
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself lives in the folder; without this a power loss may undo it.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // By now the target is already replaced, so a folder that cannot be opened does not turn the
    // write into a failure.
    const int dir = isFlushed ? ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void AtomicFile::RemoveLeftovers(const fs::path& path) {
    // When `path` is a link, Write puts its temporary files beside the final target, so that
    // folder is searched as well as the link's own.
    for (const fs::path& target : {path, Target(path)}) {
        const std::string prefix = target.filename().string() + std::string(TEMP_MARK);
        std::error_code error;
        const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
            const std::string name = entry.path().filename().string();
            if (!name.starts_with(prefix)) {
                continue;
            }
            const std::string digits = name.substr(prefix.size());
            // Only names ending in a plain process id qualify, so "save.tmp-12a" is left alone.
            // Nine digits at most keep the number within range for stol and pid_t.
            if (digits.empty() || digits.size() > 9 ||
                !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                continue;
            }
            const pid_t pid = pid_t(std::stol(digits));
            // Signal 0 sends nothing and only tests whether the process exists; EPERM means it
            // does but belongs to another user. A file with our own id counts as a leftover, so
            // this must not run during a Write to the same path.
            const bool running = pid != ::getpid() && (::kill(pid, 0) == 0 || errno == EPERM);
            if (!running) {
                fs::remove(entry.path(), error);
            }
        }
    }
}

AtomicFile::ReadResult AtomicFile::Read(const fs::path& path, size_t maxSize) {
    ReadResult result;
    // Non-blocking, so that a pipe with no writer does not hold the game; regular files
    // ignore the flag.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        result.error = Describe("cannot open", path);
        std::error_code error;
        if (errno == ENOENT && fs::is_symlink(path, error)) {
            result.error =
                path.string() + " is a link to " + Target(path).string() + ", which does not exist";
        } else if (errno == ENOENT) {
            result.status = ReadResult::Status::Missing;
        }
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.error = "not a regular file: " + path.string();
        ::close(fd);
        return result;
    }
    if (size_t(info.st_size) > maxSize) {
        result.status = ReadResult::Status::TooLarge;
        result.error =
            path.string() + " is " + std::to_string(info.st_size) + " bytes, more than a save can be";
        ::close(fd);
        return result;
    }
    // Reads up to one byte past the limit, so a file that grew since fstat is caught too.
    result.bytes.resize(size_t(info.st_size) + 1);
    size_t done = 0;
    for (;;) {
        if (done == result.bytes.size()) {
            if (done > maxSize) {
                result.status = ReadResult::Status::TooLarge;
                result.error = path.string() + " is larger than a save can be";
                ::close(fd);
                return result;
            }
            // With a limit of 100 and a file of 10 bytes at fstat, the buffer starts at 11 and, if
            // the file keeps growing, goes to 23, 47, 95 and finally 101.
            result.bytes.resize(std::min(maxSize + 1, done * 2 + 1));
        }
        const ssize_t cnt = ::read(fd, result.bytes.data() + done, result.bytes.size() - done);
        if (cnt < 0 && errno == EINTR) {
            continue;
        }
        if (cnt < 0) {
            result.error = Describe("cannot read", path);
            ::close(fd);
            return result;
        }
        if (cnt == 0) {
            break;
        }
        done += size_t(cnt);
    }
    ::close(fd);
    result.bytes.resize(done);
    result.status = ReadResult::Status::Ok;
    return result;
}
