#pragma once

// The "LogResource" hook: every change of a power-up count or of the coin balance is reported
// here with its source. Analytics plugs its event in later; until then the calls are recorded.

#include <functional>
#include <string>
#include <vector>

namespace tt::economy {

struct ResourceLogEntry {
    std::string flowType;  // name of the EarnSourceFrom, e.g. "Chest"
    std::string itemId;    // name of the TypeBuff, or "coin"
    int amount = 0;
    int valueBefore = 0;
    int valueAfter = 0;

    bool operator==(const ResourceLogEntry&) const = default;
};

using ResourceLog = std::function<void(const ResourceLogEntry&)>;

// Keeps every entry in order: the stand-in sink until analytics exists, and the tests' eye.
class RecordedResourceLog {
public:
    ResourceLog sink() {
        return [this](const ResourceLogEntry& entry) { entries.push_back(entry); };
    }
    std::vector<ResourceLogEntry> entries;
};

}  // namespace tt::economy
