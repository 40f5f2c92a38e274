// The challenge screen on the real screens: which levels a page holds, the four tile looks,
// buying, playing, the hard tab's lock, the pop-ins, and the pop-up announcing the modes.
#include <map>
#include <set>

#include "UiFixture.h"
#include "modes/ChallengeModes.h"
#include "modes/LevelUnlock.h"
#include "modes/ModeTable.h"
#include "platform/engine/anim/SkeletonAnimation.h"
#include "platform/foundation/time/WallClock.h"
#include "support/Golden.h"
#include "ui/ChallengeClock.h"
#include "ui/ChallengeModePanel.h"
#include "ui/ItemLevelChallenge.h"
#include "ui/UnlockModeChallengePanel.h"

namespace tt::ui::test {
namespace {

using Look = ItemLevelChallenge::Look;
using modes::ModeChallenge;

// Offers no campaign levels and the same small board for any challenge number. A test puts numbers
// in missing to make those levels fail to load.
struct AnyChallengeText : modes::LevelTextSource {
    std::optional<std::string> CampaignText(int) const override { return std::nullopt; }
    std::optional<std::string> ChallengeText(int n) const override {
        if (missing.count(n)) return std::nullopt;
        return std::string("1122;2211;----;----");
    }
    std::set<int> missing;
};

// Puts the challenge record and a mode table with both challenge modes behind the screens.
// Services hold a raw pointer to the record, so a test that replaces challenges must provide the
// new one before opening the screen again.
class ChallengeScreens : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        challenges = std::make_unique<modes::ChallengeData>(store, *data);
        table = std::make_unique<modes::ModeTable>(*play, unlock, analytics);
        challenges->SetModeTable(table.get());
        // The factory reads challenges when it runs, not when it is registered, so a mode built
        // after a test has swapped the record gets the new one. The hard mode works the same way.
        table->Register(modes::Mode::ChallenegeNormal, [this] {
            return std::make_unique<modes::NormalChallengeMode>(analytics, texts, *challenges,
                                                                victory);
        });
        table->Register(modes::Mode::ChallenegeHard, [this] {
            return std::make_unique<modes::HardChallengeMode>(analytics, texts, *challenges,
                                                              victory);
        });
        ScreenServices& s = ui->services();
        s.Provide<modes::ChallengeData>(challenges.get());
        // Both callbacks look the table up at the moment of the call, so the screens see the mode
        // and level as they are then.
        s.currentMode = [this] { return table->GetCurrentMode().GetMode(); };
        s.currentLevel = [this] { return table->GetCurrentLevel(); };
        s.video = screens->video;
    }
    // The base teardown goes first because the callbacks given to the screens dereference table; a
    // call to one of them after the reset would go through a null pointer.
    void TearDown() override {
        UiFixture::TearDown();
        table.reset();
    }

    // Shows the screen and runs one frame so the tiles are filled in before a test reads them.
    // Calling it again reopens the same panel.
    ChallengeModePanel& open() {
        ui->ActiveChallengeModePanel(true);
        frames(1);
        return *ui->ChallengeModePanelUI();
    }
    // Opens the screen as a side effect, unlike shownTile, which reads a panel that is already
    // open. Indexes start at 0, so tile(3) is level 4 on the first page.
    ItemLevelChallenge& tile(int i) { return *open().listItemLevelChallenge.at(i).get(); }
    ItemLevelChallenge& shownTile(ChallengeModePanel& panel, int i) {
        return *panel.listItemLevelChallenge.at(static_cast<std::size_t>(i)).get();
    }

    modes::LevelUnlock unlock{store};
    AnyChallengeText texts;
    modes::VictoryFlowRelay victory;  // no screens: a win closes the board at once
    std::unique_ptr<modes::ChallengeData> challenges;
    std::unique_ptr<modes::ModeTable> table;
};

