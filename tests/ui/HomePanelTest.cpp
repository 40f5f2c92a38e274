#include <chrono>
#include <memory>
#include <string>

#include "UiFixture.h"
#include "economy/SpinDataManager.h"
#include "modes/ChallengeData.h"
#include "modes/DailyChallengeData.h"
#include "platform/foundation/time/DateText.h"
#include "platform/foundation/time/WallClock.h"
#include "ui/ChallengeModePanel.h"
#include "ui/DailyChallengeServices.h"
#include "ui/HomePanel.h"
#include "ui/NotificationPanel.h"
#include "ui/UIPanel.h"

// The home screen on the real screens, with the daily record, the spin and the challenge data on
// the test's store and the clock on a fixed day.
namespace tt::ui::test {
namespace {

using namespace platform;

class HomeScreen : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        record = std::make_unique<modes::DailyChallengeData>(store);
        spin = std::make_unique<economy::SpinDataManager>(
            store, platform::Resources(std::filesystem::path(TT_SOURCE_DIR) / "resources"));
        daily.data = record.get();
        daily.spin = spin.get();
        daily.playDailyChallenge = [this] {
            ++dailyStarts;
            return dailyPlayable;
        };
        ui->services().Provide<DailyChallengeServices>(&daily);
        challenges = std::make_unique<modes::ChallengeData>(store, *data);
        ui->services().Provide<modes::ChallengeData>(challenges.get());
        // As the game wires it: over home, the way a challenge claim comes back.
        ui->services().openChallengeModeScreen = [this] {
            ++challengeScreens;
            ui->ActiveHomePanel(true);
            ui->ActiveChallengeModePanel(true);
        };
    }
    void TearDown() override {
        UiFixture::TearDown();
        challenges.reset();
        spin.reset();
        record.reset();
    }
    // Home shown afresh, as after leaving a level.
    void showHome(int reached) {
        levelUnlock = reached;
        ui->ActiveHomePanel(false);
        ui->ActiveHomePanel(true);
        frames(1);
    }
    HomePanel& home() { return *ui->HomePanelUI(); }
    // The notice on screen, if any.
    std::string noti() {
        NotificationPanel* panel = ui->NotificationPanelUI();
        return panel && panel->node().activeSelf() ? panel->key() : "";
    }

    WallClock::Scope clock{FromLocal(*ParseLocalMinute("2026-07-04T10:00"))};
    std::unique_ptr<modes::DailyChallengeData> record;
    std::unique_ptr<economy::SpinDataManager> spin;
    std::unique_ptr<modes::ChallengeData> challenges;
    DailyChallengeServices daily;
    int dailyStarts = 0;
    bool dailyPlayable = true;
};

TEST_F(HomeScreen, TheDailyButtonAnswersWithANoticeBelowItsLevelAndOpensTheFlowFromIt) {
    struct Case {
        int reached;
        bool tutorialDone, todayWon;
        bool mark;
        const char* opens;  // a panel, or "noti" or "level"
    };
    const Case cases[] = {
        {11, false, false, false, "noti"},
        {12, false, false, true, "DailyChallengePanel"},  // the calendar shows the tutorial
        {30, true, false, true, "level"},                  // today's level at once
        {12, true, true, false, "DailyChallengePanel"},   // done for today: the calendar
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reached);
        if (c.tutorialDone) {
            record->SetFinishTutDailyChallenege(1);
        } else {
            store.remove(modes::DailyChallengeData::kFinishTutKey);
        }
        if (c.todayWon) record->CompleteDay(4, 7, 2026);
        dailyStarts = 0;
        data->numberRestartCache = 3;
        showHome(c.reached);
        EXPECT_EQ(c.mark, shown(home().dailyMark));
        EXPECT_EQ(textOf(home().dailyDateText), "July 4");
        ASSERT_TRUE(click(home().node(), "ButtonDaily"));
        const std::string opens = c.opens;
        EXPECT_EQ(opens == "noti" ? "unlock_level_x" : "", noti());
        if (opens == "noti") {
            EXPECT_EQ("12", ui->NotificationPanelUI()->argument());
            EXPECT_TRUE(ui->IsShown("HomePanel"));
        } else if (opens == "level") {
            EXPECT_EQ(1, dailyStarts);
            EXPECT_EQ(0, data->numberRestartCache);
            EXPECT_EQ(4, record->day);
            EXPECT_TRUE(ui->IsShown("GameplayPanel"));
            EXPECT_FALSE(ui->IsShown("HomePanel"));
        } else {
            EXPECT_EQ(0, dailyStarts);
            EXPECT_FALSE(record->IsPlayingDailyMode());
            EXPECT_TRUE(ui->IsShown(c.opens));
            EXPECT_FALSE(ui->IsShown("HomePanel"));
        }
        ui->ActiveDailyChallengePanel(false);
        ui->ActiveGameplayPanel(false);
        seconds(2.0f);  // the notice goes
    }
}

