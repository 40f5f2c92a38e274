// The store's reading of rows it finds in its file: any kind number and any value (integer,
// real, text, blob, null) stored by another program under any key reads as a value of the
// kind we write or as nothing, never as a wrong kind, and never crashes.
//
// Input: 8 bytes of kind, 1 byte choosing the value's SQLite type, the rest is the value's
// bytes; the key is a fixed one plus a second key made of the same bytes.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include <sqlite3.h>
#include <unistd.h>

#include "FuzzCheck.h"
#include "platform/foundation/log/Log.h"
#include "platform/foundation/store/SqliteStore.h"

namespace {

using tt::fuzz::require;

std::unique_ptr<tt::platform::SqliteStore> store;
sqlite3* writer = nullptr;
sqlite3_stmt* insert = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tt::platform::setLogLevel(spdlog::level::off);
    // A RAM-backed folder when there is one: every write is synced.
    std::filesystem::path dir = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
    dir /= "tt_fuzz_store_" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    const auto file = dir / "store.db";
    store = tt::platform::SqliteStore::open(file);
    require(store != nullptr);
    require(sqlite3_open(file.c_str(), &writer) == SQLITE_OK);
    require(sqlite3_exec(writer, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr) == SQLITE_OK);
    require(sqlite3_prepare_v2(writer,
                               "INSERT OR REPLACE INTO kv(key, kind, value) VALUES(?1, ?2, ?3)", -1,
                               &insert, nullptr) == SQLITE_OK);
    std::atexit([] {
        sqlite3_finalize(insert);
        sqlite3_close(writer);
        const auto where = store->file().parent_path();
        store.reset();
        std::error_code ec;
        std::filesystem::remove_all(where, ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 9) return 0;
    std::int64_t kind = 0;
    std::memcpy(&kind, data, 8);
    const int type = data[8] % 5;
    const std::uint8_t* payload = data + 9;
    const std::size_t length = size - 9;
    const std::string key2(reinterpret_cast<const char*>(payload), length);

    sqlite3_exec(writer, "DELETE FROM kv", nullptr, nullptr, nullptr);
    for (const std::string& key : {std::string("K"), key2}) {
        sqlite3_reset(insert);
        sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(insert, 2, kind);
        if (type == 0) {
            std::int64_t number = 0;
            std::memcpy(&number, payload, std::min<std::size_t>(8, length));
            sqlite3_bind_int64(insert, 3, number);
        } else if (type == 1) {
            double real = 0;
            std::memcpy(&real, payload, std::min<std::size_t>(8, length));
            sqlite3_bind_double(insert, 3, real);
        } else if (type == 2) {
            sqlite3_bind_text(insert, 3, reinterpret_cast<const char*>(payload),
                              static_cast<int>(length), SQLITE_TRANSIENT);
        } else if (type == 3) {
            sqlite3_bind_blob(insert, 3, payload, static_cast<int>(length), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_null(insert, 3);
        }
        sqlite3_step(insert);  // NOT NULL refuses a null value: then the key is simply absent
    }

    const auto value = store->value("K");
    if (value) {
        if (const int* number = std::get_if<int>(&*value)) {
            require(kind == 0 && store->getInt("K", -7) == *number);
        } else if (const float* real = std::get_if<float>(&*value)) {
            require(kind == 1 && std::isfinite(*real));
        } else {
            require(kind == 2 && store->getText("K") == std::get<std::string>(*value));
        }
    } else {
        require(store->getInt("K", -7) == -7 && store->getText("K", "none") == "none");
    }
    for (const auto& entry : store->entries()) require(entry.value.index() <= 2);
    return 0;
}
