/*
 * Logs a warning the first time a key is read as the wrong kind, using a process-wide set of keys
 * shared by all callers.
 */
#include "platform/foundation/store/KindMismatch.h"

#include <mutex>
#include <set>
#include <string>

#include "platform/foundation/log/Log.h"

namespace tt::platform {

namespace {

std::string_view kindName(KeyValueStore::Kind kind) {
    switch (kind) {
    case KeyValueStore::Kind::Int:
        return "an int";
    case KeyValueStore::Kind::Float:
        return "a float";
    case KeyValueStore::Kind::Text:
        return "a text";
    }
    return "a value";
}

}  // namespace

void reportKindMismatch(std::string_view key, KeyValueStore::Kind stored,
                        KeyValueStore::Kind asked) {
    static std::mutex lock;
    static std::set<std::string, std::less<>> reported;
    {
        std::lock_guard guard(lock);
        // A key counts once whatever the kinds, so a later mismatch on it is silent. At 1024 keys
        // the set stops growing and new keys go unreported.
        if (reported.size() >= 1024 || !reported.emplace(key).second) return;
    }
    log().warn("store: \"{}\" holds {} but is read as {}; the default is used and the value kept",
               key, kindName(stored), kindName(asked));
}

}  // namespace tt::platform
