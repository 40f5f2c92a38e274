// The daily challenge and the lucky spin as a player meets them: the real game, headless with
// fixed steps on a fixed day, played by tap scripts from its own start-up against saves the
// designers' tool prepares and reads back. Only rewarded videos fill. A level is played with
// the moves the tool's solver finds, tapped where the game logs it drew each tube.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/Golden.h"
#include "support/NoAds.h"
#include "support/ProcessRun.h"
#include "support/StoredValue.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using tt::test::ProcessResult;

// Saturday 4 July 2026; the month starts on a Wednesday.
constexpr const char* kNow = "2026-07-04T10:00";
constexpr int kFirstWeekday = 3;  // Sunday 0

// Taps in window pixels (y down) of a 360 x 640 window, half the reference layout.
constexpr const char* kHomeDaily = "180 477";
constexpr const char* kHomeSpin = "317 107";
constexpr const char* kHomeDailyTab = "135 600";  // the bottom bar's calendar tab
constexpr const char* kTutorialNext = "180 457";   // on the last page it plays today's level
constexpr const char* kCalendarPlay = "180 578";   // Play, or Play by video for a missed day
constexpr const char* kCalendarHelp = "316 122";
constexpr const char* kDailyClaim = "180 433";     // the daily victory screen's Claim
constexpr const char* kSpinButton = "180 515";     // Free spin, then Spin by video
constexpr const char* kVideoClose = "325 40";      // a rewarded video's close, once it has paid

// The middle of a calendar cell: the grid starts in the column of the month's first weekday,
// its cells 44 px apart from the first column's (48, top).
std::string dayCell(int day, int top = 285) {
    const int slot = kFirstWeekday + day - 1;
    return std::to_string(48 + 44 * (slot % 7)) + " " + std::to_string(top + 44 * (slot / 7));
}

std::string at(double seconds, const std::string& action) {
    std::ostringstream line;
    line << seconds << " " << action << "\n";
    return line.str();
}

