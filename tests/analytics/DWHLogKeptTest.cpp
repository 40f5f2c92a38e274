// Retention and session records survive kills; nothing at a stop waits for the network;
// saves and loads are one transaction; redirects are failed sends.

#include <map>

#include "WarehouseFixture.h"

namespace tt::analytics::test {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

using WarehouseKept = WarehouseFixture;

// Follows the stored size, then reads that many numbered records. The size is an entry of its own,
// so a queue of two records gives a map of three; without a size key the map is empty, even if
// numbered records were left behind.
std::map<std::string, std::string> storedQueue(const platform::KeyValueStore& store) {
    std::map<std::string, std::string> entries;
    if (!store.has("Tessel_SDK_Request_Queue_size")) return entries;
    const std::string size = store.getText("Tessel_SDK_Request_Queue_size");
    entries["size"] = size;
    for (int i = 0; i < std::stoi(size); ++i) {
        const std::string key = "Tessel_SDK_Request_Queue_" + std::to_string(i);
        entries[std::to_string(i)] = store.getText(key);
    }
    return entries;
}

// Text that does not parse becomes "unreadable", so a bad record fails the comparison instead of
// dereferencing an empty result.
std::string pathOf(const std::string& wrapperJson) {
    const auto wrapper = DataWrapper::fromJsonText(wrapperJson);
    return wrapper ? wrapper->path() : "unreadable";
}

TEST_F(WarehouseKept, RetentionAndSessionRecordsAreStoredWhenQueuedAndSurviveAKill) {
    // Failing sends keep the records from being accepted and cleared before the store is read.
    server.setMode(WarehouseServer::Mode::Fail);
    startRun(options());
    client->RetentionLog(0, "2024-03-05");
    client->SessionLog(30, "Campaign");
    // The level record is held in memory only until a stop, so it is the one that the kill loses:
    // three are queued here and two arrive in the next run.
    client->LevelLog(3, 40, 0, "Campaign", LevelStatus::Pass);
    // No stop has happened: only what was written at queuing time is in the store.
    const auto atKill = storedQueue(store);
    ASSERT_EQ(atKill.size(), 3u);
    EXPECT_EQ(atKill.at("size"), "2");
    EXPECT_EQ(pathOf(atKill.at("0")), "/retention-log");
    EXPECT_EQ(pathOf(atKill.at("1")), "/session-log");

    // A kill: the run ends without any listener; the store is as it was.
    endRun();
    // Index 2 is cleared too, because this run queued three records and ending it may have saved
    // them all. Putting the snapshot back then leaves exactly what was stored at the kill.
    for (const char* key : {"size", "0", "1", "2"})
        store.remove(std::string("Tessel_SDK_Request_Queue_") + key);
    for (const auto& [key, value] : atKill) store.setText("Tessel_SDK_Request_Queue_" + key, value);

    server.setMode(WarehouseServer::Mode::Succeed);
    startRun(options());
    ASSERT_TRUE(pumpUntil([&] { return server.acceptedCount() == 2; }));
    std::vector<std::string> paths;
    for (const auto& arrival : server.accepted()) paths.push_back(arrival.path);
    // The order matters as well: the reloaded records go out in the order they were queued.
    EXPECT_EQ(paths, (std::vector<std::string>{"/retention-log", "/session-log"}));
    // Accepted: gone from the store.
    ASSERT_TRUE(pumpUntil([&] { return storedQueue(store).empty(); }));
}

TEST_F(WarehouseKept, ASendInFlightAtAStopThatFailsAfterItIsStillSaved) {
    server.setHangThenFail();
    startRun(options());
    client->LevelLog(3, 40, 0, "Campaign", LevelStatus::Pass);
    ASSERT_TRUE(pumpUntil([&] { return server.startedCount() == 1; }));
    // The stop saves what it has without waiting for the send, which the server still holds.
    runtime->onPause(true);
    // The server has started on the request but not finished it, so no arrival yet shows that the
    // stop returned without waiting.
    EXPECT_EQ(server.arrivals().size(), 0u);
    // A record being sent is not part of what the stop saves; it reaches the store only when its
    // send fails.
    EXPECT_TRUE(storedQueue(store).empty());
    server.releaseHangs();
    // Two entries are the size and the one failed record.
    ASSERT_TRUE(pumpUntil([&] { return storedQueue(store).size() == 2; }));
    EXPECT_EQ(pathOf(storedQueue(store).at("0")), "/level-log");
    // At the continue it is queued again and sent.
    server.setMode(WarehouseServer::Mode::Succeed);
    runtime->onPause(false);
    ASSERT_TRUE(pumpUntil([&] { return server.acceptedCount() == 1; }));
    // The failure before the reload still counts, so going through the store does not give a
    // record fresh tries.
    EXPECT_EQ(server.accepted().front().body["FailCount"], 1);
}

// Both records carry a full URL with another host, yet they reach this test's server: the path is
// what counts.
TEST_F(WarehouseKept, RecordsSavedInTheEarlierFormLoadAndKeptOnesStayStoredUntilSent) {
    store.setText("Tessel_SDK_Request_Queue_size", "2");
    store.setText(
        "Tessel_SDK_Request_Queue_0",
        R"({"data":"{\"apiId\":4,\"level\":2}","URL":"https://old.example.com/level-log","FailCount":0})");
    store.setText(
        "Tessel_SDK_Request_Queue_1",
        R"({"data":"{\"apiId\":9,\"sessionTime\":31}","URL":"https://old.example.com/session-log","FailCount":0})");
    startRun(options());
    ASSERT_EQ(client->waitingCount(), 2u);
    // The session record is kept in the store at once; the level record waits for a stop.
    const auto stored = storedQueue(store);
    // The session record moves from index 1 to index 0 and the old entry goes away, so the size
    // and the numbering stay in step.
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored.at("size"), "1");
    EXPECT_EQ(pathOf(stored.at("0")), "/session-log");
    EXPECT_FALSE(store.has("Tessel_SDK_Request_Queue_1"));

