/*
 * Makes a uniquely named folder; mkdtemp replaces the X's in the pattern itself.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace tt::test {

TempDir::TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "timbertubes-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    root = pattern;
}

TempDir::~TempDir() {
    // Removal errors are dropped, as a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

}  // namespace tt::test
