#include "platform/foundation/store/SqliteStore.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <thread>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/foundation/log/Log.h"
#include "platform/foundation/store/KindMismatch.h"

namespace tt::platform {
namespace {

// Stored kinds; the numbers are on disk, never renumber them.
enum KindCode : std::int64_t { kIntCode = 0, kFloatCode = 1, kTextCode = 2 };

const char* const kSchema = "CREATE TABLE IF NOT EXISTS kv ("
                            " key TEXT PRIMARY KEY NOT NULL,"
                            " kind INTEGER NOT NULL,"
                            " value NOT NULL"
                            ") WITHOUT ROWID";

// sqlite3_bind_text binds NULL for a null pointer, even with length 0.
const char* textData(std::string_view text) {
    return text.data() ? text.data() : "";
}

// Damaged: the file's own content is broken, so it is moved aside. Busy: another process holds
// a lock, waited out within the busy timeout. Unavailable: anything else (permission,
// read-only, I/O, full disk): not the file's fault, so nothing is moved and the caller stops.
enum class OpenFailure { None, Damaged, Busy, Unavailable };

struct OpenResult {
    sqlite3* db = nullptr;
    OpenFailure failure = OpenFailure::None;
    std::string reason;
};

OpenFailure classify(int rc) {
    switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return OpenFailure::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return OpenFailure::Busy;
    default:
        return OpenFailure::Unavailable;
    }
}

OpenResult fail(sqlite3* db, int rc, std::string what) {
    OpenResult result;
    result.failure = classify(rc);
    result.reason = std::move(what);
    if (db) {
        result.reason += ": ";
        result.reason += sqlite3_errmsg(db);
        sqlite3_close(db);
    } else {
        result.reason += ": ";
        result.reason += sqlite3_errstr(rc);
    }
    return result;
}

// Runs one statement and collects the first column of every row.
int query(sqlite3* db, const char* sql, std::vector<std::string>* rows, int column = 0) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (rows) {
            const unsigned char* text = sqlite3_column_text(statement, column);
            rows->emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Creates the file with mode 0600 before SQLite sees it: SQLite gives its -wal and -shm
// files the mode of the main file. Opening for writing also tells at once whether the player
// may write the file (a file of another user, a read-only file or folder).
bool ensureFile(const std::filesystem::path& file) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::fchmod(fd, 0600);
    ::close(fd);
    return true;
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
    return out.empty() ? "none" : out;
}

OpenResult openOnce(const std::filesystem::path& file) {
    // SQLite makes its -wal and -shm files next to the store: a folder we may not write is as
    // fatal as a file we may not write, and its own error would only say "readonly database".
    const std::filesystem::path folder =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0 && errno != ENOENT) {
        const int error = errno;
        return {nullptr, OpenFailure::Unavailable,
                "the folder " + folder.string() + " is not writable: " + std::strerror(error)};
    }
    if (!ensureFile(file)) {
        const int error = errno;
        OpenResult result;
        result.failure = OpenFailure::Unavailable;
        result.reason = std::strerror(error);
        return result;
    }
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return fail(db, rc, "cannot open");
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, SqliteStore::kBusyTimeoutMs);

    std::vector<std::string> rows;
    if ((rc = query(db, "PRAGMA integrity_check", &rows)) != SQLITE_OK)
        return fail(db, rc, "integrity_check failed");
    if (rows.size() != 1 || rows.front() != "ok") {
        std::string reason = "integrity_check: ";
        reason += rows.empty() ? "no answer" : rows.front();
        sqlite3_close(db);
        return {nullptr, OpenFailure::Damaged, reason};
    }
    // A kv table of another shape is damage (CREATE TABLE IF NOT EXISTS would keep it).
    // Checked before anything is written, so the copy kept aside is the file as it was.
    rows.clear();
    if ((rc = query(db, "PRAGMA table_info(kv)", &rows, 1)) != SQLITE_OK)
        return fail(db, rc, "cannot read the table");
    if (!rows.empty() && rows != std::vector<std::string>{"key", "kind", "value"}) {
        sqlite3_close(db);
        return {nullptr, OpenFailure::Damaged,
                "the kv table has other columns (" + joined(rows) + ")"};
    }
    rows.clear();
    if ((rc = query(db, "PRAGMA journal_mode=WAL", &rows)) != SQLITE_OK)
        return fail(db, rc, "cannot read");
    if (rows.empty() || rows.front() != "wal") {
        // A new file another process is still setting up: its lock keeps us out of WAL mode.
        sqlite3_close(db);
        return {nullptr, OpenFailure::Busy, "the file cannot be put in WAL mode"};
    }
    // FULL syncs the log on every commit: a returned set survives a power cut, not only a
    // crash of the game (NORMAL would only promise the latter).
    if ((rc = query(db, "PRAGMA synchronous=FULL", nullptr)) != SQLITE_OK)
        return fail(db, rc, "cannot configure");

    if ((rc = query(db, kSchema, nullptr)) != SQLITE_OK)
        return fail(db, rc, "cannot create the table");
    return {db, OpenFailure::None, {}};
}

