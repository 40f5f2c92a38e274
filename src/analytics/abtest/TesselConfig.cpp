/*
 * Fetches named values and writes them into the fields that configuration classes have registered.
 * Init creates those classes once, applies the stored answer, then asks the gateway, whose answer
 * is applied over the stored one and saved. The client's mutex guards the class list and the test
 * state, while each configuration object has its own mutex for its fields. The client's lock is
 * released before fields are set, so the two are not held together there.
 */
#include "analytics/abtest/TesselConfig.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "analytics/warehouse/WarehouseLog.h"
#include "sdk/TesselHostUtils.h"
#include "sdk/TesselNetUtils.h"
#include "sdk/TesselPrefUtils.h"
#include "sdk/TesselTimeUtils.h"

namespace tt::analytics {

// ---- the answer ----

std::optional<ReceiveConfig> ReceiveConfig::fromJson(const nlohmann::json& json) {
    // A failed parse yields a discarded value, which is not an object either, so unreadable text
    // is turned away here too.
    if (!json.is_object()) return std::nullopt;
    ReceiveConfig config;
    // A missing or null name means no running test and leaves the text empty; another type rejects
    // the answer.
    if (auto name = json.find("runningABTesting"); name != json.end()) {
        if (name->is_string()) {
            config.RunningAbTesting = name->get<std::string>();
        } else if (!name->is_null()) {
            return std::nullopt;
        }
    }
    // A missing or null list counts as empty. One malformed item rejects the whole answer, so a
    // caller never applies half of it.
    if (auto list = json.find("configs"); list != json.end() && !list->is_null()) {
        if (!list->is_array()) return std::nullopt;
        for (const auto& item : *list) {
            if (!item.is_object()) return std::nullopt;
            auto name = item.find("name");
            if (name == item.end() || !name->is_string()) return std::nullopt;
            ReceiveConfigObject object;
            object.Name = name->get<std::string>();
            // Without a value the entry stays null, which each Settable overload refuses. It then
            // sets no field but can still be listed as a test value.
            if (auto value = item.find("value"); value != item.end()) object.Value = *value;
            if (auto ab = item.find("abTesting"); ab != item.end()) {
                if (!ab->is_boolean()) return std::nullopt;
                object.AbTesting = ab->get<bool>();
            }
            config.Configs.push_back(std::move(object));
        }
    }
    return config;
}

nlohmann::json ReceiveConfig::toJson() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& object : Configs) {
        nlohmann::ordered_json item;
        item["name"] = object.Name;
        item["value"] = object.Value;
        item["abTesting"] = object.AbTesting;
        list.push_back(std::move(item));
    }
    nlohmann::ordered_json json;
    json["runningABTesting"] = RunningAbTesting;
    json["configs"] = std::move(list);
    // The text round trip converts the ordered form to the plain json type, which sorts object
    // keys by name.
    return nlohmann::json::parse(json.dump());
}

// ---- configuration classes ----

bool TesselConfig::SetField(const std::string& name, const nlohmann::json& value) {
    std::lock_guard lock(mutex);
    auto setter = setters.find(name);
    // An unknown name stops before the setter is called. The setter runs under the lock that
    // owners take to read their fields.
    return setter != setters.end() && setter->second(value);
}

void TesselConfig::Settable(std::string name, int& field) {
    // The setter keeps a reference to the field, so the field must live as long as this object, as
    // a member does. The mutex member makes the class non-copyable, so a copied setter cannot
    // point into another object. Registering a name again replaces its setter.
    setters[std::move(name)] = [&field](const nlohmann::json& value) {
        // Unsigned first: is_number_integer() holds for it too, and reading one past int64 as
        // int64 would wrap it into range.
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            // 2147483647 is accepted; 2147483648 is refused and the field keeps its old value.
            if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
            field = static_cast<int>(number);
            return true;
        }
        // Negative numbers from parsed text arrive here. A number written as 200.0 is a float, so
        // it matches neither branch and is refused.
        if (value.is_number_integer()) {
            const auto number = value.get<std::int64_t>();
            if (number < std::numeric_limits<int>::min() ||
                number > std::numeric_limits<int>::max())
                return false;
            field = static_cast<int>(number);
            return true;
        }
        return false;
    };
}

void TesselConfig::Settable(std::string name, bool& field) {
    setters[std::move(name)] = [&field](const nlohmann::json& value) {
        if (!value.is_boolean()) return false;
        field = value.get<bool>();
        return true;
    };
}

