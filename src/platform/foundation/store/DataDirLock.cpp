/*
 * Guards a data folder with a non-blocking flock on one file inside it. acquire opens the file,
 * takes the exclusive lock, then writes the process id and hands the descriptor to the returned
 * object, whose lifetime is the lock's lifetime. holder probes the same lock from outside, and
 * both read the id only after their own lock attempt is refused.
 */
#include "platform/foundation/store/DataDirLock.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tt::platform {
namespace {

// The id written in the lock file; 0 when it holds none yet.
long readHolder(int fd) {
    // One byte stays out of the read, so the zero fill always ends the text for strtol.
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return 0;
    return std::strtol(text, nullptr, 10);
}

std::string inUse(const std::filesystem::path& dir, long pid) {
    std::string line = "the data folder " + dir.string() + " is in use by another Timber Tubes";
    if (pid > 0) line += " (process " + std::to_string(pid) + ")";
    return line;
}

}  // namespace

DataDirLock::DataDirLock(DataDirLock&& other) noexcept : fd(other.fd) {
    // Exactly one object may own the descriptor; otherwise the source's destructor would close it
    // and drop the lock.
    other.fd = -1;
}

DataDirLock& DataDirLock::operator=(DataDirLock&& other) noexcept {
    if (this != &other) {
        if (fd >= 0) ::close(fd);
        fd = other.fd;
        other.fd = -1;
    }
    return *this;
}

DataDirLock::~DataDirLock() {
    if (fd >= 0) ::close(fd);  // closing the descriptor drops the lock
}

std::optional<DataDirLock> DataDirLock::acquire(const std::filesystem::path& dir,
                                                std::string* error) {
    const std::filesystem::path file = dir / kLockFileName;
    // No O_TRUNC, since the file may belong to a running holder whose id must survive this open.
    // O_CLOEXEC keeps an exec'd child from inheriting the descriptor and holding the lock on.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (error) *error = "cannot open the lock file " + file.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because the read and the close below may overwrite errno.
        const int why = errno;
        const long pid = readHolder(fd);
        ::close(fd);
        if (error)
            *error = why == EWOULDBLOCK ? inUse(dir, pid)
                                        : "cannot lock " + file.string() + ": " + std::strerror(why);
        return std::nullopt;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) != 0 ||
        ::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
        // The lock holds without the id; a refusal then just does not name us.
    }
    return DataDirLock(fd);
}

std::optional<long> DataDirLock::holder(const std::filesystem::path& dir) {
    const std::filesystem::path file = dir / kLockFileName;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    long pid = 0;
    // A shared lock is refused only while a game holds the exclusive one.
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0) {
        ::flock(fd, LOCK_UN);
    } else {
        pid = readHolder(fd);
        // The holder locks before it writes its id, so an empty file can be seen here; -1 keeps
        // that apart from 0, a free lock.
        if (pid <= 0) pid = -1;
    }
    ::close(fd);
    return pid;
}

}  // namespace tt::platform