TEST_F(ChallengeScreens, APageHoldsTheFirstLevelNotYetWon) {
    struct Case {
        const char* complete;
        int first, sum;
        float scroll;
    };
    // The last number of the stored text is a run of wins from level 1, and numbers before it are
    // single wins. So "14,12" means levels 1 to 12 and 14: the page starts at 13 and holds one
    // win. The scroll values fit rows of three tiles: 7 wins fill two rows, and 1 - 2/3 leaves
    // 1/3, while 11 wins fill three rows and leave 0.
    const Case cases[] = {
        {"", 1, 0, 1.0f},   {"12", 13, 0, 1.0f}, {"11", 1, 11, 0.0f},
        {"7", 1, 7, 1.0f / 3.0f}, {"14,12", 13, 1, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.complete);
        store.setText("CHALLENGE_COMPLETE_NORMAL", c.complete);
        // The record is built anew after the stored text changes. Assigning it destroys the old
        // one, so the pointer in the services has to be replaced before the screen opens.
        challenges = std::make_unique<modes::ChallengeData>(store, *data);
        ui->services().Provide<modes::ChallengeData>(challenges.get());
        ChallengeModePanel& panel = open();
        EXPECT_EQ(panel.firstLevel(), c.first);
        EXPECT_EQ(panel.completedOnPage(), c.sum);
        EXPECT_FLOAT_EQ(panel.scrollPosition(), c.scroll);
        EXPECT_EQ(shownTile(panel, 0).level, c.first);
        EXPECT_EQ(shownTile(panel, 11).level, c.first + 11);
        EXPECT_EQ(textOf(panel.textTitleMode), text("complete_x_unlock", 12));
        EXPECT_EQ(textOf(panel.textProcessMode), std::to_string(c.sum) + "/12");
        EXPECT_FLOAT_EQ(panel.progressImageMode->fillAmount(), c.sum / 12.0f);
        ui->ActiveChallengeModePanel(false);
        frames(1);
    }
}

TEST_F(ChallengeScreens, TilesShowWonPlayableBuyableOrLocked) {
    store.setText("CHALLENGE_COMPLETE_NORMAL", "2");
    store.setText("CHALLENGE_UNLOCK_NORMAL", "4,0");
    // With this progress levels 1 and 2 are won, 4 is bought, 3 is within reach but not paid for,
    // and 5 still waits for campaign level 40. That gives the four looks on the first five tiles.
    levelUnlock = 31;
    ChallengeModePanel& panel = open();
    const Look looks[] = {Look::Complete, Look::Complete, Look::Buyable, Look::Playable,
                          Look::Locked};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(shownTile(panel, i).look(), looks[i]) << i + 1;
    EXPECT_TRUE(shown(shownTile(panel, 0).completeObject));
    EXPECT_TRUE(shown(shownTile(panel, 0).buttonPlayAgain));
    EXPECT_EQ(textOf(shownTile(panel, 2).textCoinUnlock), "50");
    EXPECT_EQ(textOf(shownTile(panel, 3).textCoinReward), "100");
    EXPECT_EQ(textOf(shownTile(panel, 4).textReachLevel), text("reach_level_x", 40));
    EXPECT_FALSE(shownTile(panel, 4).levelNumberText->node().activeSelf());
}

// Normal level 2 opens at campaign level 25: bought only once the campaign is past it.
TEST_F(ChallengeScreens, ALevelIsBuyableOnlyPastItsCampaignLevel) {
    // The map runs in key order, so 25 comes first: standing exactly on the required campaign
    // level is not enough, and 26 is the first value that makes the tile buyable.
    for (const auto& [reached, expected] : std::map<int, Look>{{25, Look::Locked},
                                                               {26, Look::Buyable}}) {
        levelUnlock = reached;
        ChallengeModePanel& panel = open();
        EXPECT_EQ(shownTile(panel, 1).look(), expected) << reached;
        ui->ActiveChallengeModePanel(false);
        frames(1);
    }
}

