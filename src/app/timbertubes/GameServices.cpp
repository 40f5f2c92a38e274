/*
 * Puts the analytics, tracking and SDK runtime behind the GameServices interface and ties them to
 * the app's scene. Construction routes the SDK's log, makes the runtime, registers the start-up
 * steps, and then adds the host component, whose callback starts tracking before events. Level
 * play reports through an adapter that splits calls between the two facades. The mode name,
 * unlocked level and data manager arrive later through setters, and the hooks read them at the
 * time of each call. Shutdown runs once, from quit or from the destructor, whichever comes first.
 */
#include "app/timbertubes/GameServices.h"

#include <cstdlib>
#include <string>

#include <sys/utsname.h>

#include "analytics/AnalyticsManager.h"
#include "analytics/AnalyticsSink.h"
#include "analytics/TesselHostComponent.h"
#include "analytics/TesselTracking.h"
#include "analytics/abtest/TesselConfig.h"
#include "analytics/counters/PlayTimeCounter.h"
#include "analytics/counters/ResourceCounter.h"
#include "analytics/counters/RetentionCounter.h"
#include "analytics/warehouse/DWHLog.h"
#include "analytics/warehouse/DwhHeaderInit.h"
#include "analytics/warehouse/DwhLogCache.h"
#include "analytics/warehouse/WarehouseSettings.h"
#include "economy/DataManager.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/foundation/log/Log.h"
#include "platform/foundation/net/Reachability.h"
#include "sdk/TesselLogUtils.h"
#include "sdk/TesselMain.h"
#include "sdk/TesselNetUtils.h"
#include "sdk/TesselRuntime.h"

namespace tt::app {

namespace {

// Joins the system name and the machine type from uname with a space, such as "Linux x86_64".
std::string deviceName() {
    utsname name{};
    if (uname(&name) != 0) return "unknown";
    return std::string(name.sysname) + " " + name.machine;
}

class Services;

// Level events from the modes and the level controller.
class ServicesAnalytics final : public play::PlayAnalytics {
public:
    // Holds references, so both facades must outlive this adapter. Services ensures that by
    // declaring it after them.
    ServicesAnalytics(analytics::TesselTracking& tracking, analytics::AnalyticsManager& events)
        : tracking(tracking), events(events) {}

    void LogLevelStart(int level) override { events.LogLevelStart(level); }
    void LogLevelWin(int level, int seconds) override { events.LogLevelWin(level, seconds); }
    void LogLevelReplay(int level, int depth, const std::string& stuck) override {
        events.LogLevelReplay(level, depth, stuck);
    }
    void LogLevelSkip(int level) override { events.LogLevelSkip(level); }
    void LogUsePowerUp(play::TypeBuff buff, int level) override {
        events.LogUsePowerUp(std::string(core::nameOf(buff)), level);
    }
    // Goes to the tracking facade, unlike the other level calls here. The pass flag is an int that
    // becomes a bool, so 1, 2 or -1 count as passed and 0 as not passed.
    void LogLevel(int level, int seconds, int wave, const std::string& difficulty,
                  int passed) override {
        tracking.LogLevel(level, seconds, wave, difficulty, passed != 0);
    }
    void SetUserPropertyLevel(int level) override { events.SetUserPropertyLevel(level); }

private:
    analytics::TesselTracking& tracking;
    analytics::AnalyticsManager& events;
};

class Services final : public GameServices {
public:
    // Members are built in the order they are declared, not in the order of this list. When
    // hooks() runs for events, the mode name, level function and data pointer already exist in
    // their empty state, so a hook called early gets its fallback value.
    Services(platform::Application& app, platform::KeyValueStore& store,
             std::optional<std::filesystem::path> dataDir)
        : store(store),
          tracking(store),
          sink(std::move(dataDir)),
          events(store, sink, &tracking, hooks()),
          playAnalytics(tracking, events) {
        // Set before the runtime is made, so lines logged from then on reach the game's log. The
        // line is passed as an argument to "{}", so braces inside it are printed and not read as
        // format fields.
        sdk::TesselLogUtils::SetSink([](sdk::TesselLogUtils::Level level, const std::string& line) {
            auto& logger = platform::log();
            if (level == sdk::TesselLogUtils::Level::Error)
                logger.error("{}", line);
            else if (level == sdk::TesselLogUtils::Level::Warning)
                logger.warn("{}", line);
            else
                logger.info("{}", line);
        });
        // An unset or empty variable leaves the network code's CA setting untouched.
        if (const char* ca = std::getenv("TIMBERTUBES_CA_FILE"); ca != nullptr && *ca != '\0')
            sdk::TesselNetUtils::SetCaFile(ca);

        runtime = std::make_shared<sdk::TesselRuntime>(store);
        runtime->setWakeHook([] { platform::Application::wake(); });
        // The app holds a weak pointer, so this check does not prolong the runtime's life. Once
        // the last owner is gone, lock() gives null and the check reports no work, which lets the
        // loop sleep again.
        app.keepAwakeWhile([weak = std::weak_ptr<sdk::TesselRuntime>(runtime)] {
            auto live = weak.lock();
            return live && live->hasQueuedWork();
        });
        // The steps are registered before the component that drives the runtime exists, so none
        // can be missing when it starts.
        registerStartUpSteps();
        platform::Node& host = app.scene().createNode("Tessel");
        // The component shares ownership of the runtime, but the callback uses this object
        // directly, which must therefore still exist when the callback is called.
        host.addComponent<analytics::TesselHostComponent>(runtime, [this] {
            tracking.Start();
            events.Start();
        });
    }

