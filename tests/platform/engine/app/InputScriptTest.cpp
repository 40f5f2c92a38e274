/*
 * Runs short scripts through InputScript::parse and inspects the flat event list that comes back,
 * then drains such a list by clock time with take. One script line can become several events, and
 * the list is ordered by time and not by the order of the lines. Refused scripts are tested by
 * looking for a fragment of the message written to the optional error string. The last part does
 * the same kind of table test for parseSize, which reads window sizes such as 720x1280.
 */
#include "platform/engine/app/InputScript.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/engine/app/AppOptions.h"
#include "support/CaseName.h"

namespace tt::platform {
namespace {

using Kind = InputScript::Kind;

// The lines are out of time order on purpose: the key at 1.0 is written before the tap at 0.5, yet
// the tap has to come out as events 0 and 1 and the key as 2 and 3. Blank lines, whole-line
// comments and trailing comments add no events.
TEST(InputScript, ExpandsTapsDragsAndKeysInTimeOrder) {
    const auto script = InputScript::parse("# a comment\n"
                                           "\n"
                                           "1.0 key Escape\n"
                                           "0.5 tap 10 20   # trailing comment\n"
                                           "2 drag 0 0 60 0 0.05\n"
                                           "3 text héllo wörld\n"
                                           "4 quit\n");
    ASSERT_TRUE(script);
    const auto& e = script->all();
    // Nine is the least the script can give: two for the tap, two for the key, a press, one or
    // more moves and a release for the drag, then the text and the quit. The number of moves is
    // left open.
    ASSERT_GE(e.size(), 9u);
    EXPECT_EQ(Kind::Down, e[0].kind);
    EXPECT_DOUBLE_EQ(0.5, e[0].time);
    EXPECT_FLOAT_EQ(10.0f, e[0].x);
    EXPECT_FLOAT_EQ(20.0f, e[0].y);
    EXPECT_EQ(Kind::Up, e[1].kind);
    EXPECT_GT(e[1].time, e[0].time);
    EXPECT_EQ(Kind::KeyDown, e[2].kind);
    EXPECT_EQ(SDLK_ESCAPE, e[2].keycode);
    EXPECT_EQ(Kind::KeyUp, e[3].kind);
    EXPECT_EQ(Kind::Down, e[4].kind);
    // The drag moves in frame-sized steps and releases at its end point.
    std::size_t i = 5;
    // Starts at the drag's own first x, so the strict comparison below also refuses a first move
    // that goes nowhere.
    float lastX = 0.0f;
    for (; i < e.size() && e[i].kind == Kind::Move; ++i) {
        EXPECT_GT(e[i].x, lastX);
        lastX = e[i].x;
    }
    EXPECT_FLOAT_EQ(60.0f, lastX);
    // Stops the test here if the list ends early, since the checks below index up to i + 2.
    ASSERT_LT(i + 2, e.size());
    EXPECT_EQ(Kind::Up, e[i].kind);
    EXPECT_EQ(Kind::Text, e[i + 1].kind);
    EXPECT_EQ("héllo wörld", e[i + 1].text);
    EXPECT_EQ(Kind::Quit, e[i + 2].kind);
}

TEST(InputScript, AWheelTurnsAtItsPlace) {
    const auto script = InputScript::parse("1 wheel 100 200 -3\n2 wheel 5 6 0.5\n");
    ASSERT_TRUE(script);
    const auto& e = script->all();
    ASSERT_EQ(2u, e.size());
    EXPECT_EQ(Kind::Wheel, e[0].kind);
    EXPECT_FLOAT_EQ(100.0f, e[0].x);
    EXPECT_FLOAT_EQ(200.0f, e[0].y);
    EXPECT_FLOAT_EQ(-3.0f, e[0].notches);
    EXPECT_FLOAT_EQ(0.5f, e[1].notches);
}

TEST(InputScript, TakeHandsOutDueEventsOnce) {
    auto script = InputScript::parse("0 down 1 1\n1 up 1 1\n");
    ASSERT_TRUE(script);
    // An event is due once the time passed in reaches its own: 0.0 releases the press at 0, 0.5
    // finds nothing new, and 1.0 releases the one at 1. What has been taken is not handed out
    // again, even for a much later time.
    EXPECT_EQ(1u, script->take(0.0).size());
    EXPECT_TRUE(script->take(0.5).empty());
    EXPECT_EQ(1u, script->take(1.0).size());
    EXPECT_TRUE(script->finished());
    EXPECT_TRUE(script->take(9.0).empty());
}

TEST(InputScript, KeysCarryTheModifiersNamedBeforeThem) {
    struct Case {
        const char* line;
        int keycode;
        int modifiers;
    };
    // Modifier names match in either case, several combine into one mask, and each stands for the
    // left-hand key. A capital letter does not imply Shift, so H gives plain SDLK_h. A lone + is
    // the key itself and not a separator with nothing around it.
    for (Case c :
         {Case{"0 key Ctrl+Z", SDLK_z, KMOD_LCTRL}, Case{"0 key ctrl+z", SDLK_z, KMOD_LCTRL},
          Case{"0 key Ctrl+Shift+S", SDLK_s, KMOD_LCTRL | KMOD_LSHIFT},
          Case{"0 key Gui+Alt+Return", SDLK_RETURN, KMOD_LGUI | KMOD_LALT},
          Case{"0 key H", SDLK_h, 0}, Case{"0 key +", SDLK_PLUS, 0}}) {
        SCOPED_TRACE(c.line);
        auto script = InputScript::parse(c.line);
        ASSERT_TRUE(script);
        ASSERT_EQ(2u, script->all().size());
        for (const auto& e : script->all()) {
            EXPECT_EQ(c.keycode, e.keycode);
            EXPECT_EQ(c.modifiers, e.modifiers) << "held on press and on release";
        }
    }
    std::string error;
    EXPECT_FALSE(InputScript::parse("0 key Hyper+Z", &error));
    // The script says Hyper but the message quotes it in lower case, so a change to how names are
    // folded shows up here.
    EXPECT_NE(std::string::npos, error.find("unknown modifier 'hyper'")) << error;
}

// The reason is searched for inside the message, so it may be just a fragment; cases that include
// "line N:" pin the line number too.
struct BadLine {
    const char* source;
    const char* reason;
};

class InputScriptErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(InputScriptErrors, NameTheLineAndTheProblem) {
    std::string error;
    EXPECT_FALSE(InputScript::parse(GetParam().source, &error));
    EXPECT_NE(std::string::npos, error.find(GetParam().reason)) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputScriptErrors,
    ::testing::Values(
        BadLine{"tap 1 2", "line 1: expected a time"}, BadLine{"0 tap 1", "line 1: tap needs X Y"},
        BadLine{"\n0 jump 1 2", "line 2: unknown command 'jump'"},
        BadLine{"-1 tap 1 2", "time out of range"}, BadLine{"nan tap 1 2", "expected a time"},
        BadLine{"0 key NoSuchKey", "unknown key"}, BadLine{"0 drag 0 0 1", "drag needs"},
        BadLine{"0 drag 0 0 1 1 1000", "drag duration"}, BadLine{"0 text", "text needs words"},
        BadLine{"0", "missing command"}, BadLine{"0 wheel 1", "wheel needs X Y"},
        BadLine{"0 wheel 1 2", "wheel needs NOTCHES"}, BadLine{"0 wheel 1 2 0", "not 0"},
        BadLine{"0 wheel 1 2 1e9", "at most 1000"}),
    [](const auto& info) { return tt::test::caseName(info.param.source); });

TEST(InputScript, MissingFileIsRefused) {
    std::string error;
    EXPECT_FALSE(InputScript::load("/nonexistent/script.txt", &error));
    EXPECT_NE(std::string::npos, error.find("cannot read"));
}

struct SizeCase {
    const char* text;
    int w;
    int h;  // 0 = refused
};

class SizeOption : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SizeOption, ParsesWidthByHeight) {
    const auto size = parseSize(GetParam().text);
    // Only w is looked at to tell a refusal, so a refused row must set it to 0.
    if (GetParam().w == 0) {
        EXPECT_FALSE(size) << GetParam().text;
    } else {
        ASSERT_TRUE(size) << GetParam().text;
        EXPECT_EQ(GetParam().w, size->first);
        EXPECT_EQ(GetParam().h, size->second);
    }
}

// The limits are tested from both sides: 8192 and 16 pass, 8193 and 15 do not. The whole text has
// to match, so even one trailing space is refused.
INSTANTIATE_TEST_SUITE_P(Cases, SizeOption,
                         ::testing::Values(SizeCase{"720x1280", 720, 1280},
                                           SizeCase{"64X32", 64, 32}, SizeCase{"8192x16", 8192, 16},
                                           SizeCase{"8193x100", 0, 0}, SizeCase{"15x100", 0, 0},
                                           SizeCase{"720", 0, 0}, SizeCase{"x720", 0, 0},
                                           SizeCase{"720x", 0, 0}, SizeCase{"72ax100", 0, 0},
                                           SizeCase{"-720x100", 0, 0}, SizeCase{"720x100 ", 0, 0}),
                         [](const auto& info) { return tt::test::caseName(info.param.text); });

}  // namespace
}  // namespace tt::platform
