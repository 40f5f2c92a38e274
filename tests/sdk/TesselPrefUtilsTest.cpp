/*
 * Checks how values saved through the SDK reach a key-value store as JSON text under the
 * Tessel_SDK_ prefix, and how they come back. Many cases plant or inspect raw text in the store
 * and use TesselPrefUtils for the other half, so both sides of the mapping are seen. Calls from a
 * worker thread depend on the main thread: they complete when the test pumps or updates the
 * runtime, or they time out. The last two cases build their own runtime and store to cover
 * quitting and a killed process.
 */
#include "sdk/TesselPrefUtils.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SdkFixture.h"
#include "platform/foundation/store/SqliteStore.h"
#include "sdk/TesselHostUtils.h"
#include "sdk/TesselThreadUtils.h"
#include "support/TempDir.h"

namespace tt::sdk::test {
namespace {

using namespace std::chrono_literals;
using Level = TesselLogUtils::Level;

class TesselPrefUtilsTest : public SdkFixture {};

// Its cases join the worker before they call update, so the worker's call can end only by giving
// up.
class TesselPrefUtilsTimeoutTest : public SdkFixture {
protected:
    TesselPrefUtilsTimeoutTest() : SdkFixture(1000) {}
};

TEST_F(TesselPrefUtilsTest, SavedValueIsJsonTextUnderThePrefix) {
    EXPECT_TRUE(TesselPrefUtils::Save("X", 5));
    EXPECT_EQ(TesselPrefUtils::GetOrDefault("X", 0), 5);
    EXPECT_EQ(store.getText("Tessel_SDK_X"), "5");

    // 2^40 does not fit in 32 bits, so a round trip through a plain int would lose it.
    TesselPrefUtils::Save("BIG", std::int64_t{1} << 40);
    EXPECT_EQ(TesselPrefUtils::GetOrDefault<std::int64_t>("BIG", 0), std::int64_t{1} << 40);
    EXPECT_TRUE(TesselPrefUtils::Delete("X"));
    EXPECT_FALSE(store.has("Tessel_SDK_X"));
    EXPECT_EQ(TesselPrefUtils::GetOrDefault("X", 3), 3);
}

// The log count is cumulative: still 1 after the second read means that this read found nothing
// left to complain about.
TEST_F(TesselPrefUtilsTest, UnreadableValueIsLoggedOnceAndDropped) {
    store.setText("Tessel_SDK_N", "abc");
    EXPECT_EQ(TesselPrefUtils::GetOrDefault("N", 7), 7);
    EXPECT_EQ(log.count(Level::Error, "Tessel_SDK_N"), 1);
    EXPECT_FALSE(store.has("Tessel_SDK_N"));
    EXPECT_EQ(TesselPrefUtils::GetOrDefault("N", 7), 7);
    EXPECT_EQ(log.count(Level::Error, "Tessel_SDK_N"), 1);
}

TEST_F(TesselPrefUtilsTest, BadValueHandlingPerRead) {
    struct Case {
        const char* name;
        std::function<void()> read;
        const char* storedAfter;  // nullptr: removed
    };
    // Shared by the two cases that must not hand a bad value to the callback, and checked once
    // after the loop.
    bool called = false;
    bool absentCalled = false;
    std::vector<Case> cases{
        {"GetOrSet writes over it", [] { EXPECT_EQ(TesselPrefUtils::GetOrSet("K", 9), 9); }, "9"},
        {"ComputeIfPresent calls nothing",
         [&] { TesselPrefUtils::ComputeIfPresent<int>("K", [&](int) { called = true; }); },
         nullptr},
        {"Compute calls ifAbsent",
         [&] {
             TesselPrefUtils::Compute<int>(
                 "K", [&](int) { called = true; }, [&] { absentCalled = true; });
         },
         nullptr},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The bad text is planted while no runtime exists and each case starts with a new one, so
        // a value of K remembered from the case before cannot stand in for it.
        runtime.reset();
        store.setText("Tessel_SDK_K", "{not json");
        runtime = std::make_unique<TesselRuntime>(store);
        c.read();
        if (c.storedAfter) {
            EXPECT_EQ(store.getText("Tessel_SDK_K"), c.storedAfter);
        } else {
            EXPECT_FALSE(store.has("Tessel_SDK_K"));
        }
    }
    EXPECT_FALSE(called);
    EXPECT_TRUE(absentCalled);
}

TEST_F(TesselPrefUtilsTest, GetOrSetKeepsTheFirstValue) {
    auto first = std::chrono::system_clock::now();
    auto stored = TesselPrefUtils::GetOrSet("FIRST_DATE", first);
    // This result may still carry digits finer than a millisecond, so both sides are floored. The
    // later read must equal the floored time exactly: a clock at 10.123456 s comes back as 10.123
    // s.
    EXPECT_EQ(std::chrono::floor<std::chrono::milliseconds>(stored),
              std::chrono::floor<std::chrono::milliseconds>(first));
    // The candidate is two days off, so a value written over the first one could not pass for it.
    auto later = TesselPrefUtils::GetOrSet("FIRST_DATE", first + 48h);
    EXPECT_EQ(later, std::chrono::floor<std::chrono::milliseconds>(first))
        << "kept to the millisecond";
    std::string text = store.getText("Tessel_SDK_FIRST_DATE");
    // The time is kept as a quoted JSON string with its UTC offset written out, not as a number.
    EXPECT_EQ(text.front(), '"');
    EXPECT_NE(text.find("+00:00"), std::string::npos);
}

TEST_F(TesselPrefUtilsTest, BlankEntriesCountAsAbsent) {
    store.setText("Tessel_SDK_B", "  ");
    EXPECT_FALSE(TesselPrefUtils::HasKey("B"));
    bool absent = false;
    TesselPrefUtils::ComputeIfAbsent("B", [&] { absent = true; });
    EXPECT_TRUE(absent);
}

TEST_F(TesselPrefUtilsTest, TheCacheReadsTheStoreOncePerKey) {
    store.setText("Tessel_SDK_C", "1");
    EXPECT_EQ(TesselPrefUtils::GetOrDefault("C", 0), 1);
    store.setText("Tessel_SDK_C", "2");  // behind the SDK's back
    EXPECT_EQ(TesselPrefUtils::GetOrDefault("C", 0), 1);
}

TEST_F(TesselPrefUtilsTest, WorkerCallsAreCarriedOutByTheMainThread) {
    std::atomic<bool> done{false};
    bool saved = false;
    int read = 0;
    bool has = false;
    std::thread worker([&] {
        saved = TesselPrefUtils::Save("W", 11);
        read = TesselPrefUtils::GetOrDefault("W", 0);
        has = TesselPrefUtils::HasKey("W");
        // Set last, so that the pump below goes on until all three calls have returned.
        done = true;
    });
    // Pumping has to come before the join: the worker waits for this thread, so joining first
    // would let its calls time out. The plain variables are read only after the join, which makes
    // the worker's writes visible here.
    EXPECT_TRUE(pumpUntil([&] { return done.load(); }));
    worker.join();
    EXPECT_TRUE(saved);
    EXPECT_EQ(read, 11);
    EXPECT_TRUE(has);
    EXPECT_EQ(store.getText("Tessel_SDK_W"), "11");
}

TEST_F(TesselPrefUtilsTimeoutTest, WorkerSaveTimesOutWhileTheMainThreadIsBlockedAndLandsLater) {
    // Starts as true, so the false expected below must come from the call.
    bool saved = true;
    std::thread worker([&] { saved = TesselPrefUtils::Save("LATE", 3); });
    worker.join();  // the main thread (this one) is "blocked" meanwhile
    EXPECT_FALSE(saved);
    EXPECT_EQ(log.count(Level::Warning, "Tessel Player Pref saving not responding"), 1);
    EXPECT_FALSE(store.has("Tessel_SDK_LATE"));
    // A false result means only that the worker stopped waiting. The save is still queued, and the
    // next update carries it out.
    runtime->update(0.016);
    EXPECT_EQ(store.getText("Tessel_SDK_LATE"), "3");
}

TEST_F(TesselPrefUtilsTimeoutTest, WorkerReadThatTimesOutStoresNothing) {
    store.setText("Tessel_SDK_KEEP", "5");
    int value = 0;
    std::thread worker([&] { value = TesselPrefUtils::GetOrSet("KEEP", 1); });
    worker.join();
    // The caller gets its own default, 1, although 5 is stored, because the read was never
    // answered in time.
    EXPECT_EQ(value, 1);
    runtime->update(0.016);
    EXPECT_EQ(store.getText("Tessel_SDK_KEEP"), "5")
        << "a time-out must not overwrite the stored value";
}

// Counts flushes so the stop hand-off is visible.
class FlushCountingStore final : public platform::KeyValueStore {
public:
    int getInt(std::string_view key, int fallback) const override {
        return inner.getInt(key, fallback);
    }
    float getFloat(std::string_view key, float fallback) const override {
        return inner.getFloat(key, fallback);
    }
    std::string getText(std::string_view key, std::string_view fallback = {}) const override {
        return inner.getText(key, fallback);
    }
    bool setInt(std::string_view key, int value) override { return inner.setInt(key, value); }
    bool setFloat(std::string_view key, float value) override {
        return inner.setFloat(key, value);
    }
    bool setText(std::string_view key, std::string_view value) override {
        return inner.setText(key, value);
    }
    bool has(std::string_view key) const override { return inner.has(key); }
    void remove(std::string_view key) override { inner.remove(key); }
    void removeAll() override { inner.removeAll(); }
    // Counted only and not passed on to the inner store.
    void flush() override { ++flushes; }

