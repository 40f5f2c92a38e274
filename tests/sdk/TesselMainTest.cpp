/*
 * Registers start-up steps with TesselMain, lets a worker run them and checks their order, their
 * failures and the log lines; further tests cover logging, the bounded queue, time texts and the
 * stored device id. A step may call TriggerSync, so the test's thread has to keep calling update()
 * until InitComplete() holds, or that step would wait in vain. Steps write their names into a list
 * owned by the test, under the test's mutex.
 */
#include "sdk/TesselMain.h"

#include <stdexcept>

#include "SdkFixture.h"
#include "sdk/LimitQueue.h"
#include "sdk/TesselDeviceInfoUtils.h"
#include "sdk/TesselHostUtils.h"
#include "sdk/TesselPrefUtils.h"
#include "sdk/TesselTimeUtils.h"

namespace tt::sdk::test {
namespace {

using namespace std::chrono_literals;
using Level = TesselLogUtils::Level;

// Keeps references to the test's list and mutex, so both must outlive the step.
class RecordingStep : public ITesselInit {
public:
    RecordingStep(std::string name, int priority, std::vector<std::string>& order,
                  std::mutex& mutex, bool fails = false)
        : name(std::move(name)), priority(priority), order(order), mutex(mutex), fails(fails) {}
    void Init() override {
        {
            std::lock_guard lock(mutex);
            order.push_back(name);
        }
        // Thrown after the name is recorded, so a failing step still appears in the order.
        if (fails) throw std::runtime_error(name + " broke");
    }
    int GetPriority() const override { return priority; }
    std::string GetName() const override { return name; }

private:
    std::string name;
    int priority;
    std::vector<std::string>& order;
    std::mutex& mutex;
    bool fails;
};

// Uses the main thread from its worker, as the real steps do.
class MainThreadStep final : public ITesselInit {
public:
    void Init() override {
        TesselStatus status =
            TesselHostUtils::TriggerSync([this] { ranOnMain = TesselHostUtils::IsMainThread(); });
        // Turns a failed hand-over into a failed step; otherwise the step would count as complete
        // though its action had not succeeded.
        if (!status) throw ThreadException(status.failure.message);
    }
    int GetPriority() const override { return 3; }
    std::atomic<bool> ranOnMain{false};
};

class TesselMainTest : public SdkFixture {};

TEST_F(TesselMainTest, StepsRunOnceOnAWorkerByPriorityAndAFailureDoesNotStopTheRest) {
    std::vector<std::string> order;
    std::mutex mutex;
    // Registered as 5, 0, -2 and 3, so the expected order can come only from the priorities. Zero
    // throws, and Five must still run after it.
    TesselMain::Register(std::make_shared<RecordingStep>("Five", 5, order, mutex));
    TesselMain::Register(std::make_shared<RecordingStep>("Zero", 0, order, mutex, true));
    TesselMain::Register(std::make_shared<RecordingStep>("MinusTwo", -2, order, mutex));
    auto mainStep = std::make_shared<MainThreadStep>();
    TesselMain::Register(mainStep);

    EXPECT_TRUE(TesselMain::Init());
    EXPECT_FALSE(TesselMain::Init()) << "a second call starts nothing";
    EXPECT_TRUE(TesselMain::InitStarted());
    ASSERT_TRUE(pumpUntil([] { return TesselMain::InitComplete(); }));

    std::lock_guard lock(mutex);
    // The step with priority 3 writes nothing to this list; its ranOnMain flag shows that it ran.
    EXPECT_EQ(order, (std::vector<std::string>{"MinusTwo", "Zero", "Five"}));
    EXPECT_TRUE(mainStep->ranOnMain.load());
    EXPECT_EQ(log.countAny("Sdk Initialize Started"), 1);
    EXPECT_EQ(log.countAny("Tessel Main start initializing"), 1);
    EXPECT_EQ(log.countAny("TesselPrefUtils init complete"), 1);
    EXPECT_EQ(log.countAny("MinusTwo init complete"), 1);
    // A failed step logs its error and no completion line.
    EXPECT_EQ(log.countAny("Zero init complete"), 0);
    EXPECT_EQ(log.count(Level::Error, "Zero broke"), 1);
    // This step does not override GetName(), so the name comes from the interface's default.
    EXPECT_EQ(log.countAny("MainThreadStep init complete"), 1);
    EXPECT_EQ(log.countAny("Initialize complete"), 1);
}

TEST_F(TesselMainTest, LogLinesCarryTheColourTagAndEnableLogSilencesEverything) {
    TesselLogUtils::Info("hello", TesselLogUtils::kColourAnalytics);
    EXPECT_EQ(log.texts().back(), "<color=#35adcf> hello </color>");
    // No colour is passed, so the default tag is expected.
    TesselLogUtils::Warning("core");
    EXPECT_EQ(log.texts().back(), "<color=#ecbd77> core </color>");

    log.clear();
    TesselLogUtils::SetEnableLog(false);
    TesselLogUtils::Info("a");
    TesselLogUtils::Warning("b");
    TesselLogUtils::Error("c");
    TesselLogUtils::Error(std::runtime_error("d"));
    TesselLogUtils::SetEnableLog(true);
    EXPECT_TRUE(log.texts().empty());
}

TEST_F(TesselMainTest, ErrorOfABundledFailureLogsEachInnerOne) {
    try {
        try {
            throw std::runtime_error("inner");
        } catch (...) {
            // Called inside the handler, this stores the inner exception in the outer one, and
            // Error has to unwrap it to log both.
            std::throw_with_nested(std::runtime_error("outer"));
        }
    } catch (const std::exception& failure) {
        TesselLogUtils::Error(failure);
    }
    EXPECT_EQ(log.count(Level::Error, "outer"), 1);
    EXPECT_EQ(log.count(Level::Error, "inner"), 1);
}

TEST(LimitQueueTest, KeepsTheNewestLimitPlusOne) {
    LimitQueue<int> queue(100);
    for (int i = 0; i < 150; ++i) queue.Enqueue(i);
    // A limit of 100 keeps 101 entries. Of 0 to 149 the oldest 49, 0 to 48, are dropped, so 49
    // comes out first.
    EXPECT_EQ(queue.Count(), 101u);
    EXPECT_EQ(queue.Dequeue(), 49);
    LimitQueue<int> empty(3);
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.Dequeue(), std::nullopt);
}

TEST(LimitQueueTest, ConcurrentProducersAndConsumersLoseNothingBelowTheLimit) {
    // The limit is far above the 4000 entries added, so nothing may be dropped.
    LimitQueue<int> queue(100000);
    std::atomic<int> taken{0};
    std::vector<std::thread> threads;
    for (int p = 0; p < 4; ++p) {
        threads.emplace_back([&] {
            for (int i = 0; i < 1000; ++i) queue.Enqueue(i);
        });
    }
    for (int c = 0; c < 2; ++c) {
        threads.emplace_back([&] {
            for (int i = 0; i < 1000; ++i) {
                // An empty queue gives nothing, and that attempt is not repeated. How many are
                // taken therefore differs from run to run, but taken and remaining entries always
                // add up to 4000.
                if (queue.Dequeue()) ++taken;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(taken.load() + static_cast<int>(queue.Count()), 4000);
}

TEST(TesselTimeUtilsTest, DatesAndIsoText) {
    using namespace std::chrono;
    EXPECT_EQ(TesselTimeUtils::DateToString(2024y / March / 5), "2024-03-05");
    auto time = sys_days(2024y / March / 5) + 10h + 20min + 30s + 123ms;
    EXPECT_EQ(TesselTimeUtils::ToIso8601(time), "2024-03-05T10:20:30.123+00:00");
    EXPECT_EQ(TesselTimeUtils::FromIso8601("2024-03-05T10:20:30.123+00:00"), time);
    // 12:20 at +02:00 is 10:20 in UTC, the same instant.
    EXPECT_EQ(TesselTimeUtils::FromIso8601("2024-03-05T12:20:30.123+02:00"), time);
    // Seven decimals and a Z for the zone are accepted as well.
    EXPECT_EQ(TesselTimeUtils::FromIso8601("2024-03-05T10:20:30.1230000Z"), time);
    // Among the refused texts are a date without a time, a day that does not exist, a time without
    // a zone and a year with a letter in it.
    for (const char* bad : {"", "2024-03-05", "2024-02-30T00:00:00Z", "2024-03-05T10:20:30",
                            "x024-03-05T10:20:30Z"}) {
        EXPECT_EQ(TesselTimeUtils::FromIso8601(bad), std::nullopt) << bad;
    }
    EXPECT_GT(TesselTimeUtils::CurrentTimeMillis(), 1'600'000'000'000);
    // The two clocks are read one after the other, so a few seconds of difference are allowed.
    EXPECT_NEAR(static_cast<double>(TesselTimeUtils::CurrentTimeSec()),
                static_cast<double>(TesselTimeUtils::CurrentTimeMillis() / 1000), 5.0);
}

TEST_F(TesselMainTest, DeviceIdIsRandomPerInstallAndKeptInTheStore) {
    std::string id = TesselDeviceInfoUtils::GetDeviceId();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(TesselDeviceInfoUtils::GetDeviceId(), id);
    // The stored text is the id inside double quotes.
    EXPECT_EQ(store.getText("Tessel_SDK_DEVICE_ID"), "\"" + id + "\"");

    std::string fromWorker;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        fromWorker = TesselDeviceInfoUtils::GetDeviceId();
        done = true;
    });
    // Frames are pumped while the worker runs, so its call may use the main thread.
    EXPECT_TRUE(pumpUntil([&] { return done.load(); }));
    worker.join();
    EXPECT_EQ(fromWorker, id);

    platform::MemoryStore otherInstall;
    // The static calls work on the current runtime, so the first one is destroyed before another
    // is made. The new store is empty, so a new id is drawn.
    runtime.reset();
    TesselRuntime other(otherInstall);
    EXPECT_NE(TesselDeviceInfoUtils::GetDeviceId(), id);
}

}  // namespace
}  // namespace tt::sdk::test