void TesselConfig::Settable(std::string name, double& field) {
    setters[std::move(name)] = [&field](const nlohmann::json& value) {
        // Integers pass as well, so 3 sets the field to 3.0.
        if (!value.is_number()) return false;
        const double number = value.get<double>();
        if (!std::isfinite(number)) return false;
        field = number;
        return true;
    };
}

void TesselConfig::Settable(std::string name, std::string& field) {
    setters[std::move(name)] = [&field](const nlohmann::json& value) {
        if (!value.is_string()) return false;
        field = value.get<std::string>();
        return true;
    };
}

WarehouseAbConfig::WarehouseAbConfig() {
    // This name is the one an answer must use. Until an int in range arrives under it, the initial
    // 200 holds.
    Settable("SEND_GAP_MS", SEND_GAP_MS);
}

int WarehouseAbConfig::sendGapMs() const {
    std::lock_guard lock(fieldMutex());
    return SEND_GAP_MS;
}

// ---- the client ----

TesselConfigClient::TesselConfigClient(std::optional<std::string> gatewayOrigin,
                                       std::function<Identity()> identitySource,
                                       SecondsClock nowSeconds)
    : gateway(std::move(gatewayOrigin)),
      identity(std::move(identitySource)),
      clock(std::move(nowSeconds)) {
    if (!clock) clock = [] { return sdk::TesselTimeUtils::CurrentTimeSec(); };
}

void TesselConfigClient::AddConfigClass(std::function<std::shared_ptr<TesselConfig>()> factory) {
    std::lock_guard lock(mutex);
    // Factories run only in the first Init, so one added after that would never be used and is
    // ignored.
    if (!inited && factory) factories.push_back(std::move(factory));
}

std::string TesselConfigClient::RunningAbTesting() const {
    std::lock_guard lock(mutex);
    return runningAbTesting;
}

std::vector<ConfigObject> TesselConfigClient::TestingConfigs() const {
    std::lock_guard lock(mutex);
    return testing;
}

std::vector<std::pair<std::string, std::string>> TesselConfigClient::TestingPairs() const {
    std::vector<std::pair<std::string, std::string>> pairs;
    // TestingConfigs() takes the lock itself and returns a copy. Holding the mutex around this
    // loop would deadlock.
    for (const auto& object : TestingConfigs()) {
        pairs.emplace_back(object.Name, object.Value.is_string() ? object.Value.get<std::string>()
                                                                 : object.Value.dump());
    }
    return pairs;
}

void TesselConfigClient::Init() {
    try {
        {
            std::lock_guard lock(mutex);
            // A repeated Init keeps the existing objects, so pointers handed out by Instance()
            // still refer to the live configuration. Only the test state below is reset each time.
            if (!inited) {
                Configs.push_back(std::make_shared<WarehouseAbConfig>());
                // Factories run while the client's lock is held, so they must not call back into
                // this client's locking methods. A factory may return null to add nothing.
                for (const auto& factory : factories)
                    if (auto config = factory()) Configs.push_back(std::move(config));
                inited = true;
            }
            testing.clear();
            runningAbTesting.clear();
        }
        std::optional<ReceiveConfig> stored;
        sdk::TesselPrefUtils::ComputeIfPresent<nlohmann::json>(
            kStoredKey, [&](nlohmann::json json) { stored = ReceiveConfig::fromJson(json); });
        if (stored) {
            {
                // The lock ends with this block because the update below takes the same
                // non-recursive mutex.
                std::lock_guard lock(mutex);
                runningAbTesting = stored->RunningAbTesting;
            }
            UpdateFromReceivedConfigObjList(stored->Configs);
        }
        // Runs after the stored answer so that fresh values win. Without a usable reply, the
        // stored values, or else the field defaults, stay in force.
        UpdateFromWeb();
    } catch (const std::exception& failure) {
        WarehouseLog::error(failure.what());
    }
}

