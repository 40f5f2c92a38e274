#pragma once

#include <mutex>

#include "analytics/warehouse/DwhPrefs.h"
#include "platform/foundation/store/KeyValueStore.h"

namespace tt::analytics {

// DwhPrefs straight on a key-value store, in the SDK's layout: text entries under
// "Tessel_SDK_" + key holding JSON. Used where no SDK runs (tools, pure tests).
class StoreDwhPrefs final : public DwhPrefs {
public:
    explicit StoreDwhPrefs(platform::KeyValueStore& store) : store(store) {}

    bool hasKey(const std::string& key) override;
    std::optional<std::int64_t> getInt(const std::string& key) override;
    void saveInt(const std::string& key, std::int64_t value) override;
    std::optional<std::string> getJson(const std::string& key) override;
    void saveJson(const std::string& key, const std::string& json) override;
    void remove(const std::string& key) override;
    void saveBatch(std::function<Batch()> produce) override;

private:
    static std::string storeKey(const std::string& key) { return "Tessel_SDK_" + key; }
    platform::KeyValueStore& store;
    std::mutex batchMutex;
};

}  // namespace tt::analytics