TEST_F(HomeScreen, ADailyLevelThatCannotStartKeepsHomeAndSaysSo) {
    record->SetFinishTutDailyChallenege(1);
    dailyPlayable = false;
    showHome(30);
    ASSERT_TRUE(click(home().node(), "ButtonDaily"));
    EXPECT_EQ(1, dailyStarts);
    EXPECT_EQ("level_unavailable", noti());
    EXPECT_TRUE(ui->IsShown("HomePanel"));
    EXPECT_FALSE(ui->IsShown("GameplayPanel"));
    EXPECT_FALSE(record->IsPlayingDailyMode());
}

TEST_F(HomeScreen, TheChallengeButtonOpensAboveItsLevelAndMarksLevelsNotYetAnnounced) {
    // Normal levels open at the mode's level + 1, then one every DELTA levels.
    const struct {
        int required, delta, announced, reached;
        bool opens, marked;
    } cases[] = {
        {20, 5, 0, 20, false, false},  // at the mode's level: still the notice
        {20, 5, 0, 21, true, true},    // its first level, not yet announced
        {20, 5, 1, 21, true, false},   // announced
        {20, 5, 1, 26, true, true},    // the second level came
        {20, 5, 2, 30, true, false},
        {20, 0, 1, 26, true, true},    // a step of 0 is the built-in 5, not a division by 0
        {30, 5, 0, 25, false, false},  // a remote level above the built-in one
        {10, 5, 0, 11, true, true},    // and below it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.required << "/" << c.delta << "/" << c.announced
                                        << " at " << c.reached);
        challenges = std::make_unique<modes::ChallengeData>(store, *data);
        ui->services().Provide<modes::ChallengeData>(challenges.get());
        store.setInt("LEVEL_UNLOCK_CHALLENGE_NORMAL", c.required);
        store.setInt("DELTA_UNLOCK_CHALLENGE_NORMAL", c.delta);
        store.setInt("LEVEL_CHALLENGE_LAST_NOTI", c.announced);
        showHome(c.reached);
        EXPECT_EQ(c.marked, shown(home().challengeMark));
        const int screens = challengeScreens;
        ASSERT_TRUE(click(home().node(), "ButtonChallenge"));
        frames(1);
        EXPECT_EQ(c.opens, ui->IsShown("ChallengeModePanel"));
        EXPECT_EQ(!c.opens, ui->IsShown("HomePanel"));
        EXPECT_EQ(c.opens ? screens + 1 : screens, challengeScreens);
        if (!c.opens) {
            EXPECT_EQ("unlock_level_x", noti());
            EXPECT_EQ(std::to_string(c.required), ui->NotificationPanelUI()->argument());
            continue;
        }
        // The normal tab announced what came; closing the screen shows home without the mark.
        ASSERT_TRUE(click(ui->ChallengeModePanelUI()->node(), "ButtonClose"));
        frames(1);
        EXPECT_TRUE(ui->IsShown("HomePanel"));
        EXPECT_FALSE(shown(home().challengeMark));
    }
}

TEST_F(HomeScreen, ThePlayButtonReadsTheLevelWhenTheSettingSaysSo) {
    for (const auto& [setting, caption] : {std::pair{1, "Level 37"}, {0, "Play"}}) {
        data->SHOW_LEVEL_BUTTON_PLAY(setting);
        showHome(37);
        EXPECT_EQ("37", textOf(home().textLevel));
        const bool levelShown = shown(home().textPlayLevel->node().handle());
        EXPECT_EQ(setting == 1, levelShown);
        EXPECT_EQ(setting != 1, shown(home().plainPlayCaption));
        const Node* visible = levelShown ? &home().textPlayLevel->node()
                                         : home().plainPlayCaption.get();
        EXPECT_EQ(caption, visible->getComponent<Text>()->text());
    }
}

