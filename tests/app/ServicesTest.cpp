// The game talks to the studio's services the way a player's runs would: real game runs on one
// data folder against a warehouse on a loopback HTTPS server whose CA the game is told about.

#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/HttpsTestServer.h"
#include "support/ProcessRun.h"
#include "support/TempDir.h"

namespace {

using tt::test::ProcessResult;

// Every request the services make, whatever the path.
class RecordingServer {
public:
    // The handlers run on the server's threads while the test reads from its own, so each takes
    // the mutex before it touches `seen`.
    RecordingServer() {
        auto record = [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex);
            seen.push_back({request.method, request.path, request.body});
            response.set_content(R"({"status":"ok"})", "application/json");
        };
        https.server().Post(".*", record);
        // Must be registered before the catch-all GET below: httplib takes the first pattern that
        // matches, so in the other order "/config" would get the plain status reply.
        https.server().Get("/config",
                           [this](const httplib::Request& request, httplib::Response& response) {
                               std::lock_guard lock(mutex);
                               seen.push_back({request.method, request.path, request.body});
                               response.set_content(configDocument, "application/json");
                           });
        https.server().Get(".*", record);
    }
    bool start() { return https.start(); }
    std::string baseUrl() const { return https.baseUrl(); }
    std::string caFile() const { return https.caFile().string(); }

    struct Seen {
        std::string method, path, body;
    };
    // Returns a copy made under the lock, so the caller can walk it while further requests arrive.
    std::vector<Seen> requests() const {
        std::lock_guard lock(mutex);
        return seen;
    }
    // The records posted to one path, "data" parsed.
    std::vector<nlohmann::json> records(const std::string& path) const {
        // A record is JSON inside JSON: the body is an object whose "data" is a string that holds
        // the record. A body of {"data":"{\"day\":0}"} gives {"day":0}. Bodies without such a
        // string are skipped, but a "data" that does not parse is still added as a discarded
        // value, so it shows in the count.
        std::vector<nlohmann::json> out;
        for (const auto& request : requests()) {
            if (request.path != path) continue;
            auto body = nlohmann::json::parse(request.body, nullptr, false);
            if (body.is_object() && body.contains("data") && body["data"].is_string())
                out.push_back(
                    nlohmann::json::parse(body["data"].get<std::string>(), nullptr, false));
        }
        return out;
    }

    // The answer to GET /config, read at each request. A test changes it before start(), while no
    // handler can be reading it.
    std::string configDocument = "{}";

private:
    tt::test::HttpsTestServer https;
    mutable std::mutex mutex;
    std::vector<Seen> seen;
};

// The server is not started here. A test that needs it calls start() first and only then stores
// its base URL in the saves, where the next game run picks it up.
class Services : public ::testing::Test {
protected:
    ProcessResult tubes(const std::vector<std::string>& args) {
        std::vector<std::string> all = args;
        all.push_back("--data-dir");
        all.push_back(saves.path().string());
        return tt::test::runProgram(TT_TUBES_BINARY, all, scratch.path());
    }
    // A failed ASSERT leaves only this helper; the test is marked failed but carries on.
    void set(const std::string& key, const std::string& value, const std::string& type) {
        auto got = tubes({"store", "set", key, value, "--type", type});
        ASSERT_EQ(0, got.exitCode) << got.err;
    }
    // Runs in real time unless a test passes --fixed-step. The CA path is quoted so that a space
    // in it does not split the variable.
    ProcessResult game(const std::vector<std::string>& args) {
        std::string env =
            "SDL_AUDIODRIVER=dummy TIMBERTUBES_CA_FILE=" + tt::test::shellQuoted(server.caFile());
        std::vector<std::string> all = {"--headless", "--size", "180x320", "--data-dir",
                                        saves.path().string()};
        all.insert(all.end(), args.begin(), args.end());
        return tt::test::runProgram(TT_GAME_BINARY, all, scratch.path(), {env, ""});
    }
    // Sends as soon as the client is up, one after another.
    void pointAtServer() {
        set("WAREHOUSE_BASE_URL", server.baseUrl(), "text");
        set("WAREHOUSE_START_DELAY_MS", "0", "int");
        set("WAREHOUSE_SEND_GAP_MS", "0", "int");
        set("WAREHOUSE_FLUSH_PERIOD_MS", "100", "int");
    }

    RecordingServer server;
    tt::test::TempDir saves, scratch;
};

TEST_F(Services, TwoRunsDeliverOneRetentionOneSessionAndEveryLevelRecord) {
    ASSERT_TRUE(server.start());
    pointAtServer();
    // The second run continues from the progress the first one saved: three levels each, 1 to 3
    // and then 4 to 6.
    for (int run = 0; run < 2; ++run) {
        auto played = game({"--autoplay", "3"});
        ASSERT_EQ(0, played.exitCode) << played.out << played.err;
    }
    const auto retention = server.records("/retention-log");
    // Two runs on one day still make a single retention record, for day 0.
    ASSERT_EQ(1u, retention.size());
    EXPECT_EQ(0, retention[0]["day"]);

    const auto sessions = server.records("/session-log");
    // One record for two runs: it reports the first run's time, and the second run's own is not
    // among the requests.
    ASSERT_EQ(1u, sessions.size());
    // The first run's active time: a few seconds of real play at least.
    EXPECT_GE(sessions[0]["sessionTime"].get<int>(), 5);

    const auto levels = server.records("/level-log");
    std::vector<int> passed;
    for (const auto& level : levels) {
        if (level["status"] == "Pass") passed.push_back(level["level"].get<int>());
        for (const char* key : {"gameId", "gameName", "platform", "appVersion", "deviceId",
                                "accountId", "sdkVersion", "installDay"}) {
            // ASSERT, because reading a missing key from a const JSON object is undefined.
            ASSERT_TRUE(level.contains(key)) << key;
            EXPECT_FALSE(level[key].get<std::string>().empty()) << key << " in " << level.dump();
        }
        EXPECT_EQ(level["deviceId"], level["accountId"]);
        EXPECT_EQ("Campaign", level["difficulty"]);
    }
    // Comparing the whole vector also checks the order of arrival and that no level was reported
    // twice.
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6}), passed);
}

