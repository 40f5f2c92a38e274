/*
 * Runs the warehouse client, its start-up cache and its settings against a local test server and
 * an in-memory store. A typical test picks a server mode, starts a run, logs records, pumps frames
 * until a condition holds, and then compares arrivals, saved keys or log lines. Nothing moves
 * unless the main thread pumps, so a test that expects no traffic has to pump as well before it
 * checks. Tests of restarts end one run and start another on the same store, which is how the
 * saved queue and the running numbers carry over.
 */
#include <atomic>
#include <set>

#include "WarehouseFixture.h"
#include "analytics/warehouse/DwhHeaderInit.h"
#include "analytics/warehouse/DwhLogCache.h"
#include "sdk/TesselMain.h"

namespace tt::analytics::test {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// Gives the header part of an expected record. Tests add the record's own keys with update() and
// compare the whole object, so an extra key fails as surely as a missing one.
json header(int apiId) {
    return {{"gameId", "com.timbertubes.game"},
            {"gameName", "timber tubes"},
            {"platform", "android"},
            {"appVersion", "0.1.0"},
            {"deviceId", "0f3c9a57-device"},
            {"abTestingVariable", ""},
            {"abTestingValue", ""},
            {"accountId", "0f3c9a57-device"},
            {"retentionDay", 2},
            {"sdkVersion", "2.0.4"},
            {"installDay", "2024-03-05"},
            {"apiId", apiId}};
}

using WarehouseClient = WarehouseFixture;

TEST_F(WarehouseClient, LevelRecordFailingTwiceIsDropped) {
    server.setMode(WarehouseServer::Mode::Fail);
    startRun(options());
    client->LevelLog(3, 40, 1, "Easy", LevelStatus::Fail);
    // Counts finished sends, since in Fail mode nothing is accepted that the test could wait for.
    ASSERT_TRUE(pumpUntil([&] { return client->finishedSends() >= 2; }));
    EXPECT_EQ(client->waitingCount(), 0u);
    const auto seen = server.arrivals();
    ASSERT_EQ(seen.size(), 2u);
    json expected = header(0);
    expected.update(
        {{"level", 3}, {"duration", 40}, {"wave", 1}, {"difficulty", "Easy"}, {"status", "Fail"}});
    // FailCount holds the failures before the attempt, so the two bodies carry 0 and 1. The record
    // inside is the same both times: a retry takes no new apiId.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(seen[i].path, "/level-log");
        EXPECT_EQ(seen[i].body["FailCount"], i);
        EXPECT_EQ(seen[i].body["URL"], server.baseUrl() + "/level-log");
        EXPECT_EQ(seen[i].record, expected);
    }
}

// A level record would be gone after two failures; a session record stays in the queue whatever
// its count.
TEST_F(WarehouseClient, SessionRecordFailingTenTimesIsStillQueued) {
    server.setMode(WarehouseServer::Mode::Fail);
    startRun(options());
    client->SessionLog(30, "Campaign");
    ASSERT_TRUE(pumpUntil([&] { return client->finishedSends() >= 10; }));
    server.setMode(WarehouseServer::Mode::Succeed);
    ASSERT_TRUE(pumpUntil([&] { return server.acceptedCount() == 1; }));
    const auto seen = server.arrivals();
    // Attempts arrive numbered 0, 1, 2 and so on without a gap, which shows that one failure adds
    // exactly one to the count.
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].body["FailCount"], static_cast<int>(i));
    }
    const Arrival sent = server.accepted().front();
    // Ten failures were finished before the server changed its mode, and one more may have been
    // under way, so the accepted attempt carries 10 or more.
    EXPECT_GE(sent.body["FailCount"].get<int>(), 10);
    json expected = header(0);
    // This call names no level, and the record then carries level 0.
    expected.update(
        {{"sessionTime", 30}, {"gameMode", "Campaign"}, {"level", 0}, {"sessionId", 1}});
    EXPECT_EQ(sent.record, expected);
}

