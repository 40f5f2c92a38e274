// The test tools: shown only on listed devices but wired either way; the level field takes
// only levels the game has; the colour field swaps the board's picture for a colour; the
// control that rewrites saved progress needs a second tap.

#include <optional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/foundation/log/Log.h"
#include "ui/CheatGame.h"

namespace tt::ui::test {
namespace {

// Records what the tools ask for instead of doing it: submitted levels and board colours are kept
// in order, and rewrites of the progress are counted.
class CheatGameTest : public UiFixture {
protected:
    // The services are filled in and provided before the panel is fetched and activated. The flag
    // is captured by value because the callback outlives this call.
    CheatGame& tools(bool listed) {
        cheats.listed = [listed] { return listed; };
        cheats.deviceId = [] { return std::string("dev-1"); };
        cheats.maxLevel = 99999;
        cheats.setLevelUnlock = [this](int level) { levels.push_back(level); };
        cheats.boardColour = [this](std::optional<platform::Colour> c) { colours.push_back(c); };
        cheats.fakeLevelPlay = [this] { ++fakes; };
        ui->services().Provide<CheatServices>(&cheats);
        auto* cheat = ui->Panel<CheatGame>("CheatGame");
        cheat->node().setActive(true);
        frames(1);
        return *cheat;
    }
    CheatServices cheats;
    std::vector<int> levels;
    std::vector<std::optional<platform::Colour>> colours;
    int fakes = 0;
};

TEST_F(CheatGameTest, AnUnlistedDeviceSeesNothingButTheInputsAreWired) {
    CheatGame& cheat = tools(false);
    EXPECT_FALSE(cheat.panel->activeSelf());
    EXPECT_FALSE(cheat.node().findInDescendants("Reporter")->activeSelf());
    ASSERT_TRUE(cheat.levelInput && cheat.colorInput && cheat.cheatAllButton &&
                cheat.copyIdButton);
    cheat.levelInput->onSubmit.invoke("7");
    EXPECT_EQ(std::vector<int>{7}, levels);
}

TEST_F(CheatGameTest, TheLevelFieldTakesOnlyTheGamesLevels) {
    CheatGame& cheat = tools(true);
    EXPECT_TRUE(cheat.panel->activeSelf());
    // Covers both sides of the range, text without digits, a stray letter or space, and a number
    // too large for an int. The check looks only at the start of the status, so the message may go
    // on after it.
    for (const char* refused : {"0", "-3", "100000", "", "-", "12a", " 5", "99999999999"}) {
        cheat.SubmitLevel(refused);
        EXPECT_EQ(0u, cheat.status().find("Not a level from 1 to 99999")) << refused;
    }
    EXPECT_TRUE(levels.empty());
    for (const char* taken : {"1", "25", "99999"}) cheat.SubmitLevel(taken);
    EXPECT_EQ((std::vector<int>{1, 25, 99999}), levels);
    EXPECT_EQ("LEVEL_UNLOCK 99999", cheat.status());
}

// The LOG tab shows the newest lines of the game's log.
TEST_F(CheatGameTest, AListedDeviceReadsTheLogOnScreen) {
    CheatGame& cheat = tools(true);
    platform::Node* reporter = cheat.node().findInDescendants("Reporter");
    ASSERT_TRUE(reporter && reporter->activeSelf());
    ASSERT_TRUE(click(*reporter, "ButtonLog"));
    // Written after the tab was opened, so the text has to pick up new lines while it is on
    // screen. The leading "I" in the expected text marks an info line.
    platform::log().info("a line for the screen");
    frames(1);
    auto* lines = reporter->findInDescendants("TextLog")->getComponent<platform::Text>();
    ASSERT_NE(nullptr, lines);
    EXPECT_NE(std::string::npos, lines->text().find("I a line for the screen\n")) << lines->text();
}

TEST_F(CheatGameTest, TheColourFieldShowsThePictureAndThenAValidColourInstead) {
    CheatGame& cheat = tools(true);
    cheat.colorInput->onSubmit.invoke("navy");
    // One valid colour makes two calls: first an empty value that brings the picture back, then
    // the colour. A refused text stops after the first, so "#12345" adds just one entry.
    ASSERT_EQ(2u, colours.size());
    EXPECT_EQ(std::nullopt, colours[0]);
    EXPECT_EQ(platform::Colour::fromBytes(0, 0, 128), colours[1]);
    cheat.SubmitColour("#12345");
    ASSERT_EQ(3u, colours.size());
    EXPECT_EQ(std::nullopt, colours[2]);
}

TEST_F(CheatGameTest, RewritingTheChallengeProgressTakesASecondTap) {
    CheatGame& cheat = tools(true);
    cheat.OpenTools();
    frames(1);
    // The first tap only arms the control. Submitting a level disarms it, so the next tap arms it
    // again and the one after that does the rewrite.
    ASSERT_TRUE(click(cheat.node(), "ButtonFakeLevelPlay"));
    EXPECT_EQ(0, fakes);
    // Anything else in between disarms it.
    cheat.SubmitLevel("3");
    ASSERT_TRUE(click(cheat.node(), "ButtonFakeLevelPlay"));
    EXPECT_EQ(0, fakes);
    ASSERT_TRUE(click(cheat.node(), "ButtonFakeLevelPlay"));
    EXPECT_EQ(1, fakes);
    // A control the build lacks says so instead of doing nothing silently.
    ASSERT_TRUE(click(cheat.node(), "ButtonFaceChest"));
    EXPECT_EQ("Not available in this build", cheat.status());
}

TEST(CheatColours, HtmlColoursAndNames) {
    using platform::Colour;
    struct Case {
        const char* text;
        std::optional<Colour> colour;
    };
    // In the short forms a digit is doubled: f80 becomes ff, 88, 00, which is 255, 136, 0, and a
    // fourth digit gives the alpha. Lengths other than 3, 4, 6 and 8 digits are refused, as are
    // hex digits without the hash. Names ignore case but must match as a whole.
    const std::vector<Case> cases = {
        {"#FF8000", Colour::fromBytes(255, 128, 0)},
        {"#ff8000", Colour::fromBytes(255, 128, 0)},
        {"#f80", Colour::fromBytes(255, 136, 0)},
        {"#f808", Colour::fromBytes(255, 136, 0, 136)},
        {"#11223344", Colour::fromBytes(0x11, 0x22, 0x33, 0x44)},
        {"Navy", Colour::fromBytes(0, 0, 128)},
        {"grey", Colour::fromBytes(128, 128, 128)},
        {"#", std::nullopt},
        {"#12", std::nullopt},
        {"#12345", std::nullopt},
        {"#1234567", std::nullopt},
        {"#GG0000", std::nullopt},
        {"FF8000", std::nullopt},
        {"navyblue", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(c.colour, ParseHtmlColour(c.text)) << c.text;
}

}  // namespace
}  // namespace tt::ui::test