TEST_F(Services, TrackingSwitchedOffOpensNoConnection) {
    // The server is up although nothing should reach it; otherwise an empty request list could
    // just mean that nobody was listening.
    ASSERT_TRUE(server.start());
    pointAtServer();
    set("AB_GATEWAY_URL", server.baseUrl(), "text");
    set("USE_TESSEL_TRACKING", "0", "int");
    auto played = game({"--autoplay", "2"});
    ASSERT_EQ(0, played.exitCode) << played.out << played.err;
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(server.requests().empty()) << server.requests().front().path;
}

TEST_F(Services, RemoteValuesAreStoredWithTheLow32BitsOfNumbers) {
    // 4294967306 is 2^32 + 10, so its low 32 bits are 10. The 2.5 is not a whole number and
    // UNKNOWN_KEY is not a key the game takes, so neither is written.
    server.configDocument = R"({"TIME_MODE_CHALLENGE": 240, "NUMBER_HINT_DEFAULT": 4294967306,
                                "LEVEL_SHOW_POWERUP": 2.5, "UNKNOWN_KEY": 7})";
    ASSERT_TRUE(server.start());
    set("REMOTE_CONFIG_URL", server.baseUrl() + "/config", "text");
    auto played = game({"--fixed-step", "--autoplay", "1"});
    ASSERT_EQ(0, played.exitCode) << played.out << played.err;
    struct Case {
        const char* key;
        const char* stored;  // empty: not written
    } cases[] = {{"TIME_MODE_CHALLENGE", "240"},
                 {"NUMBER_HINT_DEFAULT", "10"},
                 {"LEVEL_SHOW_POWERUP", ""},
                 {"UNKNOWN_KEY", ""}};
    for (const auto& c : cases) {
        auto got = tubes({"store", "get", c.key});
        // For a value that was not written, the tool's `store get` must fail.
        if (*c.stored == '\0') {
            EXPECT_NE(0, got.exitCode) << c.key << ": " << got.out;
        } else {
            EXPECT_EQ(0, got.exitCode) << c.key;
            // Compared as parsed JSON, so the newline after the printed value does not matter.
            EXPECT_EQ(nlohmann::json::parse(c.stored),
                      nlohmann::json::parse(got.out, nullptr, false))
                << c.key;
        }
    }
}

TEST_F(Services, AnUnreachableConfigurationSourceChangesNothing) {
    set("REMOTE_CONFIG_URL", "https://127.0.0.1:1/config", "text");
    auto played = game({"--fixed-step", "--autoplay", "1"});
    // The failed fetch must not fail the run. TIME_MODE_CHALLENGE, which a successful fetch
    // stores, must still be absent afterwards.
    ASSERT_EQ(0, played.exitCode) << played.out << played.err;
    EXPECT_NE(0, tubes({"store", "get", "TIME_MODE_CHALLENGE"}).exitCode);
}

TEST_F(Services, WinningLevelThreeWritesItsEventsToTheAnalyticsFile) {
    // The privacy question was answered at an earlier start (its answer is an event too).
    set("GDPR_Consent", "1", "int");
    auto played = game({"--fixed-step", "--level", "3", "--autoplay", "1"});
    ASSERT_EQ(0, played.exitCode) << played.out << played.err;
    std::vector<nlohmann::json> events;
    std::istringstream lines(tt::test::readFile(saves.path() / "analytics.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        auto event = nlohmann::json::parse(line, nullptr, false);
        ASSERT_TRUE(event.is_object()) << line;
        // The file also takes records of other services; only the analytics ones are kept, in the
        // order written.
        if (event["service"] == "analytics") events.push_back(event);
    }
    std::vector<std::string> names;
    for (const auto& event : events) names.push_back(event["name"]);
    // Guards the begin() + 3 below. Only the first three names are fixed, so later events may
    // follow.
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ((std::vector<std::string>{"Lv_Start", "Lv_Start_3", "Lv_Win"}),
              (std::vector<std::string>(names.begin(), names.begin() + 3)));
    // The level number is padded to four digits: 3 becomes "0003". The second event carries the
    // level in its name instead and has no parameters.
    EXPECT_EQ(events[0]["params"], (nlohmann::json{{"Mode", "Campaign"}, {"Level", "0003"}}));
    EXPECT_EQ(events[1]["params"], nlohmann::json::object());
    const auto& win = events[2]["params"];
    EXPECT_EQ(win["Mode"], "Campaign");
    EXPECT_EQ(win["Level"], "0003");
    EXPECT_EQ(win["InternetReachability"], "ReachableViaLocalAreaNetwork");
    EXPECT_TRUE(win["Time"].is_number());
    // Day 0 of this player: the cohort user property rides along.
    EXPECT_EQ(events[0]["userProperties"]["Cohort"], "000");
}

}  // namespace
