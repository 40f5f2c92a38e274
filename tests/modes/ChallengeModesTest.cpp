// The challenge modes: which text a level plays, its fallbacks, and what a win records.
#include <filesystem>
#include <map>

#include "CampaignFixture.h"
#include "economy/DataManager.h"
#include "modes/ChallengeModes.h"
#include "platform/foundation/resources/Resources.h"

namespace tt::modes::test {
namespace {

// Challenge texts have a map and counters of their own, so challenge text 103 cannot be mistaken
// for campaign level 103.
struct ChallengeTexts : MapLevelTexts {
    std::optional<std::string> ChallengeText(int n) const override {
        ++askedChallenge[n];
        auto found = challenge.find(n);
        if (found == challenge.end()) return std::nullopt;
        return found->second;
    }
    std::map<int, std::string> challenge;
    mutable std::map<int, int> askedChallenge;
};

// Accepts the challenge panel and fails the test if a win is sent to one of the other two.
struct RecordingVictory : VictoryFlow {
    void ActiveVictoryPanel(int, std::function<void()>) override { ADD_FAILURE(); }
    void ActiveVictoryDailyChallengePanel(std::function<void()>) override { ADD_FAILURE(); }
    void ActiveVictoryModeChallengePanel(std::function<void()> close) override {
        ++opened;
        // The close callback is kept, not run, so play stays at the open panel and the state at
        // that moment can be checked.
        pending = std::move(close);
    }
    int opened = 0;
    std::function<void()> pending;
};

class ChallengeModesTest : public CampaignFixture {
protected:
    ChallengeModesTest() {
        // Links the two both ways: `challenges` starts levels through the table, and the modes the
        // table creates work with `challenges`.
        challenges.SetModeTable(&table);
        table.Register(Mode::ChallenegeNormal, [this] {
            return std::make_unique<NormalChallengeMode>(events, challengeTexts, challenges,
                                                         challengeWins);
        });
        table.Register(Mode::ChallenegeHard, [this] {
            return std::make_unique<HardChallengeMode>(events, challengeTexts, challenges,
                                                       challengeWins);
        });
    }
    economy::DataManager data{store};
    // Built from `data`, so it has to be declared after it.
    ChallengeData challenges{store, data};
    ChallengeTexts challengeTexts;
    RecordingVictory challengeWins;
};

TEST_F(ChallengeModesTest, LevelsMapToTheirTextsAndFallBack) {
    challengeTexts.challenge = {{103, "12;21;;"}, {100, "1-;1-"}, {351, "112;221;;"},
                                {300, "2-;2-"}};
    ChallengeSettings& settings = challenges.settings();
    struct Case {
        ModeChallenge mode;
        int level;
        const char* text;
        int file;  // the text played, whose par the victory screen shows
    };
    // A level's text is the start of its range plus its number: normal 3 gives 100 + 3 = 103. Hard
    // 101 would give 401, beyond the range, and is brought back to 351, not to the range's first
    // text.
    const Case cases[] = {
        {ModeChallenge::Normal, 3, "12;21;;", 103},
        {ModeChallenge::Normal, 4, "1-;1-", 100},      // 104 missing: the range's first text
        {ModeChallenge::Hard, 101, "112;221;;", 351},  // past 400: cycles to 351
        {ModeChallenge::Hard, 2, "2-;2-", 300},        // 302 missing: 300
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Starts at a value no text has, so the check proves that the call wrote the number.
        int file = -1;
        EXPECT_EQ(LoadChallengeLevelText(challengeTexts, settings, c.mode, c.level, &file), c.text);
        EXPECT_EQ(file, c.file);
    }
}

TEST_F(ChallengeModesTest, ARemoteRangeOutsideTheShippedTextsUsesTheBuiltInOne) {
    // With this range level 3 would need text 1003, which is not shipped; the built-in start of
    // 100 leads to 103 instead.
    store.setInt("CHALLENGE_NORMAL_CSV_START", 1000);
    store.setInt("CHALLENGE_NORMAL_CSV_END", 1200);
    const platform::Resources resources = platform::Resources::locate();
    const ResourceLevelTexts shipped(resources);
    ChallengeSettings settings(store);
    const std::string text = LoadChallengeLevelText(shipped, settings, ModeChallenge::Normal, 3);
    EXPECT_EQ(text, shipped.ChallengeText(103).value_or("?"));
    EXPECT_FALSE(text.empty());
    // Nothing playable anywhere: no text, so the level is not started.
    challengeTexts.challenge = {{1003, "11;2-"}};
    int file = -1;
    EXPECT_EQ(LoadChallengeLevelText(challengeTexts, settings, ModeChallenge::Normal, 3, &file), "");
    EXPECT_EQ(file, 0);
}

TEST_F(ChallengeModesTest, AWinMarksTheLevelCompleteBeforeTheVictoryScreen) {
    challengeTexts.challenge = {{103, "12;21;;"}};
    ASSERT_TRUE(challenges.Play(ModeChallenge::Normal, 3));
    EXPECT_EQ(table.GetCurrentMode().GetMode(), Mode::ChallenegeNormal);
    EXPECT_TRUE(table.IsSpecialLevel());
    EXPECT_EQ(table.GetCurrentLevel(), 3);
    ASSERT_TRUE(table.SkipLevel());
    // Long enough for the delayed victory that follows a skip.
    frames(1.5f);
    EXPECT_EQ(challengeWins.opened, 1);
    EXPECT_TRUE(challenges.Normal().IsComplete(3));
    EXPECT_FALSE(challenges.Normal().IsComplete(2));
    // The last number is the end of the run that starts at level 1. Here the run is empty and 3
    // stands alone, so level 2 is not complete.
    EXPECT_EQ(store.getText("CHALLENGE_COMPLETE_NORMAL"), "3,0");
    EXPECT_EQ(store.getText("CHALLENGE_COMPLETE_HARD"), "");
}

TEST_F(ChallengeModesTest, ALevelWithoutAnyTextIsNotStarted) {
    EXPECT_FALSE(challenges.Play(ModeChallenge::Hard, 5));
    // Neither 305 nor the first hard text, 300, exists. The refusal comes before any level is set
    // or tube shown.
    EXPECT_EQ(table.GetCurrentLevel(), 0);
    EXPECT_TRUE(manager.views().empty());
}

}  // namespace
}  // namespace tt::modes::test
