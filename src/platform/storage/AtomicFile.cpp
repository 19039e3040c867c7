#include "platform/storage/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string Describe(const char* step, const fs::path& path) {
    return std::string(step) + " " + path.string() + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t cnt = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (cnt < 0 && errno == EINTR) {
            continue;
        }
        if (cnt <= 0) {
            return false;
        }
        done += size_t(cnt);
    }
    return true;
}

} // namespace

bool AtomicFile::Write(const fs::path& path, std::span<const uint8_t> bytes, std::string& error) {
    // One temporary name per process: a crashed writer's leftover is reused, not piled up.
    const fs::path temp = path.string() + ".tmp-" + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Describe("cannot create", temp);
        return false;
    }
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (!written) {
        error = Describe("cannot write", temp);
    }
    if (::close(fd) != 0 && written) {
        error = Describe("cannot close", temp);
        ::unlink(temp.c_str());
        return false;
    }
    if (!written) {
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = Describe("cannot rename over", path);
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself lives in the folder; without this a power loss may undo it.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

AtomicFile::ReadResult AtomicFile::Read(const fs::path& path, size_t maxSize) {
    ReadResult result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.status = errno == ENOENT ? ReadResult::Status::Missing : ReadResult::Status::Failed;
        result.error = Describe("cannot open", path);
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
