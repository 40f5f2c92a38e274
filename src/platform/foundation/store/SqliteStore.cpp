#include "platform/foundation/store/SqliteStore.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/foundation/log/Log.h"

namespace tt::platform {
namespace {

// Stored kinds; the numbers are on disk, never renumber them.
enum KindCode : int { kIntCode = 0, kFloatCode = 1, kTextCode = 2 };

constexpr int kBusyTimeoutMs = 5000;  // the tools may touch the file while the game runs

const char* const kSchema = "CREATE TABLE IF NOT EXISTS kv ("
                            " key TEXT PRIMARY KEY NOT NULL,"
                            " kind INTEGER NOT NULL,"
                            " value NOT NULL"
                            ") WITHOUT ROWID";

// sqlite3_bind_text binds NULL for a null pointer, even with length 0.
const char* textData(std::string_view text) {
    return text.data() ? text.data() : "";
}

enum class OpenFailure { None, Damaged, Unavailable };

struct OpenResult {
    sqlite3* db = nullptr;
    OpenFailure failure = OpenFailure::None;
    std::string reason;
};

// A file that is not a database, is unreadable or whose content is broken is "damaged" and
// gets moved aside. A lock held elsewhere, a full disk or an I/O error is not the file's
// fault: we refuse for this run and leave the file alone.
OpenFailure classify(int rc) {
    switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_SCHEMA:
    case SQLITE_FORMAT:
    case SQLITE_ERROR:  // e.g. a kv table of another shape
    case SQLITE_MISMATCH:
    case SQLITE_CONSTRAINT:
        return OpenFailure::Damaged;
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
    }
    return result;
}

// Runs one statement and collects the first column of every row.
int query(sqlite3* db, const char* sql, std::vector<std::string>* rows) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (rows) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            rows->emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Creates the file with mode 0600 before SQLite sees it: SQLite gives its -wal and -shm
// files the mode of the main file.
bool ensureFile(const std::filesystem::path& file) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::fchmod(fd, 0600);
    ::close(fd);
    return true;
}

