#pragma once

// A recording warehouse on a real HTTPS server at 127.0.0.1, and a fresh SDK runtime per
// run on one key-value store that outlives runs (so a "restart" is a new runtime and client).
// The test's own thread is the main thread.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "analytics/warehouse/DWHLog.h"
#include "analytics/warehouse/DwhMessageContext.h"
#include "platform/foundation/store/MemoryStore.h"
#include "sdk/TesselLogUtils.h"
#include "sdk/TesselNetUtils.h"
#include "sdk/TesselRuntime.h"
#include "support/HttpsTestServer.h"

namespace tt::analytics::test {

// One request as the warehouse saw it.
struct Arrival {
    std::string path;
    nlohmann::json body;    // the wrapper: "data", "URL", "FailCount"
    nlohmann::json record;  // "data" parsed
    bool accepted = false;
};

class WarehouseServer {
public:
    // Hang: answers 200 once released (or after hangFor); HangThenFail: the same with a 500;
    // Redirect: a 302 to another record path of this server.
    enum class Mode { Succeed, Fail, Hang, HangThenFail, Redirect, Random };

    WarehouseServer() {
        https.server().Post(R"(/([a-z]+)-log)",
                            [this](const httplib::Request& request, httplib::Response& response) {
                                handle(request, response);
                            });
    }
    ~WarehouseServer() {
        releaseHangs();
        https.stop();
    }

    bool start() { return https.start(); }
    std::string baseUrl() const { return https.baseUrl(); }
    std::string caFile() const { return https.caFile().string(); }

    void setMode(Mode next, std::uint32_t seed = 0) {
        std::lock_guard lock(mutex);
        mode = next;
        random.seed(seed);
    }
    void setHang(std::chrono::milliseconds duration) {
        std::lock_guard lock(mutex);
        mode = Mode::Hang;
        hangFor = duration;
    }
    void releaseHangs() {
        {
            std::lock_guard lock(mutex);
            released = true;
        }
        hangChanged.notify_all();
    }

    std::vector<Arrival> arrivals() const {
        std::lock_guard lock(mutex);
        return seen;
    }
    std::vector<Arrival> accepted() const {
        std::lock_guard lock(mutex);
        std::vector<Arrival> out;
        for (const auto& arrival : seen) {
            if (arrival.accepted) {
                out.push_back(arrival);
            }
        }
        return out;
    }
    std::size_t attemptCount() const {
        std::lock_guard lock(mutex);
        return seen.size();
    }
    std::size_t acceptedCount() const { return accepted().size(); }
    // Requests that reached the handler, answered or not yet.
    std::size_t startedCount() const {
        std::lock_guard lock(mutex);
        return started;
    }
    void setHangThenFail() {
        std::lock_guard lock(mutex);
        mode = Mode::HangThenFail;
        hangFor = std::chrono::hours(1);
        released = false;
    }

private:
    void handle(const httplib::Request& request, httplib::Response& response) {
        Arrival arrival;
        arrival.path = request.path;
        arrival.body = nlohmann::json::parse(request.body, nullptr, false);
        if (arrival.body.is_object() && arrival.body.contains("data") &&
            arrival.body["data"].is_string()) {
            arrival.record =
                nlohmann::json::parse(arrival.body["data"].get<std::string>(), nullptr, false);
        }
        std::unique_lock lock(mutex);
        ++started;
        Mode now = mode;
        if (now == Mode::Random) {
            now =
                std::uniform_int_distribution<int>(0, 2)(random) == 0 ? Mode::Fail : Mode::Succeed;
        }
        if (now == Mode::Hang || now == Mode::HangThenFail) {
            hangChanged.wait_for(lock, hangFor, [this] { return released; });
            now = now == Mode::Hang ? Mode::Succeed : Mode::Fail;
        }
        if (now == Mode::Redirect) {
            seen.push_back(arrival);
            response.set_redirect(https.url("/elsewhere-log"), 302);
            return;
        }
        arrival.accepted = now == Mode::Succeed;
        seen.push_back(arrival);
        if (arrival.accepted) {
            response.set_content(R"({"status":"ok"})", "application/json");
        } else {
            response.status = 500;
            response.set_content("try later", "text/plain");
        }
    }

