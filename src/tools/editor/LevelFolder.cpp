/*
 * Stores level texts as files of one extension directly in a root folder, one file per name.
 * Saving, reading and deleting first turn the name into a resolved path through fileOf, and an
 * empty path means refusal, with the reason already in the result's message. Failures come back in
 * that result, with ok set only at the end. Listing walks the folder itself and shows just the
 * names that the other operations would accept.
 */
#include "tools/editor/LevelFolder.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace tt::tools {

namespace fs = std::filesystem;

namespace {

bool nameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           c == '_' || c == '-';
}

// The limit of 9 digits keeps the value at 999999999 or below, so std::stoul in List can't
// overflow. Longer digit strings sort as text.
bool allDigits(const std::string& s) {
    return !s.empty() && s.size() < 10 &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// True when `inner` lies inside `outer` (both resolved).
bool inside(const fs::path& inner, const fs::path& outer) {
    auto o = outer.begin();
    auto i = inner.begin();
    for (; o != outer.end(); ++o, ++i) {
        if (o->empty()) continue;  // a trailing separator
        if (i == inner.end() || *i != *o) return false;
    }
    return i != inner.end();
}

}  // namespace

bool LevelFolder::ValidName(std::string_view name) {
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), nameChar);
}

// Returns an empty path and fills message when the name is refused; otherwise message stays
// untouched.
fs::path LevelFolder::fileOf(std::string_view name, std::string& message) const {
    if (!ValidName(name)) {
        message = "A file name is 1 to 64 letters, digits, '_' or '-'.";
        return {};
    }
    std::error_code error;
    // weakly_canonical accepts a path whose tail doesn't exist yet, so a first save can resolve a
    // folder that is still to be created.
    const fs::path folder = fs::weakly_canonical(root, error);
    if (error) {
        message = "The levels folder " + root.string() + " can't be used: " + error.message();
        return {};
    }
    const fs::path file =
        fs::weakly_canonical(folder / (std::string(name) + "." + kExtension), error);
    // Symbolic links are resolved by now, so a link with a valid name that leads to another
    // folder, even a subfolder, is refused here.
    if (error || !inside(file, folder) || file.parent_path() != folder) {
        message = "The file " + std::string(name) + " lies outside the levels folder.";
        return {};
    }
    return file;
}

FileResult LevelFolder::Save(std::string_view name, std::string_view text) const {
    FileResult result;
    const fs::path file = fileOf(name, result.message);
    if (file.empty()) return result;
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text << '\n';
    // Closing flushes the buffer, so the check below also catches a write that fails only at that
    // point.
    out.close();
    if (!out) {
        result.message = "Couldn't write " + file.string() + ".";
        return result;
    }
    result.ok = true;
    result.message = "Saved.";
    return result;
}

FileResult LevelFolder::Read(std::string_view name) const {
    FileResult result;
    const fs::path file = fileOf(name, result.message);
    if (file.empty()) return result;
    std::ifstream in(file, std::ios::binary);
    if (!in || !fs::is_regular_file(file)) {
        result.message = "Couldn't read the file " + std::string(name) + ".";
        return result;
    }
    std::ostringstream content;
    // For an empty file this sets the fail bit on content only; the result is still ok, with empty
    // text.
    content << in.rdbuf();
    result.ok = true;
    result.text = content.str();
    return result;
}

FileResult LevelFolder::Delete(std::string_view name) const {
    FileResult result;
    const fs::path file = fileOf(name, result.message);
    if (file.empty()) return result;
    std::error_code error;
    if (!fs::is_regular_file(file, error) || !fs::remove(file, error) || error) {
        result.message = "Couldn't delete the file " + std::string(name) +
                         (error ? ": " + error.message() : ".");
        return result;
    }
    result.ok = true;
    result.message = "Deleted.";
    return result;
}

std::vector<std::string> LevelFolder::List() const {
    std::vector<std::string> names;
    std::error_code error;
    // A missing or unreadable folder sets error at once and gives an empty list.
    for (fs::directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        const fs::path& p = it->path();
        if (p.extension() != std::string(".") + kExtension) continue;
        if (!it->is_regular_file(error)) continue;
        const std::string stem = p.stem().string();
        if (ValidName(stem)) names.push_back(stem);
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const bool an = allDigits(a), bn = allDigits(b);
        if (an != bn) return an;
        // Numbers compare by value, so 2 comes before 10. Equal values such as 07 and 7 fall back
        // to text order, which keeps the sorting consistent.
        if (an) return std::stoul(a) != std::stoul(b) ? std::stoul(a) < std::stoul(b) : a < b;
        return a < b;
    });
    return names;
}

}  // namespace tt::tools