TEST_F(ChallengeScreens, BuyingTakesTheCoinsOnlyWhenThereAreEnough) {
    levelUnlock = 31;
    // One coin short of the price of 50. The press must leave the coins and the saved unlocks
    // untouched and show the shortage panel instead.
    wallet->COIN_IN_GAME(49);
    ItemLevelChallenge& third = tile(2);
    third.PressUnlock();
    frames(1);
    EXPECT_EQ(third.look(), Look::Buyable);
    EXPECT_EQ(wallet->COIN_IN_GAME(), 49);
    EXPECT_TRUE(ui->IsShown("NotEnoughCoinPanel"));
    EXPECT_FALSE(store.has("CHALLENGE_UNLOCK_NORMAL"));

    wallet->COIN_IN_GAME(50);
    third.PressUnlock();
    EXPECT_EQ(third.look(), Look::Playable);
    EXPECT_EQ(wallet->COIN_IN_GAME(), 0);
    // The bought level is saved as a single entry in front of the run, and the run itself stays at
    // 0.
    EXPECT_EQ(store.getText("CHALLENGE_UNLOCK_NORMAL"), "3,0");
}

TEST_F(ChallengeScreens, AFreeOrNegativePriceUnlocksWithoutTouchingTheWallet) {
    levelUnlock = 31;
    for (int price : {0, -50}) {
        store.setInt("COST_UNLOCK_LEVEL_CHALLENGE", price);
        // Replacing data destroys the old manager, so the challenge record built on it and the raw
        // pointer in the services are renewed with it.
        data = std::make_unique<economy::DataManager>(store);
        challenges = std::make_unique<modes::ChallengeData>(store, *data);
        challenges->SetModeTable(table.get());
        ui->services().Provide<modes::ChallengeData>(challenges.get());
        ui->services().data = data.get();
        wallet->COIN_IN_GAME(10);
        const std::size_t logged = log.entries.size();
        ChallengeModePanel& panel = open();
        // The price of -50 also shows as 0. Charging it as it stands would add 50 coins to the
        // wallet, which the check for 10 below rules out.
        EXPECT_EQ(textOf(shownTile(panel, 1).textCoinUnlock), "0");
        shownTile(panel, 1).PressUnlock();
        EXPECT_EQ(shownTile(panel, 1).look(), Look::Playable) << price;
        EXPECT_EQ(wallet->COIN_IN_GAME(), 10);
        EXPECT_EQ(log.entries.size(), logged);
        ui->ActiveChallengeModePanel(false);
        frames(1);
        // The unlock was saved to the store. Left there, it would make level 2 playable before the
        // second price is tried.
        store.remove("CHALLENGE_UNLOCK_NORMAL");
    }
}

TEST_F(ChallengeScreens, PlayStartsTheLevelAgainstTheClock) {
    store.setText("CHALLENGE_UNLOCK_NORMAL", "4,0");
    levelUnlock = 31;
    ItemLevelChallenge& fourth = tile(3);
    fourth.PressPlay();
    frames(2);
    EXPECT_FALSE(ui->IsShown("ChallengeModePanel"));
    EXPECT_TRUE(ui->IsShown("GameplayPanel"));
    EXPECT_EQ(table->GetCurrentMode().GetMode(), modes::Mode::ChallenegeNormal);
    EXPECT_EQ(table->GetCurrentLevel(), 4);
    EXPECT_EQ(challenges->levelPlay, 4);
    EXPECT_TRUE(data->isPlayLastLevelUnlock);
    EXPECT_TRUE(gameplay().timeCountDown->isRunning());
    // The clock has not lost a second yet, since only two frames have passed since the press.
    EXPECT_EQ(gameplay().timeCountDown->remaining(), data->TIME_MODE_CHALLENGE());
}

