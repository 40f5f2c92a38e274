#pragma once

#include <filesystem>

namespace tt::test {

// A fresh folder under the system temp dir, removed with everything in it when destroyed.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return root; }
    std::filesystem::path operator/(const std::filesystem::path& child) const {
        return root / child;
    }

private:
    std::filesystem::path root;
};

}  // namespace tt::test
