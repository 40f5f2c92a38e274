#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tt::analytics {

// The few typed preference operations the warehouse code needs. Production code
// goes through the SDK's typed store; off the main thread any call may throw the
// SDK's thread time-out, and a write that timed out still lands later.
class DwhPrefs {
public:
    virtual ~DwhPrefs() = default;

    virtual bool hasKey(const std::string& key) = 0;
    // None when absent or not an integer.
    virtual std::optional<std::int64_t> getInt(const std::string& key) = 0;
    virtual void saveInt(const std::string& key, std::int64_t value) = 0;
    // The stored JSON text of a record, none when absent.
    virtual std::optional<std::string> getJson(const std::string& key) = 0;
    virtual void saveJson(const std::string& key, const std::string& json) = 0;
    virtual void remove(const std::string& key) = 0;

    // SDK key -> JSON text, or none to delete.
    using Batch = std::vector<std::pair<std::string, std::optional<std::string>>>;
    // Several keys in one transaction. produce is called right before the write, on the
    // writing thread, and must read the newest state itself.
    virtual void saveBatch(std::function<Batch()> produce) = 0;
};

}  // namespace tt::analytics
