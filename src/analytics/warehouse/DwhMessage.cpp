/*
 * Builds the shared part of a warehouse record and packs the finished record for the client. The
 * constructor copies the header values and resolves the endpoint, a derived class adds its own
 * fields, and Wrap then takes the running number and serialises. The number has to be in place
 * first, because both the log text and the sent text contain it. The dwh_rules helpers at the end
 * count UTF-8 characters rather than bytes.
 */
#include "analytics/warehouse/DwhMessage.h"

#include <nlohmann/json.hpp>

#include "analytics/warehouse/DataWrapper.h"
#include "analytics/warehouse/DwhMessageContext.h"
#include "analytics/warehouse/DwhMessageException.h"
#include "analytics/warehouse/WarehouseLog.h"

namespace tt::analytics {

// The URL and header are copies made now, so a later setBaseUrl or setHeader on the context does
// not alter this record.
DwhMessage::DwhMessage(DwhMessageContext& context, std::string_view path) : api(context.url(path)) {
    const DwhHeader header = context.header();
    GameId = header.GameId;
    GameName = header.GameName;
    Platform = header.Platform;
    AppVersion = header.AppVersion;
    DeviceId = header.DeviceId;
    AbTestingVariable = header.AbTestingVariable;
    AbTestingValue = header.AbTestingValue;
    AccountId = header.AccountId;
    RetentionDay = header.RetentionDay;
    SDKVersion = header.SDKVersion;
    InstallDay = header.InstallDay;
}

nlohmann::ordered_json DwhMessage::toJson() const {
    nlohmann::ordered_json json;
    json["gameId"] = GameId;
    json["gameName"] = GameName;
    json["platform"] = Platform;
    json["appVersion"] = AppVersion;
    json["deviceId"] = DeviceId;
    json["abTestingVariable"] = AbTestingVariable;
    json["abTestingValue"] = AbTestingValue;
    json["accountId"] = AccountId;
    json["retentionDay"] = RetentionDay;
    json["sdkVersion"] = SDKVersion;
    json["installDay"] = InstallDay;
    json["apiId"] = ApiId;
    // Runs last so the kind's keys follow the common ones; a kind reusing a common key would
    // overwrite that value.
    writeOwn(json);
    return json;
}

std::string DwhMessage::toJsonText() const {
    return toJson().dump();
}

std::string DwhMessage::toLogText() const {
    auto json = toJson();
    for (const char* key : {"deviceId", "accountId", "purchaseToken"}) {
        // The contains test matters: operator[] on a missing key would add a null entry to the log
        // text.
        if (json.contains(key) && json[key].is_string()) {
            json[key] = dwh_rules::mask(json[key].get<std::string>());
        }
    }
    return json.dump();
}

DataWrapper DwhMessage::Wrap(std::shared_ptr<DwhMessage> message, DwhMessageContext& context) {
    // May throw while the store is read; ApiId is then still unchanged and no number is used up.
    message->ApiId = context.takeApiId(message->kind(), message->className());
    WarehouseLog::info("Message created : " + message->toLogText());
    DataWrapper wrapper;
    wrapper.Data = message->toJsonText();
    wrapper.URL = message->GetAPI();
    wrapper.FailCount = 0;
    // Moved last, since the lines above still read through the pointer.
    wrapper.message = std::move(message);
    return wrapper;
}

namespace dwh_rules {

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        // Continuation bytes (10xxxxxx) belong to the character before them.
        if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) {
            ++count;
        }
    }
    return count;
}

void requireLength(const std::optional<std::string>& text, std::size_t low, std::size_t high,
                   std::string_view rejection) {
    if (!text) {
        throw DwhMessageException(std::string(rejection));
    }
    const std::size_t count = characterCount(*text);
    // Both bounds are accepted: with 2 and 20, lengths 2 and 20 pass while 1 and 21 throw.
    if (count < low || count > high) {
        throw DwhMessageException(std::string(rejection));
    }
}

std::string mask(std::string_view secret) {
    std::string masked = "****";
    // Eight characters or fewer show nothing but the stars; "abcdefghi" has nine and gives
    // "****fghi".
    if (characterCount(secret) > 8) {
        std::size_t start = secret.size();
        // Steps back byte by byte but counts only lead bytes, so the cut never lands inside a
        // multi-byte character.
        for (int kept = 0; kept < 4 && start > 0;) {
            --start;
            if ((static_cast<unsigned char>(secret[start]) & 0xC0U) != 0x80U) {
                ++kept;
            }
        }
        masked += secret.substr(start);
    }
    return masked;
}

}  // namespace dwh_rules

}  // namespace tt::analytics
