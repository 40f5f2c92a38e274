/*
 * Checks how warehouse records are built, numbered and wrapped, without a network or a frame loop.
 * The constructor of a record applies its rules and throws when one is broken; Wrap then turns an
 * accepted record into the JSON text, address and failure count that the queues hold. A Device
 * keeps one store across several contexts, which is how the tests tell state that lasts (running
 * numbers, passed levels, the session count) from state that belongs to one run. The last two
 * tests cover the wrapper alone: its saved form, the checks on reload and the retry limit.
 */
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "analytics/warehouse/DataWrapper.h"
#include "analytics/warehouse/DwhAdsLog.h"
#include "analytics/warehouse/DwhFunnelLog.h"
#include "analytics/warehouse/DwhInAppLog.h"
#include "analytics/warehouse/DwhLevelLog.h"
#include "analytics/warehouse/DwhMessageContext.h"
#include "analytics/warehouse/DwhMessageException.h"
#include "analytics/warehouse/DwhPropertyLog.h"
#include "analytics/warehouse/DwhResourceLog.h"
#include "analytics/warehouse/DwhRetentionLog.h"
#include "analytics/warehouse/DwhSessionLog.h"
#include "analytics/warehouse/StoreDwhPrefs.h"
#include "analytics/warehouse/WarehouseLog.h"
#include "platform/foundation/store/MemoryStore.h"

using namespace tt::analytics;
using nlohmann::json;

namespace {

// One "device": a store that outlives runs, and a context per run.
struct Device {
    // The store has to be declared before prefs, because members are initialised in this order and
    // prefs is built on the store.
    tt::platform::MemoryStore store;
    StoreDwhPrefs prefs{store};

