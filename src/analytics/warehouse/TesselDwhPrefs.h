#pragma once

#include "analytics/warehouse/DwhPrefs.h"

namespace tt::analytics {

// DwhPrefs on the SDK's typed store. The store answers a timed-out read as if nothing
// were known; here that becomes sdk::ThreadException, so a caller never mistakes
// "no answer" for "absent" (which would reuse a running number). Writes that time
// out are still carried out later, so they only log.
class TesselDwhPrefs final : public DwhPrefs {
public:
    bool hasKey(const std::string& key) override;
    std::optional<std::int64_t> getInt(const std::string& key) override;
    void saveInt(const std::string& key, std::int64_t value) override;
    std::optional<std::string> getJson(const std::string& key) override;
    void saveJson(const std::string& key, const std::string& json) override;
    void remove(const std::string& key) override;
    void saveBatch(std::function<Batch()> produce) override;
};

}  // namespace tt::analytics
