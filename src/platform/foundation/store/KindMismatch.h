#pragma once

// A key read as another kind than it holds (an int stored as text, say): the reader gets its
// fallback, and the log says so once per key for the run, so an edited or damaged save does
// not silently reset a balance to its default.

#include <string_view>

#include "platform/foundation/store/KeyValueStore.h"

namespace tt::platform {

void reportKindMismatch(std::string_view key, KeyValueStore::Kind stored,
                        KeyValueStore::Kind asked);

}  // namespace tt::platform