    // Starts a new run on the same device: the context is new, but it reads and writes the same
    // prefs. The clock is fixed so that a stored time can be compared exactly, and the main-thread
    // runner is left empty, as these tests have no frame loop.
    std::shared_ptr<DwhMessageContext> newRun() {
        auto context = std::make_shared<DwhMessageContext>(
            prefs, DwhMessageContext::MainRunner{}, [] { return std::int64_t{1'700'000'000}; });
        WarehouseSettings identity;
        // The names are given in mixed case on purpose; the header test expects them in lower
        // case.
        identity.packageId = "Com.Studio.TimberTubes";
        identity.productName = "Timber Tubes";
        identity.version = "1.2.3-RC";
        DwhHeader::Sources sources;
        sources.deviceId = "ABCDEF0123456789";
        sources.retentionDay = 3;
        sources.installDay = "2024-03-05";
        context->setHeader(DwhHeader::build(identity, sources));
        context->setBaseUrl("https://dwh.example.com");
        return context;
    }
};

// Returns the text of the rule that refused the record, or an empty string when it was built.
// Another type of exception isn't caught and fails the test.
template <class Build>
std::string rejection(Build build) {
    try {
        build();
    } catch (const DwhMessageException& e) {
        return e.what();
    }
    return {};
}

// Counts repeats of the unit, not bytes: 50 repeats of a two-byte letter give a text of 100 bytes
// and 50 characters.
std::string repeat(std::size_t n, const char* unit = "x") {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) {
        text += unit;
    }
    return text;
}

}  // namespace

TEST(DwhMessage, HeaderKeysAndOwnKeysOfEveryKind) {
    Device device;
    auto context = device.newRun();
    // The sources name no account, so accountId takes the device id. Without A/B data both of its
    // keys are still present, as empty strings.
    const json header = {{"gameId", "com.studio.timbertubes"},
                         {"gameName", "timber tubes"},
                         {"platform", "android"},
                         {"appVersion", "1.2.3-rc"},
                         {"deviceId", "abcdef0123456789"},
                         {"abTestingVariable", ""},
                         {"abTestingValue", ""},
                         {"accountId", "abcdef0123456789"},
                         {"retentionDay", 3},
                         {"sdkVersion", "2.0.4"},
                         {"installDay", "2024-03-05"},
                         {"apiId", 0}};
    // The cases share one context and still all expect apiId 0, because each kind counts its own
    // records.
    struct Case {
        std::function<std::shared_ptr<DwhMessage>()> build;
        std::string url;
        // Waiting records are retried and saved, NoWaiting ones are sent once, and None marks the
        // kinds that belong to neither queue.
        DwhQueue queue;
        json own;
    };
    const std::vector<Case> cases = {
        {[&] { return std::make_shared<DwhAdsLog>(*context, 7, AdType::Reward, "Win"); },
         "https://dwh.example.com/ads-log",
         DwhQueue::Waiting,
         {{"type", "Reward"}, {"adWhere", "Win"}, {"level", 7}}},
        {[&] {
             return std::make_shared<DwhInAppLog>(*context, 4, "coins_100", "EUR", "0.99", "T-1",
                                                  std::nullopt, "shop");
         },
         "https://dwh.example.com/iap-log",
         DwhQueue::Waiting,
         {{"productId", "coins_100"},
          {"currencyCode", "EUR"},
          {"price", "0.99"},
          {"transactionId", "T-1"},
          {"purchaseToken", ""},
          {"where", "shop"},
          {"level", 4}}},
        {[&] {
             return std::make_shared<DwhLevelLog>(*context, 12, 95, 3, "Hard", LevelStatus::Fail);
         },
         "https://dwh.example.com/level-log",
         DwhQueue::Waiting,
         {{"level", 12},
          {"duration", 95},
          {"wave", 3},
          {"difficulty", "Hard"},
          {"status", "Fail"}}},
        {[&] {
             return std::make_shared<DwhResourceLog>(*context, 9, FlowType::Sink, "Buff", "Hint",
                                                     "Coin", 30);
         },
         "https://dwh.example.com/resource-log",
         DwhQueue::NoWaiting,
         {{"flowType", "Sink"},
          {"itemType", "Buff"},
          {"itemId", "Hint"},
          {"currency", "Coin"},
          {"amount", 30},
          {"level", 9}}},
        {[&] { return std::make_shared<DwhRetentionLog>(*context, 2, "2024-03-07"); },
         "https://dwh.example.com/retention-log",
         DwhQueue::Waiting,
         {{"day", 2}, {"localDate", "2024-03-07"}}},
        {[&] { return std::make_shared<DwhSessionLog>(*context, 5, 60, "Campaign"); },
         "https://dwh.example.com/session-log",
         DwhQueue::Waiting,
         {{"sessionTime", 60}, {"gameMode", "Campaign"}, {"level", 5}, {"sessionId", 1}}},
        {[&] { return std::make_shared<DwhFunnelLog>(*context, "open", "tutorial", 1, "d1", 2); },
         "https://dwh.example.com/funnel-log",
         DwhQueue::None,
         {{"action", "open"},
          {"funnelName", "tutorial"},
          {"priority", 1},
          {"funnelDay", "d1"},
          {"level", 2}}},
        {[&] { return std::make_shared<DwhPropertyLog>(*context, "skin", "tube"); },
         "https://dwh.example.com/proprety-log",
         DwhQueue::None,
         {{"name", "skin"}, {"type", "tube"}}},
    };
    for (const auto& c : cases) {
        const auto message = c.build();
        const DataWrapper wrapper = DwhMessage::Wrap(message, *context);
        // The whole object is compared, so a key that is added to a kind or to the header has to
        // be added here too.
        json expected = header;
        expected.update(c.own);
        EXPECT_EQ(json::parse(wrapper.Data), expected) << c.url;
        EXPECT_EQ(wrapper.URL, c.url);
        EXPECT_EQ(message->GetAPI(), c.url);
        EXPECT_EQ(message->queue(), c.queue) << c.url;
        EXPECT_EQ(wrapper.FailCount, 0);
        // Header first, then the kind's own keys, in the record's own order.
        const auto ordered = nlohmann::ordered_json::parse(wrapper.Data);
        // The check needs ordered_json, which keeps the order of the text. Plain json sorts its
        // keys and would show abTestingValue first.
        EXPECT_EQ(ordered.begin().key(), "gameId");
    }
}

// Pins the exact rejection texts and, where a record breaks several rules at once, which of them
// is reported.
TEST(DwhMessage, RejectionTextsInRuleOrder) {
    Device device;
    auto context = device.newRun();
    auto& ctx = *context;
    const std::string ads =
        "Tessel Log detect error : Ad Log where length must be between 2 and 50";
    const std::string inApp =
        "Tessel Log detect error : InApp Log where length must be between 2 and 200";
    const std::string difficulty =
        "Tessel Log detect error : Level difficulty length must be between 2 and 20";
    const std::string itemType =
        "Tessel Log detect error : InApp Log itemType length must be between 2 and 20";
    const std::string itemId =
        "Tessel Log detect error : InApp Log itemId length must be between 2 and 20";
    const std::string currency =
        "Tessel Log detect error : InApp Log currency length must be between 2 and 20";
    const std::string amount = "Tessel Log detect error : Amount must not be negative";
    const std::string shortSession =
        "Tessel Log detect error : Session time must be greater than 5";
    const std::string longSession = "Tessel Log detect error : Session time too large";
    const std::string funnelName =
        "Tessel Log detect error : Funnel Log funnelName length must be between 2 and 200";
    const std::string funnelAction =
        "Tessel Log detect error : Funnel Log action length must be between 2 and 200";
    const std::string funnelPriority =
        "Tessel Log detect error : Funnel priority must not be negative";
    using Opt = std::optional<std::string>;

    struct Case {
        const char* name;
        // The lambda builds a record and throws it away without wrapping it, so these cases prove
        // that the constructor itself does the checking.
        std::function<void()> build;
        std::string expected;  // empty: accepted
    };
    // The limits are tested from both sides, such as 50 and 51 characters for an ad's place. Cases
    // with several bad values fix the order: a resource record with a bad type, id, currency and
    // amount reports the type, and a funnel record reports its name before its action and its
    // action before its priority. No accepted level case uses Pass, so level 1 stays open for the
    // cases after it. The longest session is 2 * 86400 = 172800 seconds; one second more is
    // refused.
    const std::vector<Case> cases = {
        {"ads Win", [&] { DwhAdsLog(ctx, 1, AdType::Interstitial, "Win"); }, ""},
        {"ads W", [&] { DwhAdsLog(ctx, 1, AdType::Interstitial, "W"); }, ads},
        {"ads 50", [&] { DwhAdsLog(ctx, 1, AdType::Interstitial, repeat(50)); }, ""},
        {"ads 51", [&] { DwhAdsLog(ctx, 1, AdType::Interstitial, repeat(51)); }, ads},
        {"ads none", [&] { DwhAdsLog(ctx, 1, AdType::Interstitial, Opt{}); }, ads},
        // Characters, not bytes: 50 two-byte letters are 50 long.
        {"ads 50 letters", [&] { DwhAdsLog(ctx, 1, AdType::Interstitial, repeat(50, "\xC3\xA9")); },
         ""},
        {"iap 200", [&] { DwhInAppLog(ctx, 1, "p", "USD", "1", "t", Opt{}, repeat(200)); }, ""},
        {"iap 201", [&] { DwhInAppLog(ctx, 1, "p", "USD", "1", "t", "tok", repeat(201)); }, inApp},
        {"iap 1", [&] { DwhInAppLog(ctx, 1, "p", "USD", "1", "t", "tok", "s"); }, inApp},
        {"level 20", [&] { DwhLevelLog(ctx, 1, 1, 1, repeat(20), LevelStatus::Fail); }, ""},
        {"level 21", [&] { DwhLevelLog(ctx, 1, 1, 1, repeat(21), LevelStatus::Fail); }, difficulty},
        {"level none", [&] { DwhLevelLog(ctx, 1, 1, 1, Opt{}, LevelStatus::Pass); }, difficulty},
        {"res ok", [&] { DwhResourceLog(ctx, 1, FlowType::Source, "Buff", repeat(50), "Coin", 1); },
         ""},
        {"res itemType", [&] { DwhResourceLog(ctx, 1, FlowType::Source, "B", "x", "C", 0); },
         itemType},
        {"res itemId 51",
         [&] { DwhResourceLog(ctx, 1, FlowType::Source, "Buff", repeat(51), "C", 0); }, itemId},
        {"res itemId 1", [&] { DwhResourceLog(ctx, 1, FlowType::Source, "Buff", "x", "Coin", 1); },
         itemId},
        {"res currency",
         [&] { DwhResourceLog(ctx, 1, FlowType::Source, "Buff", "Hint", repeat(21), 0); },
         currency},
        {"res amount 0",
         [&] { DwhResourceLog(ctx, 1, FlowType::Source, "Buff", "Hint", "Coin", 0); }, amount},
        {"res amount -3",
         [&] { DwhResourceLog(ctx, 1, FlowType::Sink, "Buff", "Hint", "Coin", -3); }, amount},
        {"session 5", [&] { DwhSessionLog(ctx, 1, 5, "Campaign"); }, ""},
        {"session 4", [&] { DwhSessionLog(ctx, 1, 4, "Campaign"); }, shortSession},
        {"session 2 days", [&] { DwhSessionLog(ctx, 1, 2 * 86400, "Campaign"); }, ""},
        {"session 2 days + 1", [&] { DwhSessionLog(ctx, 1, 2 * 86400 + 1, "Campaign"); },
         longSession},
        {"funnel ok", [&] { DwhFunnelLog(ctx, "ab", "cd", 0, "d", 1); }, ""},
        {"funnel both short", [&] { DwhFunnelLog(ctx, "a", "c", -1, "d", 1); }, funnelName},
        {"funnel action", [&] { DwhFunnelLog(ctx, Opt{}, "cd", -1, "d", 1); }, funnelAction},
        {"funnel priority", [&] { DwhFunnelLog(ctx, "ab", "cd", -1, "d", 1); }, funnelPriority},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rejection(c.build), c.expected) << c.name;
    }
}

// The rules have to be checked before anything is written, or a refused record would still change
// what later records may do.
TEST(DwhMessage, RejectedRecordsTakeNoNumberAndStoreNothing) {
    Device device;
    auto context = device.newRun();
    // This is a Pass with too short a difficulty. If the mark were stored before the length check,
    // level 4 would count as passed although no record of it was made, and its real pass would
    // then be refused.
    EXPECT_FALSE(
        rejection([&] { DwhLevelLog(*context, 4, 1, 1, "x", LevelStatus::Pass); }).empty());
    EXPECT_FALSE(rejection([&] { DwhSessionLog(*context, 1, 1, "Campaign"); }).empty());
    // Keys are given here without the Tessel_SDK_ prefix, which prefs adds; tests that read the
    // store directly have to write it out.
    EXPECT_FALSE(device.prefs.hasKey("HasPassedLevel4"));
    EXPECT_FALSE(device.prefs.hasKey("Session_Count"));
    EXPECT_FALSE(device.prefs.hasKey("DwhLevelLogapp_id"));
}

TEST(DwhMessage, RunningNumberPerKindSurvivesRuns) {
    Device device;
    {
        // The context ends with this block, so the run after it can learn the numbers only from
        // the store.
        auto context = device.newRun();
        auto ads = [&] {
            return DwhMessage::Wrap(std::make_shared<DwhAdsLog>(*context, 1, AdType::Reward, "Win"),
                                    *context);
        };
        EXPECT_EQ(json::parse(ads().Data)["apiId"], 0);
        EXPECT_EQ(json::parse(ads().Data)["apiId"], 1);
        auto level = DwhMessage::Wrap(
            std::make_shared<DwhLevelLog>(*context, 1, 1, 1, "Easy", LevelStatus::Fail), *context);
        // The first level record gets 0 although two ads records came before it.
        EXPECT_EQ(json::parse(level.Data)["apiId"], 0);
    }
    // The stored value is the next number to give out, not the last one used: after ids 0 and 1 it
    // is 2, and the next run starts there.
    EXPECT_EQ(device.store.getText("Tessel_SDK_DwhAdsLogapp_id"), "2");
    EXPECT_EQ(device.store.getText("Tessel_SDK_DwhLevelLogapp_id"), "1");
    auto next = device.newRun();
    auto ads =
        DwhMessage::Wrap(std::make_shared<DwhAdsLog>(*next, 1, AdType::Reward, "Win"), *next);
    EXPECT_EQ(json::parse(ads.Data)["apiId"], 2);
}

TEST(DwhMessage, RunningNumbersFromManyThreadsNeverRepeat) {
    Device device;
    auto context = device.newRun();
    constexpr int kThreads = 4;
    constexpr int kEach = 50;
    std::mutex idsMutex;
    std::vector<int> ids;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The context and its store are shared by all threads, and Wrap is called outside the
        // lock. The mutex guards only the list of results, so the threads really do compete for
        // numbers.
        threads.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) {
                auto wrapper = DwhMessage::Wrap(
                    std::make_shared<DwhRetentionLog>(*context, i, "2024-01-01"), *context);
                std::lock_guard lock(idsMutex);
                ids.push_back(json::parse(wrapper.Data)["apiId"].get<int>());
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // The order in which threads finish is open, so the ids are sorted first. The 200 sorted ids
    // must then be 0 to 199, which rules out gaps as well as repeats.
    std::sort(ids.begin(), ids.end());
    ASSERT_EQ(ids.size(), std::size_t{kThreads * kEach});
    for (int i = 0; i < kThreads * kEach; ++i) {
        EXPECT_EQ(ids[static_cast<std::size_t>(i)], i);
    }
    EXPECT_EQ(device.store.getText("Tessel_SDK_DwhRetentionLogapp_id"),
              std::to_string(kThreads * kEach));
}

// Building the record is enough to store the pass; nothing has to be wrapped or sent.
TEST(DwhMessage, LevelReportedUntilItsFirstPass) {
    Device device;
    const std::string passed = "Tessel Log detect error : Already passed the level before";
    {
        auto context = device.newRun();
        // A failed try leaves no mark, so a level may be reported as failed any number of times
        // before its first pass.
        EXPECT_EQ(rejection([&] { DwhLevelLog(*context, 8, 1, 1, "Easy", LevelStatus::Fail); }),
                  "");
        EXPECT_EQ(rejection([&] { DwhLevelLog(*context, 8, 1, 1, "Easy", LevelStatus::Fail); }),
                  "");
        EXPECT_EQ(rejection([&] { DwhLevelLog(*context, 8, 1, 1, "Easy", LevelStatus::Pass); }),
                  "");
        // Once passed, the level is closed for failures as well as for further passes.
        EXPECT_EQ(rejection([&] { DwhLevelLog(*context, 8, 1, 1, "Easy", LevelStatus::Fail); }),
                  passed);
        EXPECT_EQ(rejection([&] { DwhLevelLog(*context, 8, 1, 1, "Easy", LevelStatus::Pass); }),
                  passed);
        // The mark belongs to one level: level 9 is still open after level 8 is passed.
        EXPECT_EQ(rejection([&] { DwhLevelLog(*context, 9, 1, 1, "Easy", LevelStatus::Pass); }),
                  "");
    }
    // The mark's value is the time of the pass, taken from the context's clock.
    EXPECT_EQ(device.store.getText("Tessel_SDK_HasPassedLevel8"), "1700000000");
    // The new context has no memory of its own of the pass, so the refusal comes from the stored
    // mark.
    auto next = device.newRun();
    EXPECT_EQ(rejection([&] { DwhLevelLog(*next, 8, 1, 1, "Easy", LevelStatus::Fail); }), passed);
}

TEST(DwhMessage, SessionIdOncePerRun) {
    Device device;
    for (int run = 1; run <= 3; ++run) {
        auto context = device.newRun();
        // Two sessions in one run must share an id. The stored count is raised once per run and
        // not once per record, so three runs with two sessions each leave 3 and not 6.
        for (int i = 0; i < 2; ++i) {
            DwhSessionLog session(*context, 1, 30, "Campaign");
            EXPECT_EQ(session.SessionId, run);
        }
    }
    EXPECT_EQ(device.store.getText("Tessel_SDK_Session_Count"), "3");
}

TEST(DwhMessage, AbTestingValueJoinsSettings) {
    EXPECT_EQ(DwhHeader::joinAbSettings({}), "");
    // Name and value are joined by a colon and the pairs by an underscore, with nothing after the
    // last pair. No settings give an empty string, so the header key stays present but empty.
    EXPECT_EQ(DwhHeader::joinAbSettings({{"A", "1"}, {"B", "x"}}), "A:1_B:x");
    DwhHeader::Sources sources;
    sources.abTestName = "colours";
    sources.abSettings = {{"A", "1"}};
    // Built from default settings, so the platform checked below is the default one.
    const DwhHeader header = DwhHeader::build(WarehouseSettings{}, sources);
    EXPECT_EQ(header.AbTestingVariable, "colours");
    EXPECT_EQ(header.AbTestingValue, "A:1");
    EXPECT_EQ(header.Platform, "android");
}

TEST(DwhMessage, WithoutOriginTheUrlIsTheBarePath) {
    Device device;
    auto context = device.newRun();
    // Without an origin the path is kept, and that is enough: the wrapper finds its kind and its
    // retry rule from the path, and a bare path is accepted on reload.
    context->setBaseUrl(std::nullopt);
    EXPECT_EQ(DwhAdsLog(*context, 1, AdType::Reward, "Win").GetAPI(), "/ads-log");
}

TEST(DwhMessage, CreatedLogMasksIdsAndTokens) {
    Device device;
    auto context = device.newRun();
    std::vector<std::string> lines;
    std::mutex linesMutex;
    // The listener holds references to the two locals above, so it must be removed before they go
    // out of scope.
    WarehouseLog::setListener([&](WarehouseLog::Level, std::string_view text) {
        std::lock_guard lock(linesMutex);
        lines.emplace_back(text);
    });
    auto wrapper =
        DwhMessage::Wrap(std::make_shared<DwhInAppLog>(*context, 1, "gems", "USD", "4.99", "GPA.1",
                                                       "secret-token-77", "shop"),
                         *context);
    // Removed before the checks, because a failing ASSERT leaves the test at once and would
    // otherwise leave a listener pointing at dead locals.
    WarehouseLog::setListener({});
    ASSERT_EQ(lines.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(lines[0].rfind("Message created : ", 0), 0u);
    EXPECT_EQ(lines[0].find("abcdef0123456789"), std::string::npos);
    EXPECT_EQ(lines[0].find("secret-token-77"), std::string::npos);
    // Masking keeps the last four characters, so abcdef0123456789 shows as ****6789 and a log line
    // can still be matched to a device.
    EXPECT_NE(lines[0].find("****6789"), std::string::npos);
    // The record itself still carries them.
    const auto data = json::parse(wrapper.Data);
    // Masking applies to the log line alone; the warehouse needs the full values.
    EXPECT_EQ(data["deviceId"], "abcdef0123456789");
    EXPECT_EQ(data["purchaseToken"], "secret-token-77");
}

TEST(DataWrapper, BodyOrderAndReloadChecks) {
    DataWrapper wrapper;
    wrapper.Data = R"({"a":1})";
    wrapper.URL = "https://dwh.example.com:8443/session-log";
    wrapper.FailCount = 3;
    // The record travels as a JSON text inside the JSON body, which is why its quotes are escaped.
    // The text is compared exactly, so the key order data, URL, FailCount is fixed too.
    EXPECT_EQ(
        wrapper.toJsonText(),
        R"({"data":"{\"a\":1}","URL":"https://dwh.example.com:8443/session-log","FailCount":3})");
    const auto back = DataWrapper::fromJsonText(wrapper.toJsonText());
    ASSERT_TRUE(back.has_value());
    // The message object isn't part of the saved text. A reloaded wrapper has only its data,
    // address and count, and what it does later must rest on those.
    EXPECT_FALSE(back->message);
    EXPECT_EQ(back->path(), "/session-log");
    // The retry rule comes from the path, so it survives the reload.
    EXPECT_TRUE(back->retryUntilSent());
    // With three failures an ordinary record would no longer be legal; the session path keeps this
    // one alive.
    EXPECT_TRUE(back->isLegal());

    // After text that is no object or lacks its keys, each case spoils one thing: an unknown path,
    // data that isn't JSON, a negative count and a count given as text. An entry is refused as a
    // whole, never repaired.
    for (const char* bad : {"", "[]", "{}", R"({"data":"{}","URL":"https://x/evil","FailCount":0})",
                            R"({"data":"nope","URL":"/ads-log","FailCount":0})",
                            R"({"data":"{}","URL":"/ads-log","FailCount":-1})",
                            R"({"data":"{}","URL":"/ads-log","FailCount":"1"})"}) {
        EXPECT_FALSE(DataWrapper::fromJsonText(bad).has_value()) << bad;
    }
}

TEST(DataWrapper, OrdinaryRecordsAreTriedTwice) {
    DataWrapper level;
    level.URL = "https://dwh.example.com/level-log";
    // isLegal tells whether another attempt is allowed. After one failure it is, after two it
    // isn't, so an ordinary record is sent twice at most.
    level.FailCount = 1;
    EXPECT_TRUE(level.isLegal());
    level.FailCount = 2;
    EXPECT_FALSE(level.isLegal());
    // The copy starts with the count of 2 that has just ended the level record. With a retention
    // path even 50 failures don't end it, and the bare path without an origin is enough to tell.
    DataWrapper retention = level;
    retention.URL = "/retention-log";
    retention.FailCount = 50;
    EXPECT_TRUE(retention.isLegal());
}