TEST_F(ChallengeScreens, ALevelWithoutTextKeepsThePlayerOnTheScreen) {
    store.setText("CHALLENGE_UNLOCK_NORMAL", "4,0");
    // With these numbers refused, level 4 cannot be loaded. The press must then change nothing:
    // the screen stays up, and both the level being played and the table's level remain 0.
    texts.missing = {104, 100};
    ItemLevelChallenge& fourth = tile(3);
    fourth.PressPlay();
    frames(1);
    EXPECT_TRUE(ui->IsShown("ChallengeModePanel"));
    EXPECT_FALSE(ui->IsShown("GameplayPanel"));
    EXPECT_EQ(challenges->levelPlay, 0);
    EXPECT_EQ(table->GetCurrentLevel(), 0);
}

TEST_F(ChallengeScreens, PlayAgainAfterAVideoKeepsTheLevelLastPlayed) {
    // A run of 3 makes level 2 a won level, so its tile offers to play again.
    store.setText("CHALLENGE_COMPLETE_NORMAL", "3");
    ItemLevelChallenge& second = tile(1);
    second.PressPlayAgain();
    frames(1);
    EXPECT_TRUE(ui->IsShown("ChallengeModePanel"));  // the video is still playing
    video().Finish();
    frames(1);
    EXPECT_TRUE(ui->IsShown("GameplayPanel"));
    EXPECT_EQ(table->GetCurrentLevel(), 2);
    // PressPlay records its level in levelPlay, but a replay leaves the old value, here 0,
    // although the table has moved to level 2.
    EXPECT_EQ(challenges->levelPlay, 0);
}

TEST_F(ChallengeScreens, TheHardTabOpensAfterEnoughNormalWins) {
    // Five wins of the twelve needed: the tab can be selected, but the lock with its progress
    // takes the place of the list.
    store.setText("CHALLENGE_COMPLETE_NORMAL", "5");
    ChallengeModePanel& panel = open();
    panel.PressHardTab();
    EXPECT_TRUE(shown(panel.lockMode));
    EXPECT_FALSE(panel.scroll->node().activeSelf());
    EXPECT_EQ(textOf(panel.textProcessUnlockEpic), "5/12");
    EXPECT_FLOAT_EQ(panel.progressImageUnlockEqic->fillAmount(), 5.0f / 12.0f);
    EXPECT_EQ(textOf(panel.textTitleUnlockEpic), text("require_normal_completion"));
    // Of the two tab markers, onEpic belongs to the hard tab and onHard to the normal one, so
    // selecting the hard tab lights the first and puts out the second.
    EXPECT_TRUE(shown(panel.onEpic));
    EXPECT_FALSE(shown(panel.onHard));

    // The tab is remembered while the screen is away, and forgotten by the close button.
    ui->ActiveChallengeModePanel(false);
    frames(1);
    store.setText("CHALLENGE_COMPLETE_NORMAL", "12");
    challenges = std::make_unique<modes::ChallengeData>(store, *data);
    ui->services().Provide<modes::ChallengeData>(challenges.get());
    ChallengeModePanel& again = open();
    EXPECT_TRUE(again.isLastSelectEpic);
    EXPECT_FALSE(shown(again.lockMode));
    // No tab was pressed after reopening; the remembered choice alone filled the page with hard
    // levels, which twelve wins have now opened.
    EXPECT_EQ(shownTile(again, 0).modeChallenge, ModeChallenge::Hard);
    again.PressClose();
    frames(1);
    EXPECT_FALSE(again.isLastSelectEpic);
    EXPECT_TRUE(ui->IsShown("HomePanel"));
}

TEST_F(ChallengeScreens, TheNormalTabClearsTheHomeBadge) {
    levelUnlock = 31;
    EXPECT_TRUE(challenges->ShowBadge(levelUnlock));
    open();
    // At campaign level 31 three challenge levels have been announced. Opening the screen saves
    // that number, so the badge stays away while the campaign level is the same.
    EXPECT_EQ(store.getInt("LEVEL_CHALLENGE_LAST_NOTI"), 3);
    EXPECT_FALSE(challenges->ShowBadge(levelUnlock));
}

