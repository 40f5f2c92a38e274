#pragma once

// A fresh SDK runtime per test on an in-memory store, with a stepped wall clock and the SDK's
// log lines captured. The test's own thread is the main thread.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/store/MemoryStore.h"
#include "sdk/TesselLogUtils.h"
#include "sdk/TesselRuntime.h"

namespace tt::sdk::test {

// Collects the SDK's log lines from every thread.
class LogCapture {
public:
    LogCapture() {
        TesselLogUtils::SetEnableLog(true);
        TesselLogUtils::SetSink([this](TesselLogUtils::Level level, const std::string& line) {
            std::lock_guard lock(mutex);
            lines.push_back({level, line});
        });
    }
    ~LogCapture() { TesselLogUtils::ResetSink(); }

    int count(TesselLogUtils::Level level, const std::string& part = {}) const {
        std::lock_guard lock(mutex);
        int n = 0;
        for (const auto& [lineLevel, text] : lines) {
            if (lineLevel == level && text.find(part) != std::string::npos) ++n;
        }
        return n;
    }
    int countAny(const std::string& part) const {
        std::lock_guard lock(mutex);
        int n = 0;
        for (const auto& entry : lines) {
            if (entry.second.find(part) != std::string::npos) ++n;
        }
        return n;
    }
    std::vector<std::string> texts() const {
        std::lock_guard lock(mutex);
        std::vector<std::string> out;
        for (const auto& entry : lines) out.push_back(entry.second);
        return out;
    }
    void clear() {
        std::lock_guard lock(mutex);
        lines.clear();
    }

private:
    mutable std::mutex mutex;
    std::vector<std::pair<TesselLogUtils::Level, std::string>> lines;
};

// Waits for a condition set by another thread. Generous: only a hang makes it fail.
inline bool eventually(const std::function<bool()>& condition,
                       std::chrono::seconds limit = std::chrono::seconds(30)) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A latch the test opens to let blocked worker actions finish.
class Gate {
public:
    void open() {
        {
            std::lock_guard lock(mutex);
            isOpen = true;
        }
        changed.notify_all();
    }
    void wait() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return isOpen; });
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool isOpen = false;
};

class SdkFixture : public ::testing::Test {
protected:
    // Waits that should succeed get a generous limit (a loaded CI machine may stall a thread for
    // a while); the time-out tests pass the game's own one second.
    explicit SdkFixture(int mainThreadWaitMs = 20000) {
        TesselRuntime::Options options;
        options.clockMillis = [this] { return clockMs.load(); };
        options.stopDrainDelayMs = 0;
        options.mainThreadWaitMs = mainThreadWaitMs;
        runtime = std::make_unique<TesselRuntime>(store, options);
    }
    ~SdkFixture() override { runtime.reset(); }

    void advanceClock(std::int64_t ms) { clockMs += ms; }

    // Frames on the main thread until the condition holds (bounded by wall time).
    bool pumpUntil(const std::function<bool()>& condition, double deltaGameTime = 1.0 / 60.0) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            runtime->update(deltaGameTime);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    LogCapture log;
    platform::MemoryStore store;
    std::atomic<std::int64_t> clockMs{1'700'000'000'000};
    std::unique_ptr<TesselRuntime> runtime;
};

}  // namespace tt::sdk::test