TEST_F(WarehouseClient, ServerDownGivesThreeAttemptsThenUnstable) {
    std::string closed;
    {
        // The server lives just long enough to hand out a real address. It is gone at the end of
        // the block, so the client later finds nobody listening there.
        tt::test::HttpsTestServer gone;
        ASSERT_TRUE(gone.start());
        closed = gone.baseUrl();
    }
    auto chosen = options(false);
    chosen.settings.baseUrl = closed;
    startRun(chosen);
    for (int level = 1; level <= 4; ++level) {
        client->LevelLog(level, 10, 1, "Easy", LevelStatus::Fail);
    }
    ASSERT_TRUE(
        pumpUntil([&] { return lines.count("The connection to server is unstable") >= 1; }));
    int attempts = 0;
    // The walk stops at the first warning, so failures logged by a later round of attempts aren't
    // counted.
    for (const auto& [level, text] : lines.all()) {
        if (text.find("The connection to server is unstable") != std::string::npos) {
            EXPECT_EQ(level, sdk::TesselLogUtils::Level::Warning);
            break;
        }
        if (level == sdk::TesselLogUtils::Level::Error &&
            text.find("#35adcf") != std::string::npos) {
            ++attempts;
        }
    }
    EXPECT_EQ(attempts, 3);
    // All four records were logged before the first frame, so the queue has to report four of them
    // at some point.
    EXPECT_GE(lines.count("4 requests is waiting in the main execute queue"), 1);
}

// The queue holds 101 records in memory while a save writes 100. Of ids 0 to 149 the limit drops 0
// to 48 and keeps 49 to 149; the save then takes 49 to 148, and id 149 stays in memory as the one
// still waiting.
TEST_F(WarehouseClient, OfflineKeeps101AndStopSaves100) {
    startRun(options(false));
    for (int i = 0; i < 150; ++i) {
        client->AdsLog(5, AdType::Interstitial, "Win");
    }
    EXPECT_EQ(client->waitingCount(), 101u);
    pumpFrames(20);
    EXPECT_EQ(server.attemptCount(), 0u) << "nothing is posted without an origin";
    // The pause does the save, and it moves the records: what is written to the store leaves the
    // queue in memory.
    runtime->onPause(true);
    EXPECT_EQ(saved("Request_Queue_size"), "100");
    EXPECT_EQ(client->waitingCount(), 1u);
    // The oldest 49 were dropped by the limit; the save keeps the next 100, oldest first.
    for (int i = 0; i < 100; ++i) {
        const auto wrapper = DataWrapper::fromJsonText(saved("Request_Queue_" + std::to_string(i)));
        ASSERT_TRUE(wrapper.has_value()) << i;
        EXPECT_EQ(json::parse(wrapper->Data)["apiId"], 49 + i);
    }
    EXPECT_TRUE(lines.count("Unsent requests Save success : 100 requests") == 1);
}

// The first run has no origin, so its five records can't leave and endRun has to save them.
TEST_F(WarehouseClient, RestartSendsSavedRecordsFirstAndNoneTwice) {
    startRun(options(false));
    for (int level = 1; level <= 5; ++level) {
        client->LevelLog(level, 10, 1, "Easy", LevelStatus::Fail);
    }
    endRun();
    EXPECT_EQ(saved("Request_Queue_size"), "5");

    startRun(options());
    EXPECT_EQ(client->waitingCount(), 5u);
    // Loading the queue deletes the saved copy at once. If it stayed, the next start would load
    // the same records again and send them twice.
    EXPECT_FALSE(store.has("Tessel_SDK_Request_Queue_size"));
    EXPECT_FALSE(store.has("Tessel_SDK_Request_Queue_0"));
    for (int level = 6; level <= 8; ++level) {
        client->LevelLog(level, 10, 1, "Easy", LevelStatus::Fail);
    }
    ASSERT_TRUE(pumpUntil([&] { return server.acceptedCount() == 8; }));
    // Each cycle pauses and resumes with an empty queue, then logs one more record: level 9 brings
    // the accepted count to 9, level 10 to 10. A pause that saved or reloaded something already
    // sent would push the count too high.
    for (int cycle = 0; cycle < 2; ++cycle) {
        runtime->onPause(true);
        pumpFrames(5);
        runtime->onPause(false);
        client->LevelLog(9 + cycle, 10, 1, "Easy", LevelStatus::Fail);
        ASSERT_TRUE(pumpUntil([&] { return server.acceptedCount() == std::size_t(9 + cycle); }));
    }
    pumpFrames(20);
    const auto sent = server.accepted();
    ASSERT_EQ(sent.size(), 10u);
    std::set<int> apiIds;
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].record["level"], static_cast<int>(i) + 1) << "saved ones first, in order";
        apiIds.insert(sent[i].record["apiId"].get<int>());
    }
    // Ten different ids over two runs show that the second run went on from the stored number and
    // did not start again at 0.
    EXPECT_EQ(apiIds.size(), 10u);
}

