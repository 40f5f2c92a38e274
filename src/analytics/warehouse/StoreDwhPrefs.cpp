/*
 * Keeps each preference as one text entry and takes blank text as an absent one in every read.
 * Numbers are written as plain decimals, which are valid JSON, so getJson can return what saveInt
 * stored.
 */
#include "analytics/warehouse/StoreDwhPrefs.h"

#include <nlohmann/json.hpp>

namespace tt::analytics {

namespace {
bool blank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}
}  // namespace

bool StoreDwhPrefs::hasKey(const std::string& key) {
    return !blank(store.getText(storeKey(key)));
}

std::optional<std::int64_t> StoreDwhPrefs::getInt(const std::string& key) {
    const std::string text = store.getText(storeKey(key));
    if (blank(text)) {
        return std::nullopt;
    }
    // Parsing with exceptions off turns malformed text into a discarded value, which fails the
    // integer test: 42 is returned, while 4.5 or abc gives none.
    const auto value = nlohmann::json::parse(text, nullptr, false);
    if (!value.is_number_integer()) {
        return std::nullopt;
    }
    return value.get<std::int64_t>();
}

void StoreDwhPrefs::saveInt(const std::string& key, std::int64_t value) {
    store.setText(storeKey(key), std::to_string(value));
}

std::optional<std::string> StoreDwhPrefs::getJson(const std::string& key) {
    std::string text = store.getText(storeKey(key));
    if (blank(text)) {
        return std::nullopt;
    }
    return text;
}

void StoreDwhPrefs::saveJson(const std::string& key, const std::string& json) {
    store.setText(storeKey(key), json);
}

void StoreDwhPrefs::remove(const std::string& key) {
    store.remove(storeKey(key));
}

void StoreDwhPrefs::saveBatch(std::function<Batch()> produce) {
    // Held from produce through the write, so concurrent batches can't interleave. produce must
    // not call saveBatch on this object, as the mutex isn't recursive.
    std::lock_guard lock(batchMutex);
    std::vector<platform::KeyValueStore::TextChange> changes;
    for (auto& [key, text] : produce()) changes.push_back({storeKey(key), std::move(text)});
    store.setTexts(changes);
}

}  // namespace tt::analytics