// Opens, waiting out locks until the busy timeout: several processes may create the same new
// file at once, and only one of them can switch it to WAL mode at a time.
OpenResult openChecked(const std::filesystem::path& file) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(SqliteStore::kBusyTimeoutMs);
    OpenResult result = openOnce(file);
    while (result.failure == OpenFailure::Busy && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        result = openOnce(file);
    }
    if (result.failure == OpenFailure::Busy) {
        result.failure = OpenFailure::Unavailable;
        result.reason += " (locked by another process for " +
                         std::to_string(SqliteStore::kBusyTimeoutMs / 1000) + " s)";
    }
    return result;
}

std::string utcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Renames file (and its -wal and -shm files, the log first so that it can never be replayed
// into a fresh store) to "<file>.corrupt-<time>". The name of the kept file, or nullopt.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file,
                                               std::string* why) {
    std::string base = file.string() + ".corrupt-" + utcStamp();
    std::string aside = base;
    std::error_code ec;
    for (int n = 2;
         std::filesystem::exists(aside, ec) || std::filesystem::exists(aside + "-wal", ec); ++n)
        aside = base + "-" + std::to_string(n);
    for (const char* companion : {"-wal", "-shm"}) {
        std::filesystem::path from = file.string() + companion;
        if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, aside + companion, ec);
    }
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        *why = "it is damaged and cannot be moved aside: " + ec.message();
        return std::nullopt;
    }
    return aside;
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::open(const std::filesystem::path& file,
                                               std::string* error) {
    auto refuse = [&](const std::string& reason) -> std::unique_ptr<SqliteStore> {
        std::string line = "cannot open the store " + file.string() + ": " + reason;
        if (error)
            *error = std::move(line);  // the caller reports it, once
        else
            log().error("{}", line);
        return nullptr;
    };
    OpenResult opened = openChecked(file);
    if (opened.failure == OpenFailure::Damaged) {
        std::string why;
        std::optional<std::filesystem::path> aside = moveAside(file, &why);
        if (!aside) return refuse(why + " (" + opened.reason + ")");
        log().error("store {} is damaged ({}); kept it as {} and started a fresh store",
                    file.string(), opened.reason, aside->string());
        opened = openChecked(file);
    }
    if (opened.failure != OpenFailure::None) return refuse(opened.reason);
    std::unique_ptr<SqliteStore> store(new SqliteStore(opened.db, file));
    if (!store->prepare()) return refuse(std::string("cannot prepare: ") + sqlite3_errmsg(opened.db));
    return store;
}

SqliteStore::SqliteStore(sqlite3* db, std::filesystem::path file) : db(db), path(std::move(file)) {}

SqliteStore::~SqliteStore() {
    for (sqlite3_stmt* statement : {selectOne, upsert, deleteOne, deleteAll, selectAll})
        sqlite3_finalize(statement);
    sqlite3_close(db);
}

bool SqliteStore::prepare() {
    auto make = [this](const char* sql, sqlite3_stmt** statement) {
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) ==
               SQLITE_OK;
    };
    return make("SELECT kind, value FROM kv WHERE key = ?1", &selectOne) &&
           make("INSERT INTO kv(key, kind, value) VALUES(?1, ?2, ?3)"
                " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                &upsert) &&
           make("DELETE FROM kv WHERE key = ?1", &deleteOne) &&
           make("DELETE FROM kv", &deleteAll) &&
           make("SELECT key, kind, value FROM kv ORDER BY key", &selectAll);
}

