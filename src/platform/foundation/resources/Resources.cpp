/*
 * Finds the resources folder and turns a resource path plus an extension into a file on disk.
 * Every lookup goes through file(), which checks both parts before touching the disk; text,
 * picture, font and sound reach it through firstOf with the extensions of their kind. Only text
 * opens what it finds, and the others hand back the location. Failures come back as nullopt rather
 * than as filesystem exceptions.
 */
#include "platform/foundation/resources/Resources.h"

#include <cstdlib>
#include <fstream>
#include <initializer_list>

#include "platform/foundation/log/Log.h"

namespace tt::platform {
namespace {

constexpr std::uintmax_t kMaxTextBytes = 16 * 1024 * 1024;  // no shipped text comes near this

// The error_code overload makes a missing or unreadable path count as false instead of throwing.
bool isFolder(const std::filesystem::path& dir) {
    std::error_code ec;
    return std::filesystem::is_directory(dir, ec);
}

// Needs a dot and at least one letter or digit: ".txt" passes, while "." and ".tar.gz" do not, the
// latter for its second dot.
bool validExtension(std::string_view extension) {
    if (extension.size() < 2 || extension.front() != '.') return false;
    for (char c : extension.substr(1)) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!ok) return false;
    }
    return true;
}

}  // namespace

Resources::Resources(std::filesystem::path root) : base(std::move(root)) {}

Resources Resources::locate() {
    // A variable set to an empty string counts as unset and is passed over without a warning.
    if (const char* env = std::getenv("TIMBERTUBES_RESOURCES"); env && *env) {
        if (isFolder(env)) return Resources(env);
        log().warn("TIMBERTUBES_RESOURCES={} is not a folder; looking elsewhere", env);
    }
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && isFolder(exe.parent_path() / "resources"))
        return Resources(exe.parent_path() / "resources");
    std::filesystem::path source = std::filesystem::path(TT_SOURCE_DIR) / "resources";
    if (isFolder(source)) return Resources(source);
    log().error(
        "no resources folder found (set TIMBERTUBES_RESOURCES); shipped content is missing");
    return Resources();
}

std::optional<std::filesystem::path> Resources::file(const ResourcePath& path,
                                                     std::string_view extension) const {
    // Without a root this returns before the path check, so even a malformed path is not logged.
    if (!base) return std::nullopt;
    if (!path.complete() || !validExtension(extension)) {
        log().warn("resource \"{}{}\" is not a complete path", path.str(), extension);
        return std::nullopt;
    }
    std::filesystem::path candidate = *base / (path.str() + std::string(extension));
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    return std::nullopt;
}

namespace {

std::optional<std::filesystem::path> firstOf(const Resources& resources, const ResourcePath& path,
                                             std::initializer_list<std::string_view> extensions) {
    // The order of the list is the preference: when both a .png and a .svg exist, picture returns
    // the .png.
    for (std::string_view extension : extensions)
        if (auto found = resources.file(path, extension)) return found;
    log().debug("no resource \"{}\"", path.str());
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Resources::text(const ResourcePath& path) const {
    std::optional<std::filesystem::path> found = firstOf(*this, path, {".txt"});
    if (!found) return std::nullopt;
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(*found, ec);
    // Checked before the buffer is allocated, so an oversized file costs no memory. A file of
    // exactly 16777216 bytes is still accepted.
    if (ec || size > kMaxTextBytes) {
        log().error("resource {} cannot be read ({})", found->string(),
                    ec ? ec.message() : "too large");
        return std::nullopt;
    }
    std::ifstream in(*found, std::ios::binary);
    if (!in.is_open()) {
        log().error("resource {} cannot be read", found->string());
        return std::nullopt;
    }
    std::string content(static_cast<std::size_t>(size), '\0');
    in.read(content.data(), static_cast<std::streamsize>(size));
    // Trims the buffer to what was really read, in case the file became shorter after its size was
    // taken; otherwise the text would end in zero bytes. An empty file gives an empty string, not
    // nullopt.
    content.resize(static_cast<std::size_t>(in.gcount()));
    return content;
}

std::optional<std::filesystem::path> Resources::picture(const ResourcePath& path) const {
    return firstOf(*this, path, {".png", ".svg"});
}

std::optional<std::filesystem::path> Resources::font(const ResourcePath& path) const {
    return firstOf(*this, path, {".ttf", ".otf", ".ttc"});
}

std::optional<std::filesystem::path> Resources::sound(const ResourcePath& path) const {
    return firstOf(*this, path, {".ogg", ".wav"});
}

}  // namespace tt::platform