nlohmann::json TesselConfigClient::requestBody() {
    const std::int64_t created =
        sdk::TesselPrefUtils::GetOrSet<std::int64_t>(kCreateDateKey, clock());
    Identity who;
    const auto source = identity;
    const auto status = sdk::TesselHostUtils::TriggerSync([&who, source] {
        if (source) who = source();
    });
    // No request goes out without an identity; UpdateFromWeb catches this and logs it.
    if (!status) throw std::runtime_error(status.failure.message);

    nlohmann::ordered_json properties = nlohmann::ordered_json::array();
    auto property = [&](const char* name, const std::string& value) {
        properties.push_back({{"name", name}, {"value", value}});
    };
    property("deviceName", who.deviceName);
    property("numberOfVideos", "-1");
    property("platform", who.platform);
    property("appversion", who.appVersion);
    property("level", "-1");
    nlohmann::ordered_json testingList = nlohmann::ordered_json::array();
    for (const auto& object : TestingConfigs())
        testingList.push_back({{"name", object.Name}, {"value", object.Value}});

    nlohmann::ordered_json body;
    body["NumberOfVideo"] = -1;
    body["Level"] = -1;
    body["createdDate"] = created;
    body["runningABTesting"] = RunningAbTesting();
    body["properties"] = std::move(properties);
    body["abTestingConfigs"] = std::move(testingList);
    body["Game-Id"] = who.packageId;  // only for the header below; removed again
    // Parsing into plain json sorts the keys, which is why UpdateFromWeb puts them back in order.
    return nlohmann::json::parse(body.dump());
}

void TesselConfigClient::UpdateFromWeb() {
    try {
        if (!gateway) {
            // No gateway set for this build: the stored answer stays in force.
            updatedFromNet = true;
            return;
        }
        nlohmann::json body = requestBody();
        const std::string gameId = body.value("Game-Id", "");
        body.erase("Game-Id");
        // Key order as the gateway documents it.
        nlohmann::ordered_json ordered;
        for (const char* key : {"NumberOfVideo", "Level", "createdDate", "runningABTesting",
                                "properties", "abTestingConfigs"})
            ordered[key] = body[key];
        const std::string text = ordered.dump();
        WarehouseLog::info("TesselConfig request : " + text);
        const auto result =
            sdk::TesselNetUtils::DoRequest("POST", *gateway + kGatewayPath, {{"Game-Id", gameId}},
                                           text, std::chrono::milliseconds(0));
        // Nothing has been changed yet, so a failed request leaves the fields, the test state and
        // the stored answer alone.
        if (!result.ok()) throw std::runtime_error(result.message);
        WarehouseLog::info("TesselConfig response : " +
                           sdk::TesselNetUtils::LogExcerpt(result.body));
        // The false turns parse exceptions off; bad text becomes a discarded value that fromJson
        // refuses.
        const auto parsed = nlohmann::json::parse(result.body, nullptr, false);
        auto answer = ReceiveConfig::fromJson(parsed);
        if (!answer) throw std::runtime_error("TesselConfig : the gateway's answer is unreadable");
        {
            std::lock_guard lock(mutex);
            runningAbTesting = answer->RunningAbTesting;
        }
        updatedFromNet = true;
        UpdateFromReceivedConfigObjList(answer->Configs);
        // Saved only once the answer has been read, so an unreadable one cannot replace the last
        // good copy. Fields are not reset between answers: a name missing from this one keeps its
        // stored value for this run, but is absent at the next start.
        sdk::TesselPrefUtils::Save(kStoredKey, answer->toJson());
    } catch (const std::exception& failure) {
        WarehouseLog::error(std::string("TesselConfig : ") + failure.what());
        // Set on failure too: the flag tells that the attempt has ended, not that it succeeded.
        updatedFromNet = true;
    }
}

void TesselConfigClient::UpdateFromReceivedConfigObjList(
    const std::vector<ReceiveConfigObject>& list) {
    std::vector<std::shared_ptr<TesselConfig>> configs;
    {
        std::lock_guard lock(mutex);
        testing.clear();
        // Copying the shared pointers lets the fields be set without the client's lock, while the
        // objects stay alive.
        configs = Configs;
    }
    for (const auto& object : list) {
        bool taken = false;
        // SetField stands to the left of the ||, so each class is offered the value even after
        // another has taken it. When a name occurs twice in the list, the later accepted value
        // wins.
        for (const auto& config : configs)
            taken = config->SetField(object.Name, object.Value) || taken;
        (void)taken;
    }
    std::lock_guard lock(mutex);
    // Flagged entries are listed whether or not a field took them. Readers see an empty list from
    // the clear above until this point.
    for (const auto& object : list)
        if (object.AbTesting) testing.push_back({object.Name, object.Value});
}

}  // namespace tt::analytics
