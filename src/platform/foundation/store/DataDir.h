#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/store/KeyValueStore.h"

namespace tt::platform {

// Where saves and the log file live, first match wins:
//   --data-dir DIR (cli), $TIMBERTUBES_DATA_DIR, $XDG_DATA_HOME/timbertubes,
//   ~/.local/share/timbertubes.
// Empty values are skipped, and so is a relative XDG_DATA_HOME (the XDG rule).
// The folder is created (mode 0700) when missing; nullopt (logged) when it cannot be.
std::optional<std::filesystem::path> resolveDataDir(const std::optional<std::string>& cli);
// The same choice without creating anything (for tools that only read); nullopt without HOME.
std::optional<std::filesystem::path> dataDirPath(const std::optional<std::string>& cli);

inline constexpr const char* kStoreFileName = "store.db";

// The game's key-value store in dir (dir/store.db, see SqliteStore::open); nullptr with the
// one-line reason in *error when it cannot be opened. The game does not run without its saves.
std::unique_ptr<KeyValueStore> openGameStore(const std::filesystem::path& dir, std::string* error);

}  // namespace tt::platform