class DailySpinJourney : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tt::test::PresetRewardedOnly(TT_TUBES_BINARY, saves.path(), scratch.path()));
        set("LEVEL_UNLOCK", "25");
    }
    ProcessResult tool(std::vector<std::string> args, const fs::path& data = {}) {
        args.insert(args.begin(), {"--now", kNow});
        args.insert(args.end(), {"--data-dir", (data.empty() ? saves.path() : data).string()});
        return tt::test::runProgram(TT_TUBES_BINARY, args, scratch.path());
    }
    void set(const std::string& key, const std::string& value, const char* type = "int") {
        const ProcessResult r = tool({"store", "set", key, value, "--type", type});
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }
    int stored(const std::string& key) {
        return tt::test::storedIntFrom(tool({"store", "get", key}).out);
    }
    json daily(const fs::path& data = {}) {
        const ProcessResult r = tool({"daily"}, data);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return json::parse(r.out, nullptr, false);
    }
    // The game on a saves folder; the last frame is shot. Its log is on stderr.
    ProcessResult play(const std::string& script, const fs::path& data = {}) {
        const auto file = scratch / "taps.txt";
        std::ofstream(file) << script;
        tt::test::ProcessOptions options;
        options.env = "LC_ALL=C LANG=C TZ=UTC SDL_AUDIODRIVER=dummy";
        ProcessResult r = tt::test::runProgram(
            TT_GAME_BINARY,
            {"--headless", "--fixed-step", "--size", "360x640", "--now", kNow, "--data-dir",
             (data.empty() ? saves.path() : data).string(), "--script", file.string(),
             "--screenshot", shot().string()},
            scratch.path(), options);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(std::string::npos, r.err.find("[error]")) << r.err;
        return r;
    }
    // A copy of the saves as they are now, for a run that must not change them.
    fs::path copyOfSaves(const std::string& name) {
        const fs::path copy = scratch / name;
        fs::remove_all(copy);
        fs::copy(saves.path(), copy, fs::copy_options::recursive);
        fs::remove(copy / "timbertubes.lock");
        return copy;
    }
    // Where the tubes of the level `opening` starts are drawn: the script played on a copy of
    // the saves, read from the game's last "tubes at" line (tube:x,y in window pixels).
    std::map<int, std::string> tubesDrawnAfter(const std::string& opening, double settled) {
        const fs::path copy = copyOfSaves("probe");
        const ProcessResult probe = play(opening + at(settled, "quit"), copy);
        std::map<int, std::string> centres;
        const auto line = probe.err.rfind("tubes at ");
        if (line == std::string::npos) return centres;
        std::istringstream in(probe.err.substr(line + 9, probe.err.find('\n', line) - line - 9));
        for (std::string item; in >> item;) {
            const auto colon = item.find(':'), comma = item.find(',');
            centres[std::stoi(item.substr(0, colon))] =
                item.substr(colon + 1, comma - colon - 1) + " " + item.substr(comma + 1);
        }
        return centres;
    }
    // The pours that win a level text, from the designers' solver, as [from, to, count].
    json solution(std::string text) {
        while (!text.empty() && text.back() == '\n') text.pop_back();
        const ProcessResult r = tt::test::runProgram(TT_TUBES_BINARY, {"solve", text},
                                                     scratch.path());
        const json answer = json::parse(r.out, nullptr, false);
        EXPECT_EQ(answer.value("result", ""), "success") << r.out;
        return answer.value("moves", json::array());
    }
    // Taps each pour (source, then destination), 3 s apart: a tube that has just poured two
    // units flies back and its cap or hidden colour shows before it takes a tap again.
    std::string pours(double from, const json& moves, const std::map<int, std::string>& tubes,
                      double* end) {
        std::string script;
        double t = from;
        for (const json& m : moves) {
            const int source = m[0].get<int>(), target = m[1].get<int>();
            EXPECT_TRUE(tubes.count(source) && tubes.count(target)) << m.dump();
            if (!tubes.count(source) || !tubes.count(target)) break;
            script += at(t, "tap " + tubes.at(source)) + at(t + 0.3, "tap " + tubes.at(target));
            t += 3.0;
        }
        *end = t;
        return script;
    }
    // Opens and wins the daily level that `opening` starts; the script goes on at the returned
    // time, on the daily victory screen.
    double winDaily(std::string& script, const std::string& opening, double levelShown) {
        const json before = daily();
        const auto tubes = tubesDrawnAfter(opening, levelShown + 1.0);
        EXPECT_FALSE(tubes.empty()) << "no tubes drawn";
        double end = 0.0;
        script = opening + pours(levelShown + 0.5, solution(before.value("levelText", "")), tubes,
                                 &end);
        return end + 4.0;
    }
    int countOf(const std::string& needle) {
        std::ifstream in(saves / "analytics.jsonl");
        int n = 0;
        for (std::string line; std::getline(in, line);)
            if (line.find(needle) != std::string::npos) ++n;
        return n;
    }
    // The coins of each spin's prize, in the order paid.
    std::vector<int> spinPrizes() {
        std::ifstream in(saves / "analytics.jsonl");
        std::vector<int> prizes;
        for (std::string line; std::getline(in, line);) {
            const json event = json::parse(line, nullptr, false);
            if (event.is_object() && event.value("name", "") == "LogResource" &&
                event["params"].value("FlowType", "") == "SpinReward")
                prizes.push_back(event["params"].value("amount", 0));
        }
        return prizes;
    }
    std::vector<unsigned char> picture() {
        std::ifstream in(shot(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The last picture against a golden; with `part`, only that rectangle of it.
    bool matches(const std::string& golden, const SDL_Rect* part = nullptr) {
        SDL_Surface* frame = IMG_Load(shot().string().c_str());
        if (!frame) return false;
        SDL_Surface* compared = frame;
        if (part) {
            compared = SDL_CreateRGBSurfaceWithFormat(0, part->w, part->h, 32,
                                                      SDL_PIXELFORMAT_RGBA32);
            SDL_Rect from = *part;
            SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
            if (!compared || SDL_BlitSurface(frame, &from, compared, nullptr) != 0) {
                SDL_FreeSurface(frame);
                SDL_FreeSurface(compared);
                return false;
            }
        }
        const bool same = tt::test::matchesGolden(compared, golden);
        if (compared != frame) SDL_FreeSurface(compared);
        SDL_FreeSurface(frame);
        return same;
    }
    fs::path shot() const { return scratch / "last.png"; }

    tt::test::TempDir saves, scratch;
};

// The first visit: home's daily button opens the calendar under its tutorial, whose last
// page plays today's level. Won, the daily victory screen's Claim goes back to the calendar,
// where the star has flown to today's cell. The tool and a restart agree the day is won.
TEST_F(DailySpinJourney, TodaysLevelWonFromHomeStarsTheDayAndStaysWonAfterARestart) {
    const json before = daily();
    EXPECT_EQ(before.value("dayDailyChallenge", -1), 0);
    EXPECT_FALSE(before.value("todayComplete", true));
    const std::string opening = at(1.0, std::string("tap ") + kHomeDaily) +
                                at(2.5, std::string("tap ") + kTutorialNext) +
                                at(3.5, std::string("tap ") + kTutorialNext) +
                                at(4.5, std::string("tap ") + kTutorialNext);
    std::string script;
    const double won = winDaily(script, opening, 6.0);

    // The victory screen once it has come in (on a copy: the win is recorded at once).
    const fs::path onVictory = copyOfSaves("victory");
    play(script + at(won + 1.0, "quit"), onVictory);
    EXPECT_TRUE(matches("daily_victory_360x640"));
    EXPECT_TRUE(daily(onVictory).value("todayComplete", false));

    // Claim: back on the calendar, the star flown to today's cell.
    const std::string claimed =
        script + at(won + 3.0, std::string("tap ") + kDailyClaim);
    play(claimed + at(won + 8.0, "quit"), copyOfSaves("claimed"));
    EXPECT_TRUE(matches("daily_won_calendar_360x640"));
    const auto calendarAfterWin = picture();
    // On its way there: today's cell not starred yet, the month still counting none.
    play(claimed + at(won + 4.2, "quit"), copyOfSaves("flying"));
    EXPECT_TRUE(matches("daily_star_flying_360x640"));
    // The tutorial opened again from the calendar's help button, in the run that opened it
    // first, draws its title and button at their size.
    play(claimed + at(won + 8.0, std::string("tap ") + kCalendarHelp) + at(won + 9.5, "quit"));
    EXPECT_TRUE(matches("daily_tutorial_again_360x640"));
    const json after = daily();
    EXPECT_TRUE(after.value("todayComplete", false)) << after.dump();
    EXPECT_EQ(after.value("dayDailyChallenge", -1), 1);
    EXPECT_NE(after.value("levelText", ""), before.value("levelText", ""));

    // Started again, home's daily button opens the calendar (the day is won): the same.
    play(at(1.0, std::string("tap ") + kHomeDaily) + at(2.5, "quit"));
    EXPECT_EQ(calendarAfterWin, picture());
    EXPECT_TRUE(daily().value("todayComplete", false));
}

// A missed day, chosen on the calendar, is played after a video when the remote setting asks
// for one; its win stars that day and moves the daily levels on.
TEST_F(DailySpinJourney, AMissedDayIsPlayedByVideoAndStarredWhenWon) {
    // Over a banner, home and the calendar keep their pages above its strip (the calendar's
    // middle 25 px up, its bottom 50 px up), and the board fits above it too.
    const struct {
        const char* name;
        bool banner;
        const char* homeDaily;
        int gridTop;
        const char* playByVideo;
        const char* golden;
    } cases[] = {
        {"no banner", false, kHomeDaily, 285, kCalendarPlay, "daily_missed_won_calendar_360x640"},
        {"banner", true, "180 420", 260, "180 528", "daily_missed_won_calendar_banner_360x640"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(saves.path());
        fs::create_directories(saves.path());
        ASSERT_TRUE(
            tt::test::PresetRewardedOnly(TT_TUBES_BINARY, saves.path(), scratch.path()));
        set("LEVEL_UNLOCK", "25");
        if (c.banner) {
            set("MIN_LEVEL_NOT_BANNER", "3");
            set("ADS_STANDIN_FILL_RATE_BANNER", "1", "float");
        }
        set("KEY_FINISH_TUT_DAILY_CHALLENEGE", "1");
        set("VIDEO_PLAY_DAILY_CHALLENGE_MISS", "1");
        set("KEY_DAILY_CHALLENGE_DATA",
            R"({"monthChallenges":[{"year":2026,"month":7,"days":[4]}]})", "text");
        const json before = daily();
        ASSERT_TRUE(before.value("todayComplete", false)) << before.dump();
        ASSERT_EQ(before.value("dayDailyChallenge", -1), 1);
        // The calendar, the 3rd, and its video (5 s, then closed) before the level.
        const std::string opening = at(1.0, std::string("tap ") + c.homeDaily) +
                                    at(2.2, "tap " + dayCell(3, c.gridTop)) +
                                    at(2.8, std::string("tap ") + c.playByVideo) +
                                    at(8.8, std::string("tap ") + kVideoClose);
        std::string script;
        const double won = winDaily(script, opening, 10.0);
        play(script + at(won + 3.0, std::string("tap ") + kDailyClaim) + at(won + 8.0, "quit"));
        EXPECT_TRUE(matches(c.golden));
        EXPECT_EQ(countOf("\"Ads_Reward_Earn\""), 1);
        const json after = daily();
        EXPECT_EQ(after.value("dayDailyChallenge", -1), 2);
        const json record = json::parse(
            json::parse(tool({"store", "get", "KEY_DAILY_CHALLENGE_DATA"}).out).get<std::string>(),
            nullptr, false);
        ASSERT_TRUE(record.is_object());
        std::vector<int> days = record["monthChallenges"][0]["days"].get<std::vector<int>>();
        std::sort(days.begin(), days.end());
        EXPECT_EQ(days, (std::vector<int>{3, 4})) << record.dump();
    }
}

// The free spin from home: the wheel lands and pays its slot once, even when its button is
// tapped twice; the three video spins follow, and then the count-down to the next free spin.
TEST_F(DailySpinJourney, TheFreeSpinPaysOnceAndTheCountdownFollowsTheVideoSpins) {
    std::string script = at(1.0, std::string("tap ") + kHomeSpin) +
                         at(2.0, std::string("tap ") + kSpinButton) +
                         at(2.1, std::string("tap ") + kSpinButton);
    play(script + at(8.0, "quit"));
    ASSERT_EQ(spinPrizes().size(), 1u);
    EXPECT_EQ(stored("COIN_IN_GAME"), spinPrizes()[0]);
    EXPECT_EQ(stored("NUMBER_SPIN_DONE_IN_DAY"), 1);

    // Each video spin: 5 s of video, closed, then 4 s of wheel.
    script = at(1.0, std::string("tap ") + kHomeSpin);
    for (int i = 0; i < 3; ++i)
        script += at(2.0 + 12.0 * i, std::string("tap ") + kSpinButton) +
                  at(8.0 + 12.0 * i, std::string("tap ") + kVideoClose);
    play(script + at(40.0, "quit"));
    const std::vector<int> prizes = spinPrizes();
    ASSERT_EQ(prizes.size(), 4u);
    int total = 0;
    for (int coins : prizes) total += coins;
    EXPECT_EQ(stored("COIN_IN_GAME"), total);
    EXPECT_EQ(stored("NUMBER_SPIN_DONE_IN_DAY"), 4);
    EXPECT_EQ(countOf("\"Ads_Reward_Earn\""), 3);
    // The count-down's box (the wheel's slots are drawn at random for each run).
    const SDL_Rect countdown{60, 440, 240, 95};
    EXPECT_TRUE(matches("spin_countdown_360x640", &countdown));
}

// A free spin waiting opens the wheel over home by itself; home left before it opens (by the
// bottom bar's calendar tab, which hides home without a button of its own) takes the opening
// with it, and the calendar shows alone.
TEST_F(DailySpinJourney, AWaitingFreeSpinOpensOverHomeButNotOverTheScreenThatReplacedIt) {
    const auto waitSince = [&](const char* when) {
        const ProcessResult r = tool({"store", "date", "KEY_TIME_OPEN_PANEL", when});
        ASSERT_EQ(r.exitCode, 0) << r.err;
    };
    play(at(1.0, std::string("tap ") + kHomeSpin) + at(3.0, "quit"));
    const auto wheel = picture();
    waitSince("2026-07-03T09:00");
    play(at(2.0, "quit"));
    EXPECT_EQ(wheel, picture());

    const std::string away = at(0.3, std::string("tap ") + kHomeDailyTab) + at(3.0, "quit");
    waitSince("now");
    play(away);
    const auto calendarAlone = picture();
    waitSince("2026-07-03T09:00");
    play(away);
    EXPECT_EQ(calendarAlone, picture());
}

}  // namespace