TEST_F(HomeScreen, PlayStartsTheLevelReachedAfreshBehindTheFade) {
    data->numberRestartCache = 4;
    rules.text = "1122;2211;----;----";
    showHome(9);
    ASSERT_TRUE(click(home().node(), "ButtonPlay"));
    EXPECT_TRUE(played.empty());
    seconds(1.0f);
    EXPECT_EQ(std::vector<int>{9}, played);
    EXPECT_EQ(0, data->numberRestartCache);
    EXPECT_FALSE(ui->IsShown("HomePanel"));
    EXPECT_TRUE(ui->IsShown("GameplayPanel"));
}

TEST_F(HomeScreen, TheSpinMarkShowsUntilTheDaysFirstSpin) {
    showHome(5);
    EXPECT_TRUE(shown(home().spinMark));
    spin->SetTimeCountdownFreeSpin();  // the spin screen starts the period at the free spin
    spin->AddNumberSpinDoneInDay();
    showHome(5);
    EXPECT_FALSE(shown(home().spinMark));
    // The spin screen hides it at once through the panel manager.
    store.setInt(economy::SpinDataManager::kSpinDoneKey, 0);
    showHome(5);
    ui->UnActiveNotiInHomePanel();
    EXPECT_FALSE(shown(home().spinMark));
}

TEST_F(HomeScreen, ADueSpinOpensHalfASecondLaterUnlessHomeHidesFirst) {
    // A spin screen last opened by itself two days ago is due again.
    WriteStoredDate(store, economy::SpinDataManager::kTimeOpenPanelKey,
                    WallClock::Now() - std::chrono::hours(48));
    showHome(5);
    EXPECT_TRUE(home().spinOpenPending());
    seconds(0.3f);
    EXPECT_FALSE(ui->IsShown("SpinPanel"));
    seconds(0.3f);
    EXPECT_TRUE(ui->IsShown("SpinPanel"));
    ui->GetPanel("SpinPanel")->node().setActive(false);

    // Due again, but the player taps Play first: it never opens over the level.
    WriteStoredDate(store, economy::SpinDataManager::kTimeOpenPanelKey,
                    WallClock::Now() - std::chrono::hours(48));
    rules.text = "1122;2211;----;----";
    showHome(5);
    ASSERT_TRUE(home().spinOpenPending());
    ASSERT_TRUE(click(home().node(), "ButtonPlay"));
    seconds(2.0f);
    EXPECT_TRUE(ui->IsShown("GameplayPanel"));
    EXPECT_FALSE(ui->IsShown("SpinPanel"));
    // And home hidden any other way drops it too.
    WriteStoredDate(store, economy::SpinDataManager::kTimeOpenPanelKey,
                    WallClock::Now() - std::chrono::hours(48));
    showHome(5);
    ui->ActiveHomePanel(false);
    seconds(1.0f);
    EXPECT_FALSE(ui->IsShown("SpinPanel"));
}

TEST_F(HomeScreen, EveryButtonAndTabOpensItsScreen) {
    store.setInt("LEVEL_UNLOCK_CHALLENGE_NORMAL", 20);
    const struct {
        const char* button;
        const char* panel;
        bool homeStays;
    } cases[] = {
        {"ButtonLevelSelect", "SelectLevelPanel", true},
        {"ButtonSpin", "SpinPanel", true},
        {"ButtonSkin", "SkinPanel", true},
        {"ButtonSettings", "SettingsPanel", true},
        {"ButtonChallenge", "ChallengeModePanel", false},
        {"Tab1", "DailyChallengePanel", false},
        {"Tab2", "DailyChallengeCollectionPanel", false},
        {"Tab3", "SkinPanel", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        showHome(25);
        ASSERT_TRUE(click(home().node(), c.button));
        frames(30);
        EXPECT_TRUE(ui->IsShown(c.panel));
        EXPECT_EQ(c.homeStays, ui->IsShown("HomePanel"));
        if (c.homeStays && std::string(c.button).starts_with("Tab")) {
            EXPECT_TRUE(home().pager->tabs[3]->bgActive->activeSelf());
        }
        ui->GetPanel(c.panel)->node().setActive(false);
    }
    // Home shown again: its own tab is the active one.
    showHome(25);
    EXPECT_EQ(TypePanel::homePanel, home().pager->currentPanelActive);
    EXPECT_TRUE(home().pager->tabs[0]->bgActive->activeSelf());
}

}  // namespace
}  // namespace tt::ui::test