TEST_F(WarehouseClient, RecordsWaitForAnOriginSetLater) {
    auto chosen = options(false);
    // With a settings store given, the running client picks up an origin that is written there
    // later, without a restart.
    chosen.settingsStore = &store;
    startRun(chosen);
    client->RetentionLog(1, "2024-03-06");
    client->ResourceSummaryLog(4, FlowType::Source, "Buff", "Hint", "Coin", 3);
    pumpFrames(20);
    EXPECT_EQ(server.attemptCount(), 0u);
    store.setText(WarehouseSettings::kBaseUrlKey, "http://127.0.0.1:1");
    pumpFrames(20);
    EXPECT_EQ(server.attemptCount(), 0u) << "only an https origin is used";
    // The slash at the end is cut off, so the request paths below still start with a single slash.
    store.setText(WarehouseSettings::kBaseUrlKey, server.baseUrl() + "/");
    ASSERT_TRUE(pumpUntil([&] { return server.acceptedCount() == 2; }));
    // Compared as a set, because the retention record and the resource record wait in different
    // queues and their order isn't part of the rule.
    std::set<std::string> paths;
    for (const auto& arrival : server.accepted()) {
        paths.insert(arrival.path);
    }
    EXPECT_EQ(paths, (std::set<std::string>{"/retention-log", "/resource-log"}));
}

// A resource record goes into the no-waiting queue, where a failure ends it. A level record would
// get a second attempt here.
TEST_F(WarehouseClient, NoWaitRecordIsSentOnce) {
    server.setMode(WarehouseServer::Mode::Fail);
    startRun(options());
    client->ResourceSummaryLog(4, FlowType::Sink, "Buff", "Hint", "Coin", 3);
    // Both conditions are needed: the server has seen the attempt, and the client no longer holds
    // the record. The 30 frames that follow would bring out a retry.
    ASSERT_TRUE(
        pumpUntil([&] { return server.attemptCount() == 1 && client->noWaitingCount() == 0; }));
    pumpFrames(30);
    EXPECT_EQ(server.attemptCount(), 1u);
    const auto record = server.arrivals().front().record;
    json expected = header(0);
    expected.update({{"flowType", "Sink"},
                     {"itemType", "Buff"},
                     {"itemId", "Hint"},
                     {"currency", "Coin"},
                     {"amount", 3},
                     {"level", 4}});
    EXPECT_EQ(record, expected);
}

TEST_F(WarehouseClient, HangingServerFailsAtFiveSeconds) {
    auto chosen = options();
    chosen.settings.sendTimeout = WarehouseSettings{}.sendTimeout;  // the real 5 s
    ASSERT_EQ(chosen.settings.sendTimeout, 5s);
    // The hang is one second longer than the client's timeout, so the client is sure to give up
    // first.
    server.setHang(6s);
    startRun(chosen);
    client->AdsLog(2, AdType::Reward, "Win");
    ASSERT_TRUE(pumpUntil([&] { return client->finishedSends() >= 1; }));
    EXPECT_EQ(lines.count("Sending message to server fail count 1"), 1);
    server.setMode(WarehouseServer::Mode::Succeed);
    server.releaseHangs();
    // The server accepts two requests for one record, the timed-out one and the retry, because a
    // client that gave up can't know whether its request got through.
    ASSERT_TRUE(pumpUntil([&] { return server.acceptedCount() >= 2; }));
    // The hung request is answered late (after the client gave up); the retry carries FailCount 1.
    const auto seen = server.arrivals();
    EXPECT_EQ(seen.back().body["FailCount"], 1);
}