OpenResult openChecked(const std::filesystem::path& file) {
    if (!ensureFile(file)) {
        OpenResult result;
        result.failure =
            errno == EACCES || errno == EISDIR ? OpenFailure::Damaged : OpenFailure::Unavailable;
        result.reason = std::string("cannot open the file: ") + std::strerror(errno);
        return result;
    }
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return fail(db, rc, "cannot open");
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    std::vector<std::string> rows;
    if ((rc = query(db, "PRAGMA journal_mode=WAL", &rows)) != SQLITE_OK)
        return fail(db, rc, "cannot read");
    if (rows.empty() || rows.front() != "wal") {
        sqlite3_close(db);
        return {nullptr, OpenFailure::Unavailable, "the file cannot be put in WAL mode"};
    }
    // FULL syncs the log on every commit: a returned set survives a power cut, not only a
    // crash of the game (NORMAL would only promise the latter).
    if ((rc = query(db, "PRAGMA synchronous=FULL", nullptr)) != SQLITE_OK)
        return fail(db, rc, "cannot configure");

    rows.clear();
    if ((rc = query(db, "PRAGMA integrity_check", &rows)) != SQLITE_OK)
        return fail(db, rc, "integrity_check failed");
    if (rows.size() != 1 || rows.front() != "ok") {
        std::string reason = "integrity_check: ";
        reason += rows.empty() ? "no answer" : rows.front();
        sqlite3_close(db);
        return {nullptr, OpenFailure::Damaged, reason};
    }
    if ((rc = query(db, kSchema, nullptr)) != SQLITE_OK)
        return fail(db, rc, "cannot create the table");
    return {db, OpenFailure::None, {}};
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
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file) {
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
        log().error("cannot move the damaged store {} aside: {}", file.string(), ec.message());
        return std::nullopt;
    }
    return aside;
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::open(const std::filesystem::path& file) {
    OpenResult opened = openChecked(file);
    if (opened.failure == OpenFailure::Damaged) {
        std::optional<std::filesystem::path> aside = moveAside(file);
        if (!aside) return nullptr;
        log().error("store {} is damaged ({}); kept it as {} and started a fresh store",
                    file.string(), opened.reason, aside->string());
        opened = openChecked(file);
    }
    if (opened.failure != OpenFailure::None) {
        log().error("cannot open the store {}: {}", file.string(), opened.reason);
        return nullptr;
    }
    std::unique_ptr<SqliteStore> store(new SqliteStore(opened.db, file));
    if (!store->prepare()) {
        log().error("cannot prepare the store {}: {}", file.string(), sqlite3_errmsg(opened.db));
        return nullptr;
    }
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
std::optional<SqliteStore::Value> readValue(sqlite3_stmt* statement, int first) {
    int kind = sqlite3_column_int(statement, first);
    int type = sqlite3_column_type(statement, first + 1);
    if (kind == kIntCode && type == SQLITE_INTEGER) {
        sqlite3_int64 number = sqlite3_column_int64(statement, first + 1);
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            return std::nullopt;
        return SqliteStore::Value(static_cast<int>(number));
    }
    if (kind == kFloatCode && (type == SQLITE_FLOAT || type == SQLITE_INTEGER))
        return SqliteStore::Value(static_cast<float>(sqlite3_column_double(statement, first + 1)));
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
    if (rc == SQLITE_ROW) return readValue(selectOne, 0);
    if (rc != SQLITE_DONE) log().error("store: cannot read \"{}\": {}", key, sqlite3_errmsg(db));
    return std::nullopt;
}

int SqliteStore::getInt(std::string_view key, int fallback) const {
    std::optional<Value> stored = value(key);
    const int* number = stored ? std::get_if<int>(&*stored) : nullptr;
    return number ? *number : fallback;
}

float SqliteStore::getFloat(std::string_view key, float fallback) const {
    std::optional<Value> stored = value(key);
    const float* number = stored ? std::get_if<float>(&*stored) : nullptr;
    return number ? *number : fallback;
}

std::string SqliteStore::getText(std::string_view key, std::string_view fallback) const {
    std::optional<Value> stored = value(key);
    std::string* text = stored ? std::get_if<std::string>(&*stored) : nullptr;
    return text ? std::move(*text) : std::string(fallback);
}

void SqliteStore::put(std::string_view key, const Value& value) {
    if (const float* real = std::get_if<float>(&value); real && std::isnan(*real)) {
        log().error("store: not saving \"{}\": the value is not a number",
                    key);  // SQLite keeps NaN as NULL
        return;
    }
    std::lock_guard lock(mutex);
    Reset reset{upsert};
    sqlite3_bind_text(upsert, 1, textData(key), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(upsert, 2, kIntCode);
        sqlite3_bind_int64(upsert, 3, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        sqlite3_bind_int(upsert, 2, kFloatCode);
        sqlite3_bind_double(upsert, 3, *real);
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_int(upsert, 2, kTextCode);
        sqlite3_bind_text(upsert, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    // Autocommit: the step is its own transaction, synced before it returns.
    if (sqlite3_step(upsert) != SQLITE_DONE)
        log().error("store: cannot save \"{}\": {}", key, sqlite3_errmsg(db));
}

void SqliteStore::setInt(std::string_view key, int value) {
    put(key, value);
}
void SqliteStore::setFloat(std::string_view key, float value) {
    put(key, value);
}
void SqliteStore::setText(std::string_view key, std::string_view value) {
    put(key, std::string(value));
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
        std::string name(reinterpret_cast<const char*>(key),
                         static_cast<std::size_t>(sqlite3_column_bytes(selectAll, 0)));
        if (std::optional<Value> stored = readValue(selectAll, 1))
            result.push_back({std::move(name), std::move(*stored)});
        else
            log().warn("store: skipped \"{}\", a value of unknown kind", name);
    }
    if (rc != SQLITE_DONE) log().error("store: cannot list the keys: {}", sqlite3_errmsg(db));
    return result;
}

}  // namespace tt::platform
