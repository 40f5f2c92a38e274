/*
 * Turns queued records into the text that is posted and stored, and back again. toJsonText and
 * fromJsonText mirror each other, and the path cut from URL decides both whether a loaded record
 * is accepted and how often it may be retried.
 */
#include "analytics/warehouse/DataWrapper.h"

#include <array>

#include <nlohmann/json.hpp>

namespace tt::analytics {

namespace {
// fromJsonText refuses a record whose path is not in this list, so dropping an entry also discards
// stored records of that kind.
constexpr std::array<std::string_view, 8> kPaths = {
    "/ads-log",       "/iap-log",     "/level-log",  "/resource-log",
    "/retention-log", "/session-log", "/funnel-log", "/proprety-log"};
constexpr int kTriesOfOrdinaryRecords = 2;
}  // namespace

std::string DataWrapper::toJsonText() const {
    // The ordered type keeps keys in insertion order. Data goes in as a string, so the record
    // appears as escaped text, not as a nested object.
    nlohmann::ordered_json json;
    json["data"] = Data;
    json["URL"] = URL;
    json["FailCount"] = FailCount;
    return json.dump();
}

std::optional<DataWrapper> DataWrapper::fromJsonText(std::string_view text) {
    // With exceptions off, malformed text gives a discarded value, which fails the object test
    // below.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        return std::nullopt;
    }
    const auto data = json.find("data");
    const auto url = json.find("URL");
    const auto failCount = json.find("FailCount");
    if (data == json.end() || !data->is_string() || url == json.end() || !url->is_string() ||
        failCount == json.end() || !failCount->is_number_integer()) {
        return std::nullopt;
    }
    DataWrapper wrapper;
    wrapper.Data = data->get<std::string>();
    wrapper.URL = url->get<std::string>();
    // Read as 64 bits and range-checked first, so the narrowing to int cannot overflow.
    const auto count = failCount->get<std::int64_t>();
    if (count < 0 || count > 1'000'000) {
        return std::nullopt;
    }
    wrapper.FailCount = static_cast<int>(count);
    if (!knownPath(wrapper.path()) ||
        !nlohmann::json::parse(wrapper.Data, nullptr, false).is_object()) {
        return std::nullopt;
    }
    return wrapper;
}

// Cuts scheme and host: an https origin followed by "/level-log" gives "/level-log", and a bare
// "/level-log" comes back unchanged.
std::string DataWrapper::path() const {
    std::string_view url = URL;
    constexpr std::string_view scheme = "https://";
    if (url.substr(0, scheme.size()) == scheme) {
        const auto slash = url.find('/', scheme.size());
        if (slash == std::string_view::npos) {
            return {};
        }
        url.remove_prefix(slash);
    }
    return std::string(url);
}

bool DataWrapper::retryUntilSent() const {
    const std::string recordPath = path();
    return recordPath == "/retention-log" || recordPath == "/session-log";
}

bool DataWrapper::isLegal() const {
    // An ordinary record passes with FailCount 0 or 1 and is refused at 2.
    return retryUntilSent() || FailCount < kTriesOfOrdinaryRecords;
}

bool DataWrapper::knownPath(std::string_view path) {
    for (const auto known : kPaths) {
        if (path == known) {
            return true;
        }
    }
    return false;
}

}  // namespace tt::analytics