TEST_F(WarehouseClient, CallBeforeStartUpArrivesAfterIt) {
    // The settings come from the store here and not from options, since the client is created by
    // the start-up step and not by the test.
    store.setText(WarehouseSettings::kBaseUrlKey, server.baseUrl());
    store.setInt(WarehouseSettings::kStartDelayKey, 0);
    store.setInt(WarehouseSettings::kFlushPeriodKey, 5);
    store.setInt(WarehouseSettings::kSendGapKey, 0);
    store.setInt(WarehouseSettings::kCachePeriodKey, 5);
    store.setText(WarehouseSettings::kPackageIdKey, "Com.Studio.Tubes");
    // The static header is shared by the whole process. Emptying it makes sure that the values
    // checked below come from the start-up step and not from an earlier test.
    DwhMessageContext::setStaticHeader(DwhHeader{});
    // Starts the runtime without a client, so the cache has nobody to pass the call on to and must
    // keep it.
    startRuntime();
    auto cache = DwhLogCache::Instance();
    cache->AdsLog(6, AdType::Interstitial, "Home");
    EXPECT_EQ(lines.count(R"(DwhLogCache => AdsLog [6,"Interstitial","Home"])"), 1);
    pumpFrames(10);
    EXPECT_EQ(server.attemptCount(), 0u);

    // The step takes retention and A/B data from these callbacks while the rest of the header
    // comes from the settings and the device. It must be registered before Init, which runs the
    // registered steps.
    auto step = std::make_shared<DwhHeaderInit>();
    step->retention = [] { return DwhHeaderInit::Retention{4, "2024-02-01"}; };
    step->abTest = [] { return DwhHeaderInit::AbTest{"colours", {{"A", "1"}, {"B", "x"}}}; };
    sdk::TesselMain::Register(step);
    ASSERT_TRUE(sdk::TesselMain::Init());
    ASSERT_TRUE(pumpUntil([&] { return server.acceptedCount() == 1; }));
    EXPECT_EQ(cache->waitingCount(), 0u);
    const auto record = server.accepted().front().record;
    // The package id was stored as Com.Studio.Tubes; the header carries it in lower case.
    EXPECT_EQ(record["gameId"], "com.studio.tubes");
    EXPECT_EQ(record["platform"], "android");
    EXPECT_EQ(record["retentionDay"], 4);
    EXPECT_EQ(record["installDay"], "2024-02-01");
    EXPECT_EQ(record["abTestingVariable"], "colours");
    EXPECT_EQ(record["abTestingValue"], "A:1_B:x");
    EXPECT_EQ(record["apiId"], 0);
    EXPECT_EQ(record["adWhere"], "Home");
    EXPECT_EQ(record["deviceId"], record["accountId"]);
    // The test supplies no device id, so it can check only that one was found and that the account
    // id repeats it.
    EXPECT_FALSE(record["deviceId"].get<std::string>().empty());
    EXPECT_EQ(lines.count("1 requests is waiting in the cache"), 1);

    // Both objects belong to the process and would live on into the next test. The cache goes
    // first, since it passes its calls on to the client.
    DwhLogCache::Release();
    DWHLog::Release();
}

TEST_F(WarehouseClient, CacheLogMasksPurchaseTokens) {
    startRuntime();
    // The getter never returns a client, so the call stays in the cache and is counted as waiting
    // below. The log line is written when the call comes in, not when it is passed on.
    auto cache = DwhLogCache::Create([] { return std::shared_ptr<DWHLog>(); }, 5ms);
    cache->InAppLog(3, "gems", "USD", "4.99", "GPA.7", "token-abcdef-1234", "shop");
    EXPECT_EQ(
        lines.count(R"(DwhLogCache => InAppLog [3,"gems","USD","4.99","GPA.7","****1234","shop"])"),
        1);
    // The masked line keeps the last four characters of the token; no other line may show its
    // beginning.
    EXPECT_EQ(lines.count("token-abcdef"), 0);
    EXPECT_EQ(cache->waitingCount(), 1u);
}

