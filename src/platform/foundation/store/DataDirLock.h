#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tt::platform {

// One game holds a data folder at a time: an exclusive lock on "timbertubes.lock" in it, which
// the kernel drops when the process ends, however it ends (a killed game never blocks the
// next start). The file holds the holder's process id, so a refusal can name it.
class DataDirLock {
public:
    DataDirLock() = default;
    DataDirLock(DataDirLock&& other) noexcept;
    DataDirLock& operator=(DataDirLock&& other) noexcept;
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;
    ~DataDirLock();

    // The lock, or nullopt with a one-line reason in *error: "the data folder DIR is in use
    // by another Timber Tubes (process 123)", or why the lock file cannot be made.
    static std::optional<DataDirLock> acquire(const std::filesystem::path& dir,
                                              std::string* error);

    // Whether a game holds dir: 0 when the lock is free, the holder's process id when held (-1
    // when it gave no id yet), nullopt when there is no lock file at all. Takes nothing itself.
    static std::optional<long> holder(const std::filesystem::path& dir);

private:
    explicit DataDirLock(int fd) : fd(fd) {}
    int fd = -1;
};

inline constexpr const char* kLockFileName = "timbertubes.lock";

}  // namespace tt::platform