namespace {

// Reads the kind and value columns starting at column first; nullopt for a row we did not write.
// The kind is read whole: a kind of 2^32 must not pass for 0.
std::optional<SqliteStore::Value> readValue(sqlite3_stmt* statement, int first) {
    if (sqlite3_column_type(statement, first) != SQLITE_INTEGER) return std::nullopt;
    const sqlite3_int64 kind = sqlite3_column_int64(statement, first);
    int type = sqlite3_column_type(statement, first + 1);
    if (kind == kIntCode && type == SQLITE_INTEGER) {
        sqlite3_int64 number = sqlite3_column_int64(statement, first + 1);
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            return std::nullopt;
        return SqliteStore::Value(static_cast<int>(number));
    }
    if (kind == kFloatCode && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
        const double real = sqlite3_column_double(statement, first + 1);
        // We only ever write floats; a double beyond their range was written by someone else.
        if (!std::isfinite(real) || std::fabs(real) > std::numeric_limits<float>::max())
            return std::nullopt;
        return SqliteStore::Value(static_cast<float>(real));
    }
    if (kind == kTextCode && type == SQLITE_TEXT) {
        const unsigned char* text = sqlite3_column_text(statement, first + 1);
        int bytes = sqlite3_column_bytes(statement, first + 1);
        return SqliteStore::Value(
            std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(bytes)));
    }
    return std::nullopt;
}

// Resets a statement when the scope ends, whatever happened.
struct Reset {
    sqlite3_stmt* statement;
    ~Reset() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

}  // namespace

std::optional<SqliteStore::Value> SqliteStore::value(std::string_view key) const {
    std::lock_guard lock(mutex);
    Reset reset{selectOne};
    sqlite3_bind_text(selectOne, 1, textData(key), static_cast<int>(key.size()), SQLITE_STATIC);
    int rc = sqlite3_step(selectOne);
    if (rc == SQLITE_ROW) return decode(selectOne, 0, key);
    if (rc != SQLITE_DONE) log().error("store: cannot read \"{}\": {}", key, sqlite3_errmsg(db));
    return std::nullopt;
}

// Value's alternatives are in the order of Kind.
int SqliteStore::getInt(std::string_view key, int fallback) const {
    std::optional<Value> stored = value(key);
    const int* number = stored ? std::get_if<int>(&*stored) : nullptr;
    if (stored && !number) reportKindMismatch(key, static_cast<Kind>(stored->index()), Kind::Int);
    return number ? *number : fallback;
}

float SqliteStore::getFloat(std::string_view key, float fallback) const {
    std::optional<Value> stored = value(key);
    const float* number = stored ? std::get_if<float>(&*stored) : nullptr;
    if (stored && !number)
        reportKindMismatch(key, static_cast<Kind>(stored->index()), Kind::Float);
    return number ? *number : fallback;
}

std::string SqliteStore::getText(std::string_view key, std::string_view fallback) const {
    std::optional<Value> stored = value(key);
    std::string* text = stored ? std::get_if<std::string>(&*stored) : nullptr;
    if (stored && !text) reportKindMismatch(key, static_cast<Kind>(stored->index()), Kind::Text);
    return text ? std::move(*text) : std::string(fallback);
}

std::optional<SqliteStore::Value> SqliteStore::decode(sqlite3_stmt* statement, int first,
                                                     std::string_view key) const {
    std::optional<Value> stored = readValue(statement, first);
    if (!stored &&
        std::find(reportedKeys.begin(), reportedKeys.end(), key) == reportedKeys.end()) {
        if (reportedKeys.size() < 256) reportedKeys.emplace_back(key);
        log().warn("store: ignored \"{}\", a row this game did not write (kind or value of "
                   "another type)",
                   key);
    }
    return stored;
}

bool SqliteStore::put(std::string_view key, const Value& value) {
    if (const float* real = std::get_if<float>(&value); real && std::isnan(*real)) {
        log().error("store: not saving \"{}\": the value is not a number",
                    key);  // SQLite keeps NaN as NULL
        return false;
    }
    std::lock_guard lock(mutex);
    // Autocommit: the step is its own transaction, synced before it returns.
    return putLocked(key, value);
}