// A call from a worker whose store reads time out (the main thread is busy) is built again on
// the main thread: one record, one running number, and the level's pass kept.
TEST_F(WarehouseClient, TimedOutStoreReadRetriesOnTheMainThreadOnce) {
    startRun(options(false));
    std::thread worker([&] {
        client->AdsLog(1, AdType::Reward, "Win");
        client->LevelLog(7, 10, 1, "Easy", LevelStatus::Pass);
    });
    worker.join();  // the main thread did not pump meanwhile, so both reads timed out
    ASSERT_TRUE(pumpUntil([&] { return client->waitingCount() == 2; }));
    pumpFrames(10);
    const auto queued = client->waitingSnapshot();
    ASSERT_EQ(queued.size(), 2u);
    // Id 0 in both records and a stored next number of 1 show that the timed-out attempts took no
    // number.
    EXPECT_EQ(json::parse(queued[0].Data)["apiId"], 0);
    EXPECT_EQ(json::parse(queued[1].Data)["apiId"], 0);
    // The timed-out attempt must not leave the pass mark behind either: the second build would
    // find level 7 already passed and reject its own record.
    EXPECT_EQ(json::parse(queued[1].Data)["status"], "Pass");
    EXPECT_EQ(saved("DwhAdsLogapp_id"), "1");
    EXPECT_EQ(saved("DwhLevelLogapp_id"), "1");
    EXPECT_TRUE(store.has("Tessel_SDK_HasPassedLevel7"));
}

TEST_F(WarehouseClient, ReloadChecksEntriesAndDeletesThem) {
    const std::string level =
        R"({"data":"{\"apiId\":4,\"level\":2}","URL":"https://old.example.com/level-log","FailCount":1})";
    // Of three entries one is loaded: entry 1 isn't JSON, and entry 2 names a path the warehouse
    // doesn't have. The refused entries are deleted along with the good one, so they aren't read
    // again at the next start.
    store.setText("Tessel_SDK_Request_Queue_size", "3");
    store.setText("Tessel_SDK_Request_Queue_0", level);
    store.setText("Tessel_SDK_Request_Queue_1", "abc");
    store.setText("Tessel_SDK_Request_Queue_2",
                  R"({"data":"{}","URL":"https://evil.example/steal","FailCount":0})");
    startRun(options(false));
    ASSERT_EQ(client->waitingCount(), 1u);
    for (const char* key : {"size", "0", "1", "2"}) {
        EXPECT_FALSE(store.has(std::string("Tessel_SDK_Request_Queue_") + key)) << key;
    }
    // Sent to the configured origin, whatever origin the saved URL named.
    endRun();
    startRun(options());
    ASSERT_TRUE(pumpUntil([&] { return server.acceptedCount() == 1; }));
    const auto sent = server.accepted().front();
    EXPECT_EQ(sent.path, "/level-log");
    // A reloaded record is sent as it was saved, with its old apiId 4 and without a new header.
    EXPECT_EQ(sent.record, (json{{"apiId", 4}, {"level", 2}}));
}

TEST_F(WarehouseClient, ReloadedSessionRecordIsStillRetriedUntilSent) {
    store.setText("Tessel_SDK_Request_Queue_size", "1");
    store.setText(
        "Tessel_SDK_Request_Queue_0",
        R"({"data":"{\"apiId\":9}","URL":"https://dwh.example.com/session-log","FailCount":7})");
    server.setMode(WarehouseServer::Mode::Fail);
    startRun(options());
    // The saved count of 7 goes on from there: three more failures make 10, far beyond the two
    // that end an ordinary record. The retry rule is found from the path, as the original message
    // object is not saved.
    ASSERT_TRUE(pumpUntil([&] { return client->finishedSends() >= 3; }));
    server.setMode(WarehouseServer::Mode::Succeed);
    ASSERT_TRUE(pumpUntil([&] { return server.acceptedCount() == 1; }));
    EXPECT_GE(server.accepted().front().body["FailCount"].get<int>(), 10);
}

