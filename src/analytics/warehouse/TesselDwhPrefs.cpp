/*
 * Passes preferences through to the SDK's store and turns its callback-style reads into return
 * values. The reads share one helper that throws when no callback ran, and the writes share
 * another that logs a late save. Values are fetched as JSON whatever their type, so the type check
 * happens here.
 */
#include "analytics/warehouse/TesselDwhPrefs.h"

#include "analytics/warehouse/WarehouseLog.h"
#include "sdk/TesselPrefUtils.h"
#include "sdk/TesselTypes.h"

namespace tt::analytics {

namespace {

enum class Answer { Present, Absent, Unknown };

// Compute calls neither branch when the main thread did not answer.
template <class T>
Answer read(const std::string& key, std::optional<T>& value) {
    // Stays Unknown unless a callback runs before Compute returns, so callers get back only
    // Present, with value filled, or Absent.
    Answer answer = Answer::Unknown;
    sdk::TesselPrefUtils::Compute<T>(
        key,
        [&](T stored) {
            value = std::move(stored);
            answer = Answer::Present;
        },
        [&] { answer = Answer::Absent; });
    if (answer == Answer::Unknown) {
        throw sdk::ThreadException("Tessel Player Pref loading not responding");
    }
    return answer;
}

void noteLateWrite(bool taken, const std::string& key) {
    if (!taken) {
        WarehouseLog::warning("Tessel Player Pref saving not responding : " + key +
                              " is written later");
    }
}

}  // namespace

bool TesselDwhPrefs::hasKey(const std::string& key) {
    std::optional<nlohmann::json> value;
    return read(key, value) == Answer::Present;
}

std::optional<std::int64_t> TesselDwhPrefs::getInt(const std::string& key) {
    std::optional<nlohmann::json> value;
    // The order matters: value is empty unless the answer is Present, so it may be dereferenced
    // only after that test. A stored 4.5 or string gives none, as an absent key does.
    if (read(key, value) != Answer::Present || !value->is_number_integer()) {
        return std::nullopt;
    }
    return value->get<std::int64_t>();
}

void TesselDwhPrefs::saveInt(const std::string& key, std::int64_t value) {
    noteLateWrite(sdk::TesselPrefUtils::Save(key, value), key);
}

std::optional<std::string> TesselDwhPrefs::getJson(const std::string& key) {
    std::optional<nlohmann::json> value;
    if (read(key, value) != Answer::Present) {
        return std::nullopt;
    }
    // Serialised afresh, so spacing and key order may differ from the text given to saveJson.
    return value->dump();
}

void TesselDwhPrefs::saveJson(const std::string& key, const std::string& json) {
    noteLateWrite(sdk::TesselPrefUtils::SaveText(key, json), key);
}

void TesselDwhPrefs::remove(const std::string& key) {
    noteLateWrite(sdk::TesselPrefUtils::Delete(key), key);
}

void TesselDwhPrefs::saveBatch(std::function<Batch()> produce) {
    noteLateWrite(sdk::TesselPrefUtils::SaveBatch(std::move(produce)), "a batch");
}

}  // namespace tt::analytics
