#pragma once

// The SDK's A/B configuration: at SDK start the device describes itself to the studio's
// gateway and gets back the A/B test it runs and a list of named values. A value may set only
// a field that a configuration class registered as settable, and only with a value of the
// field's type. The last answer is kept under "TESSEL_CONFIG" for the next start.

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/TesselMain.h"

namespace tt::analytics {

struct ConfigObject {
    std::string Name;
    nlohmann::json Value;
};

struct ReceiveConfigObject {
    std::string Name;
    nlohmann::json Value;
    bool AbTesting = false;
};

struct ReceiveConfig {
    std::string RunningAbTesting;
    std::vector<ReceiveConfigObject> Configs;

    // The gateway's answer or the stored form; none when it is not that shape.
    static std::optional<ReceiveConfig> fromJson(const nlohmann::json& json);
    nlohmann::json toJson() const;
};

// Base of the configuration classes. A class names its settable fields in its constructor.
class TesselConfig {
public:
    virtual ~TesselConfig() = default;
    // Sets the field when the class has it and the value has its type; false otherwise.
    bool SetField(const std::string& name, const nlohmann::json& value);

protected:
    void Settable(std::string name, int& field);
    void Settable(std::string name, bool& field);
    void Settable(std::string name, double& field);
    void Settable(std::string name, std::string& field);
    // Fields are read by their owner under this lock when another thread may set them.
    std::mutex& fieldMutex() const { return mutex; }

private:
    mutable std::mutex mutex;
    std::map<std::string, std::function<bool(const nlohmann::json&)>> setters;
};

// Our own configuration class: how the warehouse client paces its sends.
class WarehouseAbConfig final : public TesselConfig {
public:
    WarehouseAbConfig();
    int sendGapMs() const;

private:
    int SEND_GAP_MS = 200;
};

// The start-up step (priority 0) and the process-wide A/B state.
class TesselConfigClient final : public sdk::ITesselInit {
public:
    static constexpr int kPriority = 0;
    static constexpr const char* kStoredKey = "TESSEL_CONFIG";
    static constexpr const char* kCreateDateKey = "CREATE_DATE";
    static constexpr const char* kGatewayPath =
        "/kapigateway/abtestingservice/rmconfigs/getRemoteConfigsByFilters";
    static constexpr const char* kGatewayKey = "AB_GATEWAY_URL";

    struct Identity {
        std::string packageId;
        std::string platform;
        std::string appVersion;
        std::string deviceName;
    };
    using SecondsClock = std::function<std::int64_t()>;

    // gatewayOrigin: "https://host[:port]", none: no request. identity: read on the main thread.
    TesselConfigClient(std::optional<std::string> gatewayOrigin, std::function<Identity()> identity,
                       SecondsClock nowSeconds = {});

    // Another configuration class to create at Init (WarehouseAbConfig is always there).
    void AddConfigClass(std::function<std::shared_ptr<TesselConfig>()> factory);

    void Init() override;
    int GetPriority() const override { return kPriority; }
    std::string GetName() const override { return "TesselConfig"; }

    void UpdateFromWeb();
    void UpdateFromReceivedConfigObjList(const std::vector<ReceiveConfigObject>& list);

    template <class T>
    std::shared_ptr<T> Instance() const {
        std::lock_guard lock(mutex);
        for (const auto& config : Configs)
            if (auto typed = std::dynamic_pointer_cast<T>(config)) return typed;
        return nullptr;
    }

    bool UpdatedFromNet() const { return updatedFromNet.load(); }
    std::string RunningAbTesting() const;
    std::vector<ConfigObject> TestingConfigs() const;
    // name ":" value pairs of the testing values (texts unquoted), for the record header.
    std::vector<std::pair<std::string, std::string>> TestingPairs() const;

private:
    nlohmann::json requestBody();

    std::optional<std::string> gateway;
    std::function<Identity()> identity;
    SecondsClock clock;

    mutable std::mutex mutex;
    bool inited = false;
    std::vector<std::function<std::shared_ptr<TesselConfig>()>> factories;
    std::vector<std::shared_ptr<TesselConfig>> Configs;
    std::vector<ConfigObject> testing;
    std::string runningAbTesting;
    std::atomic<bool> updatedFromNet{false};
};

}  // namespace tt::analytics