    // Atomic, so a flush may come from another thread than the one reading the count.
    std::atomic<int> flushes{0};

private:
    platform::MemoryStore inner;
};

TEST(TesselPrefUtilsStop, StopDrainsWhatWorkersQueuedAndFlushes) {
    FlushCountingStore counting;
    // Locals are destroyed in reverse order, so the runtime goes before the store it works on.
    TesselRuntime runtime(counting);
    runtime.onPause(true);
    EXPECT_EQ(counting.flushes.load(), 1);
    runtime.onPause(false);

    // After quit nobody pumps the main thread: worker calls go straight to the store.
    runtime.onQuit();
    // One flush from the pause and one more from here on: resuming and quitting together add
    // exactly one.
    EXPECT_EQ(counting.flushes.load(), 2);
    bool saved = false;
    std::thread([&] { saved = TesselPrefUtils::Save("AFTER", 1); }).join();
    EXPECT_TRUE(saved);
    EXPECT_EQ(counting.getText("Tessel_SDK_AFTER"), "1");
}

// The child saves through the SDK, reports the stop, then waits to be killed.
[[noreturn]] void saveThenWait(const std::filesystem::path& file, int ackFd) {
    auto store = platform::SqliteStore::open(file);
    // _exit ends the forked child at once, without running the exit handlers it inherited from the
    // test process.
    if (!store) _exit(3);
    {
        TesselRuntime runtime(*store);
        TesselPrefUtils::Save("SURVIVOR", 1234);
        // The byte is sent only after this call has returned, so the parent cannot kill the child
        // before the stop was handled.
        runtime.onPause(true);
        char ok = 'k';
        if (write(ackFd, &ok, 1) != 1) _exit(4);
        // pause returns after a handled signal, hence the loop. The scope is never left, so no
        // destructor of the runtime or the store can help the value reach the file.
        for (;;) pause();
    }
}

TEST(TesselPrefUtilsDurability, StoredValueSurvivesStopAndSigkill) {
    tt::test::TempDir dir;
    std::filesystem::path file = dir / "store.db";
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    // The child opens the database itself after the fork, so no open connection is shared between
    // the two processes.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        saveThenWait(file, pipeFds[1]);
    }
    // With the parent's write end closed, a child that exits early makes the read return 0 instead
    // of blocking for ever.
    close(pipeFds[1]);
    char ack = 0;
    ssize_t got = read(pipeFds[0], &ack, 1);
    close(pipeFds[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Checked only after the child was killed and reaped, so a failed assertion leaves no process
    // behind.
    ASSERT_EQ(got, 1);
    ASSERT_TRUE(WIFSIGNALED(status));

    auto reopened = platform::SqliteStore::open(file);
    ASSERT_NE(reopened, nullptr);
    TesselRuntime runtime(*reopened);
    EXPECT_EQ(TesselPrefUtils::GetOrDefault("SURVIVOR", 0), 1234);
}

}  // namespace
}  // namespace tt::sdk::test