TEST_F(WarehouseClient, MainThreadAndWorkersNeverShareARunningNumber) {
    startRun(options(false));
    constexpr int kThreads = 3;
    constexpr int kEach = 20;  // 80 in all: within the queue's limit
    std::atomic<int> finished{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                client->RetentionLog(t, "2024-03-05");
            }
            finished.fetch_add(1);
        });
    }
    int onMain = 0;
    // The main thread logs one record per pass while it pumps. It has to keep pumping until the
    // workers are finished, because their store reads are served by it and would time out if it
    // went straight to join().
    ASSERT_TRUE(pumpUntil([&] {
        if (onMain < kEach) {
            client->RetentionLog(9, "2024-03-05");
            ++onMain;
        }
        return finished.load() == kThreads &&
               client->waitingCount() == std::size_t((kThreads + 1) * kEach);
    }));
    for (auto& thread : threads) {
        thread.join();
    }
    pumpFrames(5);
    std::set<int> ids;
    for (const auto& wrapper : client->waitingSnapshot()) {
        ids.insert(json::parse(wrapper.Data)["apiId"].get<int>());
    }
    EXPECT_EQ(ids.size(), std::size_t((kThreads + 1) * kEach));
    // 80 different ids with 79 as the highest can only be 0 to 79, so no number was repeated or
    // skipped.
    EXPECT_EQ(*ids.rbegin(), (kThreads + 1) * kEach - 1);
    EXPECT_EQ(saved("DwhRetentionLogapp_id"), std::to_string((kThreads + 1) * kEach));
}

// Pins the timings used when nothing is configured, since tests such as
// CallBeforeStartUpArrivesAfterIt replace them with much shorter ones.
TEST(WarehouseSettingsDefaults, ProductionTimings) {
    const WarehouseSettings defaults;
    EXPECT_EQ(defaults.startDelay, 3000ms);
    EXPECT_EQ(defaults.flushPeriod, 1000ms);
    EXPECT_EQ(defaults.sendGap, 200ms);
    EXPECT_EQ(defaults.sendTimeout, 5000ms);
    EXPECT_EQ(defaults.cachePeriod, 1000ms);
    EXPECT_EQ(defaults.platform, "android");
    EXPECT_FALSE(defaults.baseUrl.has_value());
}

TEST(WarehouseSettingsDefaults, OriginMustBeHttps) {
    struct Case {
        const char* text;
        std::optional<std::string> origin;
    };
    // An origin is scheme, host and an optional port. The scheme may be in capitals and comes back
    // in lower case, and one slash at the end is dropped. A path, a query, a user name, a missing
    // host or a port outside the valid range (0 and 99999 here) gives no origin at all.
    const std::vector<Case> cases = {
        {"https://dwh.example.com", "https://dwh.example.com"},
        {"https://dwh.example.com/", "https://dwh.example.com"},
        {"HTTPS://127.0.0.1:8443", "https://127.0.0.1:8443"},
        {"http://dwh.example.com", std::nullopt},
        {"https://", std::nullopt},
        {"https://dwh.example.com/api", std::nullopt},
        {"https://user@dwh.example.com", std::nullopt},
        {"https://dwh.example.com:0", std::nullopt},
        {"https://dwh.example.com:99999", std::nullopt},
        {"https://dwh.example.com?x=1", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WarehouseSettings::parseOrigin(c.text), c.origin) << c.text;
    }
    // Bad stored values don't make load() fail: an unusable origin is left unset, and a negative
    // timeout gives way to the default of 5000 ms. The platform text is taken as written, capitals
    // included.
    platform::MemoryStore store;
    store.setText(WarehouseSettings::kBaseUrlKey, "ftp://nope");
    store.setText(WarehouseSettings::kPlatformKey, "iOS");
    store.setInt(WarehouseSettings::kSendTimeoutKey, -5);
    const auto loaded = WarehouseSettings::load(store);
    EXPECT_FALSE(loaded.baseUrl.has_value());
    EXPECT_EQ(loaded.platform, "iOS");
    EXPECT_EQ(loaded.sendTimeout, 5000ms);
}

}  // namespace
}  // namespace tt::analytics::test
