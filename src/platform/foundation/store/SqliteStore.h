#pragma once

#include <filesystem>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/foundation/store/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tt::platform {

// The game's saves: one SQLite file in WAL mode with synchronous=FULL, so every set is
// committed and on disk before it returns (a crash or power cut never loses a returned set).
// One connection guarded by a mutex; safe to call from any thread.
class SqliteStore final : public KeyValueStore {
public:
    using Value = std::variant<int, float, std::string>;
    struct Entry {
        std::string key;
        Value value;
    };

    // Opens or creates the store file (mode 0600). A file that SQLite reports as corrupt or
    // not a database, that fails integrity_check, or whose kv table has another shape is
    // damaged: it is renamed to "<file>.corrupt-<UTC time>" (with its -wal and -shm
    // companions), logged, and a fresh store is created in its place. Any other failure
    // (permission, read-only file or folder, a lock held past the busy timeout, a full disk)
    // moves nothing: nullptr, with the cause in *error ("cannot open the store FILE: why"), or
    // logged when error is null.
    // A lock met while making or opening the file is waited out within the busy timeout.
    static std::unique_ptr<SqliteStore> open(const std::filesystem::path& file,
                                             std::string* error = nullptr);

    // How long a set or an open waits for another process's lock on the file.
    static constexpr int kBusyTimeoutMs = 5000;

    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    int getInt(std::string_view key, int fallback = 0) const override;
    float getFloat(std::string_view key, float fallback = 0.0f) const override;
    std::string getText(std::string_view key, std::string_view fallback = {}) const override;
    bool setInt(std::string_view key, int value) override;
    bool setFloat(std::string_view key, float value) override;
    bool setText(std::string_view key, std::string_view value) override;
    // One transaction, synced once.
    bool setTexts(const std::vector<TextChange>& changes) override;
    // One transaction, synced once.
    bool setMany(const std::vector<Change>& changes) override;
    bool has(std::string_view key) const override;
    void remove(std::string_view key) override;
    void removeAll() override;
    // Every set is already durable; this folds the write-ahead log into the main file.
    void flush() override;

    // Every key with its value, sorted by key (for the tools).
    std::vector<Entry> entries() const;
    // The value under key with its kind, if any.
    std::optional<Value> value(std::string_view key) const;

    const std::filesystem::path& file() const { return path; }

private:
    SqliteStore(sqlite3* db, std::filesystem::path file);
    bool prepare();
    bool put(std::string_view key, const Value& value);
    // One upsert with the mutex held; false (logged) when SQLite refused it.
    bool putLocked(std::string_view key, const Value& value);
    std::optional<Value> decode(sqlite3_stmt* statement, int first, std::string_view key) const;

    mutable std::mutex mutex;
    sqlite3* db = nullptr;
    std::filesystem::path path;
    sqlite3_stmt* selectOne = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* deleteOne = nullptr;
    sqlite3_stmt* deleteAll = nullptr;
    sqlite3_stmt* selectAll = nullptr;
    mutable std::vector<std::string> reportedKeys;  // rows of unknown kind, logged once each
};

}  // namespace tt::platform