    tt::test::HttpsTestServer https;
    mutable std::mutex mutex;
    std::condition_variable hangChanged;
    Mode mode = Mode::Succeed;
    std::mt19937 random;
    std::chrono::milliseconds hangFor{0};
    bool released = false;
    std::size_t started = 0;
    std::vector<Arrival> seen;
};

// Every SDK line, from every thread.
class Lines {
public:
    Lines() {
        sdk::TesselLogUtils::SetEnableLog(true);
        sdk::TesselLogUtils::SetSink(
            [this](sdk::TesselLogUtils::Level level, const std::string& line) {
                std::lock_guard lock(mutex);
                lines.emplace_back(level, line);
            });
    }
    ~Lines() { sdk::TesselLogUtils::ResetSink(); }

    int count(const std::string& part) const {
        std::lock_guard lock(mutex);
        int n = 0;
        for (const auto& line : lines) {
            n += line.second.find(part) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    std::vector<std::pair<sdk::TesselLogUtils::Level, std::string>> all() const {
        std::lock_guard lock(mutex);
        return lines;
    }

private:
    mutable std::mutex mutex;
    std::vector<std::pair<sdk::TesselLogUtils::Level, std::string>> lines;
};

class WarehouseFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        sdk::TesselNetUtils::SetCaFile(server.caFile());
        DwhHeader header;
        header.GameId = "com.timbertubes.game";
        header.GameName = "timber tubes";
        header.Platform = "android";
        header.AppVersion = "0.1.0";
        header.DeviceId = "0f3c9a57-device";
        header.AccountId = header.DeviceId;
        header.RetentionDay = 2;
        header.InstallDay = "2024-03-05";
        DwhMessageContext::setStaticHeader(header);
    }

    void TearDown() override {
        endRun();
        sdk::TesselNetUtils::SetCaFile({});
        DwhMessageContext::setStaticHeader(DwhHeader{});
    }

    // Quick timings for tests; the production defaults are checked on their own.
    DWHLog::Options options(bool withOrigin = true) {
        DWHLog::Options chosen;
        if (withOrigin) {
            chosen.settings.baseUrl = server.baseUrl();
        }
        chosen.settings.startDelay = std::chrono::milliseconds(0);
        chosen.settings.flushPeriod = std::chrono::milliseconds(5);
        chosen.settings.sendGap = std::chrono::milliseconds(0);
        chosen.settings.stopWait = std::chrono::milliseconds(20000);
        return chosen;
    }

    void startRuntime() { runtime = std::make_unique<sdk::TesselRuntime>(store); }

    void startRun(DWHLog::Options chosen) {
        startRuntime();
        client = DWHLog::Create(std::move(chosen));
    }

    // The app going to the background and being closed.
    void endRun() {
        if (runtime) {
            runtime->onPause(true);
            runtime->onQuit();
        }
        client.reset();
        runtime.reset();
    }

    // The limit only guards against a hang: a loaded machine (or a sanitizer build) may be
    // many times slower than a quiet one, and speed is the benchmarks' business.
    bool pumpUntil(const std::function<bool()>& condition,
                   std::chrono::seconds limit = std::chrono::seconds(300)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            runtime->update(1.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    void pumpFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime->update(1.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::string saved(const std::string& sdkKey) const {
        return store.getText("Tessel_SDK_" + sdkKey);
    }

    Lines lines;
    WarehouseServer server;
    platform::MemoryStore store;
    std::unique_ptr<sdk::TesselRuntime> runtime;
    std::shared_ptr<DWHLog> client;
};

}  // namespace tt::analytics::test
