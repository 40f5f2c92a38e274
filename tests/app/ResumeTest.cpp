#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/NoAds.h"
#include "support/ProcessRun.h"
#include "support/StoredValue.h"
#include "support/TempDir.h"

// The level kept across a quit, end to end: the real game, headless with fixed steps, played by
// key scripts on a saves folder that the designers' tool prepares and reads back.
namespace {

using nlohmann::json;

constexpr const char* kSaved = "KEY_RESUME_LEVEL_DATA";

// Taps in window pixels (y down) of the 360 x 640 window.
constexpr const char* kHomeDaily = "180 477";
constexpr const char* kHomeChallenge = "295 477";
constexpr const char* kDailyPlay = "180 578";
constexpr const char* kFirstTileBuy = "70 363";  // challenge level 1: its price button
constexpr const char* kFirstTilePlay = "70 365";  // and, once bought, its Play button

struct GameRun {
    int exitCode = -1;
    std::string out;
};

class Resume : public testing::Test {
protected:
    void SetUp() override {
        set("LEVEL_UNLOCK", 9);
        set("numberHint", 20);
    }
    GameRun tool(const std::vector<std::string>& args) {
        std::vector<std::string> all = args;
        all.insert(all.end(), {"--data-dir", saves.path().string()});
        const auto r = tt::test::runProgram(TT_TUBES_BINARY, all, scratch.path());
        return {r.exitCode, r.out + r.err};
    }
    void set(const std::string& key, int value) {
        ASSERT_EQ(tool({"store", "set", key, std::to_string(value), "--type", "int"}).exitCode, 0);
    }
    int getInt(const std::string& key) { return tt::test::storedIntFrom(tool({"store", "get", key}).out); }
    bool has(const std::string& key) { return tool({"store", "get", key}).exitCode == 0; }
    json saved() {
        GameRun r = tool({"store", "get", kSaved});
        if (r.exitCode != 0) return {};
        return json::parse(json::parse(r.out).get<std::string>());
    }
    void putSaved(const json& value) {
        ASSERT_EQ(tool({"store", "set", kSaved, value.dump(), "--type", "text"}).exitCode, 0);
    }
    // A run of the game; `extra` adds options (--level N for a fresh start).
    GameRun play(const std::string& script, std::vector<std::string> extra = {}) {
        const auto file = scratch / "keys.txt";
        std::ofstream(file) << script;
        std::vector<std::string> args{"--headless", "--fixed-step", "--size",   "360x640",
                                      "--data-dir", saves.path().string(), "--script", file.string(),
                                      "--screenshot", (scratch / "last.png").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        // An earlier start answered the privacy question and no ad fills: no prompt, no ads.
        EXPECT_TRUE(tt::test::PresetNoAds(TT_TUBES_BINARY, saves.path(), scratch.path()));
        const auto r = tt::test::runProgram(TT_GAME_BINARY, args, scratch.path());
        return {r.exitCode, r.out + r.err};
    }
    int events(const std::string& name) {
        std::ifstream in(saves / "analytics.jsonl");
        int n = 0;
        for (std::string line; std::getline(in, line);)
            if (line.find("\"name\":\"" + name + "\"") != std::string::npos) ++n;
        return n;
    }

    tt::test::TempDir saves, scratch;
};

TEST_F(Resume, AQuitLevelComesBackAsItWasWithoutASecondStart) {
    // Two hints, an extra tube: each move saved with the hint it spent.
    GameRun first = play("0.3 key H\n2.3 key H\n5.0 key T\n6.5 quit\n", {"--level", "9"});
    ASSERT_EQ(first.exitCode, 0) << first.out;
    const json before = saved();
    ASSERT_TRUE(before.is_object());
    EXPECT_EQ(before["moves"].size(), 2u);
    EXPECT_EQ(before["addedTubes"], 1);
    EXPECT_EQ(before["spent"], json::array({0, 2, 0, 1}));
    EXPECT_EQ(getInt("numberHint"), 18);
    EXPECT_EQ(events("Lv_Start"), 1);

    GameRun second = play("1.0 quit\n");
    ASSERT_EQ(second.exitCode, 0) << second.out;
    EXPECT_NE(second.out.find("level resumed #" + std::to_string(before["save"].get<int>()) +
                              ": Campaign level 9, 2 moves, board " +
                              before["board"].get<std::string>()),
              std::string::npos)
        << second.out;
    EXPECT_EQ(events("Lv_Start"), 1) << "a resume is no new start";
    // Nothing moved, nothing written again.
    EXPECT_EQ(saved(), before);

    // The resumed level plays on and is won; a won level is not kept (the victory screen waits
    // for Next, which starts and keeps the next one).
    std::ostringstream hints;
    for (int i = 0; i < 12; ++i) hints << 0.3 + 1.8 * i << " key H\n";
    hints << "24 quit\n";
    GameRun third = play(hints.str());
    ASSERT_EQ(third.exitCode, 0) << third.out;
    EXPECT_EQ(events("Lv_Win"), 1);
    EXPECT_EQ(getInt("LEVEL_UNLOCK"), 10);
    EXPECT_FALSE(has(kSaved));
}

TEST_F(Resume, ASaveThatNoLongerFitsIsDroppedAndTheLevelStartsFresh) {
    struct Case {
        const char* name;
        void (*spoil)(json&);
        const char* why;
        bool fresh;  // the level is known, so it starts again from its beginning
    };
    const Case cases[] = {
        {"older build", [](json& s) { s["format"] = 0; }, "saved by another build", true},
        {"level file changed", [](json& s) { s["levelText"] = "12;21;;"; }, "level file changed", true},
        {"moves that do not play",
         [](json& s) { s["moves"] = json::array({json::array({3, 4, 1})}); },
         "does not play on its level", true},
        {"board that its moves do not make", [](json& s) { s["board"] = "b224;b44b;224b;;;"; },
         "do not make the saved board", true},
        {"not a saved level", [](json& s) { s = "nonsense"; }, "not a saved level", false},
    };
    GameRun first = play("0.3 key H\n2.5 quit\n", {"--level", "9"});
    ASSERT_EQ(first.exitCode, 0) << first.out;
    const json good = saved();
    ASSERT_EQ(good["moves"].size(), 1u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json spoilt = good;
        c.spoil(spoilt);
        putSaved(spoilt);
        const int starts = events("Lv_Start");
        GameRun again = play("1.0 quit\n");
        ASSERT_EQ(again.exitCode, 0) << again.out;
        EXPECT_NE(again.out.find("resume: dropped the saved level"), std::string::npos) << again.out;
        EXPECT_NE(again.out.find(c.why), std::string::npos) << again.out;
        EXPECT_EQ(again.out.find("level resumed"), std::string::npos);
        if (c.fresh) {
            // A normal start, and the fresh board is what is kept now.
            EXPECT_EQ(events("Lv_Start"), starts + 1);
            EXPECT_EQ(saved()["moves"].size(), 0u);
        } else {
            EXPECT_EQ(events("Lv_Start"), starts);
            EXPECT_FALSE(has(kSaved));
        }
    }
}

TEST_F(Resume, NothingIsKeptWithTheSwitchOffOrOnTheGuidedFirstLevel) {
    set("KEY_RESUME_LEVEL", 0);
    ASSERT_EQ(play("0.3 key H\n2.5 quit\n", {"--level", "9"}).exitCode, 0);
    EXPECT_FALSE(has(kSaved));
    set("KEY_RESUME_LEVEL", 1);
    set("LEVEL_UNLOCK", 1);
    // A new player goes straight into the guided level: its set-up is not kept.
    GameRun tutorial = play("0.5 quit\n");
    ASSERT_EQ(tutorial.exitCode, 0) << tutorial.out;
    EXPECT_FALSE(has(kSaved));
}

// A challenge level quit against the clock comes back with the seconds it had left at its last
// move, not a new clock.
TEST_F(Resume, AChallengeLevelComesBackWithTheSecondsItsClockHadLeft) {
    set("LEVEL_UNLOCK", 25);
    set("COIN_IN_GAME", 50);
    set("TIME_MODE_CHALLENGE", 60);
    std::ostringstream script;
    script << "1.0 tap " << kHomeChallenge << "\n2.5 tap " << kFirstTileBuy << "\n3.5 tap "
           << kFirstTilePlay << "\n40 key H\n42 quit\n";
    GameRun first = play(script.str());
    ASSERT_EQ(first.exitCode, 0) << first.out;
    const json before = saved();
    ASSERT_TRUE(before.is_object()) << first.out;
    EXPECT_EQ(before["mode"], "ChallenegeNormal");
    EXPECT_EQ(before["level"], 1);
    EXPECT_EQ(before["moves"].size(), 1u);
    // The hint came about 36 s into the minute.
    const int left = before["clock"].get<int>();
    EXPECT_GT(left, 15);
    EXPECT_LT(left, 30);
    const int starts = events("Lv_Start");

    GameRun second = play("1.0 key H\n3.0 quit\n");
    ASSERT_EQ(second.exitCode, 0) << second.out;
    EXPECT_NE(second.out.find("level resumed #" + std::to_string(before["save"].get<int>()) +
                              ": ChallenegeNormal level 1, 1 moves"),
              std::string::npos)
        << second.out;
    EXPECT_EQ(events("Lv_Start"), starts) << "a resume is no new start";
    const json after = saved();
    EXPECT_EQ(after["moves"].size(), 2u);
    // One second after the resume the clock had ticked down from where it was, not from 60.
    EXPECT_LE(after["clock"].get<int>(), left);
    EXPECT_GE(after["clock"].get<int>(), left - 2);
}

// A daily level is played for its calendar day: quit on one day, the game started the next day
// resumes it as the same day's level, and its win is that day's star. The first daily level is
// level 0, which a save must keep like any other.
TEST_F(Resume, ADailyLevelComesBackAsTheSameDaysLevel) {
    set("LEVEL_UNLOCK", 25);
    set("numberHint", 40);
    set("KEY_FINISH_TUT_DAILY_CHALLENEGE", 1);
    std::ostringstream script;
    script << "1.0 tap " << kHomeDaily << "\n2.5 tap " << kDailyPlay << "\n4.5 key H\n6.5 quit\n";
    GameRun first = play(script.str(), {"--now", "2026-07-04T10:00"});
    ASSERT_EQ(first.exitCode, 0) << first.out;
    const json before = saved();
    ASSERT_TRUE(before.is_object()) << first.out;
    EXPECT_EQ(before["mode"], "DailyChallenege");
    EXPECT_EQ(before["level"], 0);
    EXPECT_EQ(before["day"], json::array({4, 7, 2026}));
    EXPECT_EQ(before["moves"].size(), 1u);

    std::ostringstream hints;
    for (int i = 0; i < 26; ++i) hints << 1.0 + 2.0 * i << " key H\n";
    hints << "60 quit\n";
    GameRun second = play(hints.str(), {"--now", "2026-07-05T09:00"});
    ASSERT_EQ(second.exitCode, 0) << second.out;
    EXPECT_NE(second.out.find("level resumed #" + std::to_string(before["save"].get<int>()) +
                              ": DailyChallenege level 0, 1 moves"),
              std::string::npos)
        << second.out;
    EXPECT_EQ(events("Lv_Start"), 1);
    EXPECT_EQ(events("Lv_Win"), 1);
    EXPECT_FALSE(has(kSaved));
    // The star is the 4th's, not the day the game ran on.
    const GameRun daily = tool({"store", "get", "KEY_DAILY_CHALLENGE_DATA"});
    ASSERT_EQ(daily.exitCode, 0) << daily.out;
    EXPECT_EQ(json::parse(json::parse(daily.out).get<std::string>()),
              json::parse(R"({"monthChallenges":[{"days":[4],"month":7,"year":2026}]})"));
}

}  // namespace
