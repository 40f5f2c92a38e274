#pragma once

// The editor's level files: one folder for saving, listing, loading and deleting. A file is
// "<name>.txt" holding one level string and a line break. Names are 1 to 64 letters, digits,
// '_' or '-', and the resolved path must lie inside the folder, so a typed name can never
// reach another file.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tt::tools {

struct FileResult {
    bool ok = false;
    std::string message;  // what the message box shows
    std::string text;     // the file's content (Read)
};

class LevelFolder {
public:
    static constexpr const char* kExtension = "txt";

    explicit LevelFolder(std::filesystem::path root) : root(std::move(root)) {}
    const std::filesystem::path& path() const { return root; }

    static bool ValidName(std::string_view name);

    // Writes text and a line break, replacing an existing file (the folder is made if missing).
    FileResult Save(std::string_view name, std::string_view text) const;
    FileResult Read(std::string_view name) const;
    // The list entry goes only when this says the file is gone.
    FileResult Delete(std::string_view name) const;
    // The folder's own .txt files by name (without ".txt"), numbers first in numeric order,
    // then the other names in text order; subfolders are not looked into. A missing or
    // unreadable folder lists nothing.
    std::vector<std::string> List() const;

private:
    // The file of a valid name, or an empty path when the name or its resolved place is
    // refused (message says why).
    std::filesystem::path fileOf(std::string_view name, std::string& message) const;
    std::filesystem::path root;
};

}  // namespace tt::tools