    // Runs while the members are still alive. After an explicit quit() it does nothing more.
    ~Services() override { quit(); }

    play::PlayAnalytics& analytics() override { return playAnalytics; }
    void setCurrentModeName(std::function<std::string()> name) override {
        currentModeName = std::move(name);
    }
    void setLevelUnlock(std::function<int()> level) override { levelUnlock = std::move(level); }
    sdk::Signal<>* loadConfigSuccess() override { return &events.loadConfigSuccess(); }
    // Keeps a pointer, and the receivers below keep a reference, so data must outlive their use. A
    // call made after a remote value was applied does not replay that value here.
    void setDataManager(economy::DataManager& data) override {
        dataManager = &data;
        // Settings with a memory copy take remote values through their setters.
        events.SetIntReceiver("COST_UNLOCK_LEVEL_CHALLENGE",
                              [&data](int v) { data.COST_UNLOCK_LEVEL_CHALLENGE(v); });
        events.SetIntReceiver("REWARD_LEVEL_CHALLENGE",
                              [&data](int v) { data.REWARD_LEVEL_CHALLENGE(v); });
        events.SetIntReceiver("TIME_MODE_CHALLENGE",
                              [&data](int v) { data.TIME_MODE_CHALLENGE(v); });
        events.SetIntReceiver("TIME_BONUS_CHALLENGE",
                              [&data](int v) { data.TIME_BONUS_CHALLENGE(v); });
        events.SetIntReceiver("COUNT_NORMAL_UNLOCK_HARD",
                              [&data](int v) { data.COUNT_NORMAL_UNLOCK_HARD(v); });
    }
    // The returned function refers to this object and must not be called after it is gone. The
    // fourth argument, after the item id, is left empty.
    economy::ResourceLog resourceLog() override {
        return [this](const economy::ResourceLogEntry& entry) {
            events.LogResource("source", entry.flowType, entry.itemId, "", entry.amount,
                               entry.valueBefore, entry.valueAfter);
        };
    }

    analytics::AnalyticsManager& analyticsManager() override { return events; }
    analytics::TesselTracking& tesselTracking() override { return tracking; }

