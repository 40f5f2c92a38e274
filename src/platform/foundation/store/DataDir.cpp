/*
 * Chooses the folder for saves from the command line, the environment or the home directory, and
 * opens the store inside it. chooseDataDir makes the choice, dataDirPath makes it absolute, and
 * resolveDataDir also creates the folder, so tools and the game agree on the place. openGameStore
 * does not create the folder itself.
 */
#include "platform/foundation/store/DataDir.h"

#include <cstdlib>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/foundation/log/Log.h"
#include "platform/foundation/store/SqliteStore.h"

namespace tt::platform {
namespace {

// An empty value counts as unset, so callers fall through to their next choice.
std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

// The user database is asked only when HOME is missing or empty.
std::optional<std::filesystem::path> homeDir() {
    if (auto home = environment("HOME")) return std::filesystem::path(*home);
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir)
        return std::filesystem::path(entry->pw_dir);
    return std::nullopt;
}

// The first two choices are used exactly as given; the shared XDG and home locations get a
// "timbertubes" folder of their own.
std::optional<std::filesystem::path> chooseDataDir(const std::optional<std::string>& cli) {
    if (cli && !cli->empty()) return std::filesystem::path(*cli);
    if (auto dir = environment("TIMBERTUBES_DATA_DIR")) return std::filesystem::path(*dir);
    if (auto xdg = environment("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute())
        return std::filesystem::path(*xdg) / "timbertubes";
    if (auto home = homeDir()) return *home / ".local" / "share" / "timbertubes";
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> dataDirPath(const std::optional<std::string>& cli) {
    std::optional<std::filesystem::path> dir = chooseDataDir(cli);
    std::error_code ec;
    if (dir && dir->is_relative()) {
        // Resolved against the current directory: "saves" started from /tmp becomes /tmp/saves. If
        // that fails the relative path is kept.
        std::filesystem::path absolute = std::filesystem::absolute(*dir, ec);
        if (!ec) dir = absolute;  // log lines and the tools then name the real folder
    }
    return dir;
}

std::optional<std::filesystem::path> resolveDataDir(const std::optional<std::string>& cli) {
    std::optional<std::filesystem::path> dir = dataDirPath(cli);
    if (!dir) {
        log().error(
            "no folder for saves: give --data-dir or set TIMBERTUBES_DATA_DIR (HOME is not set)");
        return std::nullopt;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(*dir, ec)) {
        // Creates missing parents too, but the mode set below applies only to the last folder. A
        // folder that already exists skips this block and keeps its mode.
        std::filesystem::create_directories(*dir, ec);
        if (ec) {
            log().error("cannot create the save folder {}: {}", dir->string(), ec.message());
            return std::nullopt;
        }
        ::chmod(dir->c_str(), 0700);  // saves are the player's alone
    }
    return dir;
}

std::unique_ptr<KeyValueStore> openGameStore(const std::filesystem::path& dir,
                                             std::string* error) {
    return SqliteStore::open(dir / kStoreFileName, error);
}

}  // namespace tt::platform
