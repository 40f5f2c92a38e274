#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "analytics/warehouse/DwhTypes.h"

namespace tt::analytics {

class DwhMessageContext;
struct DataWrapper;

// Base of every warehouse record: the common header, filled from the context when
// the record is built, and the kind's endpoint.
class DwhMessage {
public:
    virtual ~DwhMessage() = default;

    std::string GameId;
    std::string GameName;
    std::string Platform;
    std::string AppVersion;
    std::string DeviceId;
    std::string AbTestingVariable;
    std::string AbTestingValue;
    std::string AccountId;
    int RetentionDay = 0;
    std::string SDKVersion;
    std::string InstallDay;
    int ApiId = 0;

    // The endpoint URL of the kind: the warehouse origin followed by path().
    std::string GetAPI() const { return api; }

    virtual DwhKind kind() const = 0;
    virtual std::string_view className() const = 0;
    virtual std::string_view path() const = 0;
    virtual DwhQueue queue() const = 0;

    // Header keys first, then the kind's own.
    nlohmann::ordered_json toJson() const;
    std::string toJsonText() const;
    // The JSON with the device id, account id and purchase token masked, for logs.
    std::string toLogText() const;

    // Takes the kind's running number and wraps the record for the client.
    static DataWrapper Wrap(std::shared_ptr<DwhMessage> message, DwhMessageContext& context);

protected:
    explicit DwhMessage(DwhMessageContext& context, std::string_view path);
    virtual void writeOwn(nlohmann::ordered_json& json) const = 0;

private:
    std::string api;
};

// Checks used by the kinds' rules. Lengths count characters (UTF-8 code points);
// a missing text counts as too short.
namespace dwh_rules {
std::size_t characterCount(std::string_view text);
void requireLength(const std::optional<std::string>& text, std::size_t low, std::size_t high,
                   std::string_view rejection);
// "****" and at most the last four characters, so log readers can tell values apart.
std::string mask(std::string_view secret);
}  // namespace dwh_rules

}  // namespace tt::analytics