bool SqliteStore::putLocked(std::string_view key, const Value& value) {
    Reset reset{upsert};
    sqlite3_bind_text(upsert, 1, textData(key), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int64(upsert, 2, kIntCode);
        sqlite3_bind_int64(upsert, 3, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        sqlite3_bind_int64(upsert, 2, kFloatCode);
        sqlite3_bind_double(upsert, 3, *real);
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_int64(upsert, 2, kTextCode);
        sqlite3_bind_text(upsert, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    if (sqlite3_step(upsert) != SQLITE_DONE) {
        log().error("store: cannot save \"{}\" in {}: {}", key, path.string(),
                    sqlite3_errmsg(db));
        return false;
    }
    return true;
}

bool SqliteStore::setInt(std::string_view key, int value) {
    return put(key, value);
}
bool SqliteStore::setFloat(std::string_view key, float value) {
    return put(key, value);
}
bool SqliteStore::setText(std::string_view key, std::string_view value) {
    return put(key, std::string(value));
}

bool SqliteStore::setTexts(const std::vector<TextChange>& changes) {
    std::lock_guard lock(mutex);
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        log().error("store: cannot begin a transaction: {}", sqlite3_errmsg(db));
        return false;
    }
    bool ok = true;
    for (const auto& change : changes) {
        sqlite3_stmt* statement = change.text ? upsert : deleteOne;
        Reset reset{statement};
        sqlite3_bind_text(statement, 1, textData(change.key), static_cast<int>(change.key.size()),
                          SQLITE_STATIC);
        if (change.text) {
            sqlite3_bind_int(statement, 2, kTextCode);
            sqlite3_bind_text(statement, 3, change.text->data(),
                              static_cast<int>(change.text->size()), SQLITE_STATIC);
        }
        if (sqlite3_step(statement) != SQLITE_DONE) {
            log().error("store: cannot save \"{}\": {}", change.key, sqlite3_errmsg(db));
            ok = false;
            break;
        }
    }
    if (ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    log().error("store: transaction rolled back: {}", sqlite3_errmsg(db));
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

bool SqliteStore::setMany(const std::vector<Change>& changes) {
    for (const auto& change : changes) {
        const float* real = change.value ? std::get_if<float>(&*change.value) : nullptr;
        if (real && std::isnan(*real)) {
            log().error("store: not saving \"{}\": the value is not a number", change.key);
            return false;
        }
    }
    std::lock_guard lock(mutex);
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        log().error("store: cannot begin a transaction: {}", sqlite3_errmsg(db));
        return false;
    }
    bool ok = true;
    for (const auto& change : changes) {
        if (change.value) {
            ok = putLocked(change.key, *change.value);
        } else {
            Reset reset{deleteOne};
            sqlite3_bind_text(deleteOne, 1, textData(change.key),
                              static_cast<int>(change.key.size()), SQLITE_STATIC);
            ok = sqlite3_step(deleteOne) == SQLITE_DONE;
            if (!ok) log().error("store: cannot delete \"{}\": {}", change.key, sqlite3_errmsg(db));
        }
        if (!ok) break;
    }
    if (ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    log().error("store: transaction rolled back: {}", sqlite3_errmsg(db));
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

bool SqliteStore::has(std::string_view key) const {
    return value(key).has_value();
}

void SqliteStore::remove(std::string_view key) {
    std::lock_guard lock(mutex);
    Reset reset{deleteOne};
    sqlite3_bind_text(deleteOne, 1, textData(key), static_cast<int>(key.size()), SQLITE_STATIC);
    if (sqlite3_step(deleteOne) != SQLITE_DONE)
        log().error("store: cannot delete \"{}\": {}", key, sqlite3_errmsg(db));
}

void SqliteStore::removeAll() {
    std::lock_guard lock(mutex);
    Reset reset{deleteAll};
    if (sqlite3_step(deleteAll) != SQLITE_DONE)
        log().error("store: cannot delete all keys: {}", sqlite3_errmsg(db));
}

void SqliteStore::flush() {
    std::lock_guard lock(mutex);
    int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK && rc != SQLITE_BUSY)
        log().warn("store: checkpoint failed: {}", sqlite3_errmsg(db));
}

std::vector<SqliteStore::Entry> SqliteStore::entries() const {
    std::lock_guard lock(mutex);
    Reset reset{selectAll};
    std::vector<Entry> result;
    int rc;
    while ((rc = sqlite3_step(selectAll)) == SQLITE_ROW) {
        const unsigned char* key = sqlite3_column_text(selectAll, 0);
        std::string name = key ? std::string(reinterpret_cast<const char*>(key),
                                             static_cast<std::size_t>(
                                                 sqlite3_column_bytes(selectAll, 0)))
                               : std::string();
        if (std::optional<Value> stored = decode(selectAll, 1, name))
            result.push_back({std::move(name), std::move(*stored)});
    }
    if (rc != SQLITE_DONE) log().error("store: cannot list the keys: {}", sqlite3_errmsg(db));
    return result;
}

}  // namespace tt::platform