    // The runtime pointer doubles as the "still running" mark: a second call finds it null and
    // returns. The runtime is told to quit before the shared logs and counters are released, and
    // the log sink is reset last so that messages from the steps before it still reach the game's
    // log.
    void quit() override {
        if (!runtime) return;
        runtime->onQuit();
        analytics::DWHLog::Release();
        analytics::DwhLogCache::Release();
        analytics::ResourceCounter::Release();
        runtime.reset();
        sdk::TesselLogUtils::ResetSink();
    }

private:
    // Each hook tests its source when called, so the setters may come after construction. Until
    // then events carry "Campaign" as the mode, 1 as the unlocked level and 0 as the level play.
    analytics::AnalyticsManager::Hooks hooks() {
        analytics::AnalyticsManager::Hooks given;
        given.modeName = [this] { return currentModeName ? currentModeName() : "Campaign"; };
        given.levelUnlock = [this] { return levelUnlock ? levelUnlock() : 1; };
        given.levelPlay = [this] { return dataManager ? dataManager->levelPlay() : 0; };
        given.reachability = [] {
            return std::string(platform::nameOf(platform::Reachability().Current()));
        };
        return given;
    }

    // Builds the start-up steps and links them with shared pointers, so that the header step can
    // read the retention and A/B results without going through this object.
    void registerStartUpSteps() {
        retention = std::make_shared<analytics::RetentionCounter>();
        const auto identity = analytics::WarehouseSettings::load(store);
        // Stays empty when the key is absent, the text is empty or the text does not parse as an
        // origin. The last case alone logs a warning, since an empty text counts as not
        // configured.
        std::optional<std::string> gateway;
        if (store.has(analytics::TesselConfigClient::kGatewayKey)) {
            const std::string text = store.getText(analytics::TesselConfigClient::kGatewayKey);
            gateway = analytics::WarehouseSettings::parseOrigin(text);
            if (!gateway && !text.empty())
                platform::log().warn("AB_GATEWAY_URL is not an https origin; no A/B request");
        }
        // The lambda owns a copy of the identity, because the local one ends with this method. The
        // device name is looked up each time the client asks.
        abConfig = std::make_shared<analytics::TesselConfigClient>(gateway, [identity] {
            return analytics::TesselConfigClient::Identity{identity.packageId, identity.platform,
                                                           identity.version, deviceName()};
        });
        auto header = std::make_shared<analytics::DwhHeaderInit>();
        // Reads the counter when the header asks for it, not now, when the counter has just been
        // made. The captured shared pointer keeps it alive for the header.
        header->retention = [counter = retention] {
            return analytics::DwhHeaderInit::Retention{counter->Retention(), counter->InstallDay()};
        };
        header->abTest = [client = abConfig] {
            return analytics::DwhHeaderInit::AbTest{client->RunningAbTesting(),
                                                    client->TestingPairs()};
        };
        // The header is registered last, after the two steps whose results its callbacks read.
        sdk::TesselMain::Register(retention);
        sdk::TesselMain::Register(abConfig);
        sdk::TesselMain::Register(std::make_shared<analytics::PlayTimeCounter>());
        sdk::TesselMain::Register(header);
    }

    platform::KeyValueStore& store;
    std::function<std::string()> currentModeName;
    std::function<int()> levelUnlock;
    // Not owned. Null until setDataManager is called.
    economy::DataManager* dataManager = nullptr;
    // The order of these four matters: events takes sink and tracking, and playAnalytics takes
    // tracking and events. Destruction runs the other way, so users go before what they use.
    analytics::TesselTracking tracking;
    analytics::AnalyticsSink sink;
    analytics::AnalyticsManager events;
    ServicesAnalytics playAnalytics;
    std::shared_ptr<sdk::TesselRuntime> runtime;
    std::shared_ptr<analytics::RetentionCounter> retention;
    std::shared_ptr<analytics::TesselConfigClient> abConfig;
};

}  // namespace

// The result keeps a reference to store, so it must be destroyed before the store is.
std::unique_ptr<GameServices> WireServices(platform::Application& app,
                                           platform::KeyValueStore& store,
                                           std::optional<std::filesystem::path> dataDir) {
    return std::make_unique<Services>(app, store, std::move(dataDir));
}

}  // namespace tt::app