    ASSERT_TRUE(pumpUntil([&] { return server.acceptedCount() == 2; }));
    // This needs its own wait, since the server can count a record before the client has handled
    // the reply and cleared it.
    ASSERT_TRUE(pumpUntil([&] { return storedQueue(store).empty(); }));
    EXPECT_EQ(client->waitingCount(), 0u);
}

// The queue settles at 101: of 104 records the last three each push out one. The logged line gives
// the drop at hand and then the total, so the text with "3 this run" appears once, for the third
// drop.
TEST_F(WarehouseKept, AQueueOverItsLimitDropsItsOldestAndSaysHowMany) {
    startRun(options(false));
    for (int i = 0; i < 104; ++i) client->AdsLog(5, AdType::Interstitial, "Win");
    EXPECT_EQ(client->waitingCount(), 101u);
    EXPECT_EQ(client->droppedCount(), 3u);
    EXPECT_EQ(lines.count("dropped the 1 oldest (3 this run)"), 1);
}

TEST_F(WarehouseKept, ARedirectIsAFailedSendAndIsNotFollowed) {
    server.setMode(WarehouseServer::Mode::Redirect);
    startRun(options());
    client->LevelLog(3, 40, 0, "Campaign", LevelStatus::Pass);
    client->SessionLog(30, "Campaign");
    // With two tries for the level record, six finished sends mean that the session record has
    // failed at least four times and is still kept.
    ASSERT_TRUE(pumpUntil([&] { return client->finishedSends() >= 6; }));
    for (const auto& arrival : server.arrivals()) EXPECT_NE(arrival.path, "/elsewhere-log");
    // The level record had its two tries; the session record is still waiting.
    const auto waiting = client->waitingSnapshot();
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting.front().path(), "/session-log");
    // "Found" is the standard reason phrase of a 302 response, so the log shows the redirect
    // itself as the cause of the failure.
    EXPECT_GE(lines.count("Found"), 2);
}

// Counts the store's writes: single ones and transactions.
class CountingStore final : public platform::KeyValueStore {
public:
    int getInt(std::string_view key, int fallback) const override {
        return inner.getInt(key, fallback);
    }
    float getFloat(std::string_view key, float fallback) const override {
        return inner.getFloat(key, fallback);
    }
    std::string getText(std::string_view key, std::string_view fallback) const override {
        return inner.getText(key, fallback);
    }
    bool setInt(std::string_view key, int value) override {
        ++single;
        return inner.setInt(key, value);
    }
    bool setFloat(std::string_view key, float value) override {
        ++single;
        return inner.setFloat(key, value);
    }
    bool setText(std::string_view key, std::string_view value) override {
        ++single;
        return inner.setText(key, value);
    }
    // Counts once however many changes the list holds, which is what tells a batch from a loop of
    // single writes.
    bool setTexts(const std::vector<TextChange>& changes) override {
        ++transactions;
        return inner.setTexts(changes);
    }
    bool has(std::string_view key) const override { return inner.has(key); }
    // Removals count as single writes, so clearing the queue key by key would show up in the test
    // below.
    void remove(std::string_view key) override {
        ++single;
        inner.remove(key);
    }
    void removeAll() override { inner.removeAll(); }
    void flush() override {}

    platform::MemoryStore inner;
    std::atomic<int> single{0};
    std::atomic<int> transactions{0};
};

TEST_F(WarehouseKept, ASaveAndALoadAreOneTransactionEach) {
    CountingStore counting;
    // The runtime is replaced before the client is created, because Create is given no store and
    // the saves must land in the counting one.
    runtime = std::make_unique<sdk::TesselRuntime>(counting);
    client = DWHLog::Create(options(false));
    for (int i = 0; i < 100; ++i) client->AdsLog(5, AdType::Interstitial, "Win");
    pumpFrames(3);
    // The counts are compared with these starting values, so writes made during start-up and
    // queuing do not matter.
    const int singleBefore = counting.single.load();
    const int transactionsBefore = counting.transactions.load();
    runtime->onPause(true);
    EXPECT_EQ(counting.inner.getText("Tessel_SDK_Request_Queue_size"), "100");
    EXPECT_EQ(counting.single.load(), singleBefore);
    // One transaction carries all 100 records and their size.
    EXPECT_EQ(counting.transactions.load(), transactionsBefore + 1);

    runtime->onPause(false);
    EXPECT_EQ(client->waitingCount(), 100u);
    EXPECT_EQ(counting.single.load(), singleBefore);
    // The second transaction is the load's. It also deletes the stored keys, as the size is gone
    // and the single count has not moved.
    EXPECT_EQ(counting.transactions.load(), transactionsBefore + 2);
    EXPECT_FALSE(counting.inner.has("Tessel_SDK_Request_Queue_size"));
    // The run must end inside the test body: the counting store is a local, while the runtime that
    // uses it belongs to the fixture and would outlive it.
    endRun();
}

}  // namespace
}  // namespace tt::analytics::test