TEST_F(ChallengeScreens, WinningThePagesLastLevelPopsTheNextPageIn) {
    store.setText("CHALLENGE_COMPLETE_NORMAL", "12");
    // The pop-in needs both conditions set here: the level last played closed the previous page,
    // and the new page starting at 13 has no wins.
    challenges->levelPlay = 12;
    ChallengeModePanel& panel = open();
    EXPECT_EQ(panel.firstLevel(), 13);
    EXPECT_TRUE(panel.entryAnimating());
    EXPECT_FLOAT_EQ(shownTile(panel, 11).node().localScale().x, 0.0f);
    // Tiles start one step apart, so the twelfth starts after eleven steps. Stopping 0.05 s before
    // that finds the first tile at full size and the last still at zero.
    seconds(ChallengeModePanel::kTileStep * 11 - 0.05f);
    EXPECT_FLOAT_EQ(shownTile(panel, 0).node().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(shownTile(panel, 11).node().localScale().x, 0.0f);
    // This ends 0.05 s after the last tile's pop should be over, leaving a little room for frame
    // rounding.
    seconds(ChallengeModePanel::kTilePop + 0.1f);
    EXPECT_FLOAT_EQ(shownTile(panel, 11).node().localScale().x, 1.0f);
    EXPECT_FALSE(panel.entryAnimating());
}

TEST_F(ChallengeScreens, TheTileJustWonPlaysItsMarkAfterAMoment) {
    // Levels 1 to 3 and level 5 are won. Naming 5 as the level just played makes its tile hold
    // back the mark, while the older wins show theirs at once.
    store.setText("CHALLENGE_COMPLETE_NORMAL", "5,3");
    challenges->levelPlay = 5;
    ChallengeModePanel& panel = open();
    EXPECT_FALSE(panel.entryAnimating());  // the page has wins: no pop-in
    ItemLevelChallenge& won = shownTile(panel, 4);
    EXPECT_FALSE(shown(won.completeObject));
    EXPECT_FALSE(shown(won.completeAnim));
    EXPECT_TRUE(shown(shownTile(panel, 0).completeObject));
    seconds(ItemLevelChallenge::kCompleteDelay - 0.2f);
    EXPECT_FALSE(shown(won.completeAnim));
    // The two waits end 0.2 s before and 0.2 s after the delay, so the animation must start
    // between them.
    seconds(0.4f);
    ASSERT_TRUE(shown(won.completeAnim));
    EXPECT_EQ(won.completeAnim->getComponent<platform::SkeletonAnimation>()->currentAnimation(0),
              "animation");
    // Leaving through a tab forgets the level: the mark then shows at once.
    panel.PressNormalTab();
    EXPECT_EQ(challenges->levelPlay, 0);
    EXPECT_TRUE(shown(won.completeObject));
}

TEST_F(ChallengeScreens, ALayoutWithoutTilesStillPages) {
    ChallengeModePanel& panel = open();
    ui->ActiveChallengeModePanel(false);
    frames(1);
    // The tiles are removed while the screen is hidden, so the next opening has to lay out a page
    // from an empty list. The page size then counts as 1 instead of 0, as the title and "0/1"
    // show.
    panel.listItemLevelChallenge.clear();
    open();
    EXPECT_EQ(panel.firstLevel(), 1);
    EXPECT_EQ(textOf(panel.textTitleMode), text("complete_x_unlock", 1));
    EXPECT_EQ(textOf(panel.textProcessMode), "0/1");
}

TEST_F(ChallengeScreens, TestControlsActOnTheProgress) {
    ChallengeModePanel& panel = open();
    challenges->levelPlay = 4;
    panel.ResetLevelPlay();
    EXPECT_EQ(challenges->levelPlay, 0);
    panel.FakeLevelPlay();
    // The control writes wins for levels 1 to 11, one short of completing the first page.
    EXPECT_EQ(store.getText("CHALLENGE_COMPLETE_NORMAL"), "11");
}

TEST_F(ChallengeScreens, TheAnnouncementGoesOnOrOpensTheScreen) {
    int continued = 0;
    ui->ActiveUnlockChallenge();
    UnlockModeChallengePanel& popup = *ui->UnlockModeChallengePanelUI();
    popup.callbackNoThank = [&] { ++continued; };
    frames(1);
    ASSERT_TRUE(click(popup.node(), "ButtonNoThank"));
    seconds(0.5f);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(ui->IsShown("UnlockModeChallengePanel"));

    ui->ActiveUnlockChallenge();
    // The callback is set again after the second opening. Going to the challenge screen must not
    // run it, so the count stays at 1 from the first round.
    popup.callbackNoThank = [&] { ++continued; };
    seconds(0.5f);
    ASSERT_TRUE(click(popup.node(), "ButtonChallenge"));
    seconds(0.5f);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(challengeScreens, 1);
}

// Compares whole frames with stored pictures, once for each language in the suite below.
class ChallengeGolden : public ChallengeScreens,
                        public ::testing::WithParamInterface<localisation::Language> {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the frame size is already in
    // place when the setup runs.
    ChallengeGolden() {
        width = 720;
        height = 1280;
    }
    // The home screen under the announcement shows the date.
    platform::WallClock::Scope clock{
        platform::FromLocal(*platform::ParseLocalMinute("2026-07-04T10:00"))};
    // Lets one second pass for the opening animations to settle, then compares the frame with the
    // picture named after the screen and the language. A failed ASSERT_TRUE leaves only this
    // helper, so it is the last step of its callers.
    void look(const std::string& name) {
        seconds(1.0f);
        platform::SurfacePtr frame = app->target().readPixels();
        ASSERT_TRUE(frame);
        EXPECT_TRUE(tt::test::matchesGolden(
            frame.get(), name + "_" + std::string(localisation::languageName(GetParam()))));
    }
};

TEST_P(ChallengeGolden, TheNormalTabMatchesItsPicture) {
    localize->setCurrentLanguge(GetParam());
    store.setText("CHALLENGE_COMPLETE_NORMAL", "2");
    store.setText("CHALLENGE_UNLOCK_NORMAL", "4,0");
    // Just past campaign level 40, which level 5 asks for, so levels 3 and 5 are buyable beside
    // two won levels and one bought.
    levelUnlock = 41;
    ui->ActiveHomePanel(false);
    open();
    look("challenge_normal");
}

TEST_P(ChallengeGolden, TheHardTabMatchesItsPicture) {
    localize->setCurrentLanguge(GetParam());
    // Twelve normal wins open the hard tab; without them the picture would show the lock instead
    // of the tiles.
    store.setText("CHALLENGE_COMPLETE_NORMAL", "12");
    store.setText("CHALLENGE_COMPLETE_HARD", "1");
    store.setText("CHALLENGE_UNLOCK_HARD", "3,0");
    levelUnlock = 96;
    ui->ActiveHomePanel(false);
    open().PressHardTab();
    look("challenge_hard");
}

TEST_P(ChallengeGolden, TheLockedHardTabMatchesItsPicture) {
    localize->setCurrentLanguge(GetParam());
    store.setText("CHALLENGE_COMPLETE_NORMAL", "5");
    ui->ActiveHomePanel(false);
    open().PressHardTab();
    look("challenge_hard_locked");
}

TEST_P(ChallengeGolden, TheAnnouncementMatchesItsPicture) {
    localize->setCurrentLanguge(GetParam());
    ui->ActiveUnlockChallenge();
    look("unlock_challenge");
}

INSTANTIATE_TEST_SUITE_P(Languages, ChallengeGolden,
                         ::testing::Values(localisation::Language::English,
                                           localisation::Language::Russian),
                         [](const auto& info) {
                             // The language name becomes the test's suffix, so a failure can be
                             // matched to its picture, whose name ends the same way.
                             return std::string(localisation::languageName(info.param));
                         });

}  // namespace
}  // namespace tt::ui::test
