/*
 * Drives the privacy and rating prompts by clicking their named buttons, then checks what was
 * logged, which links opened and whether the game is still held. The fixture swaps in a recording
 * link opener and its own consent hooks, so an answer ends up in plain lists the tests can
 * compare. Clicks act at once, while opening and closing take time, which is why the tests wait
 * 0.4 seconds around them. Loops share one fixture, so recorded links and logged answers carry
 * over from round to round unless cleared or counted from a mark.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/foundation/links/LinkOpener.h"
#include "platform/foundation/links/StorePage.h"
#include "ui/PrivacyPanel.h"
#include "ui/RatePanel.h"
#include "ui/SettingsPanel.h"

// The privacy and rating prompts on the real screens: what their buttons do, what they log
// and open, and how long they hold the game still.
namespace tt::ui::test {
namespace {

class Prompts : public UiFixture {
protected:
    // The base SetUp has to run first, because the services filled in here belong to the ui it
    // creates.
    void SetUp() override {
        UiFixture::SetUp();
        ui->services().links = &links;
        hooks.LogTrackGDPR = [this](bool yes) { logged.push_back(yes); };
        ui->services().Provide<ConsentHooks>(&hooks);
    }
    PrivacyPanel& privacy() { return *ui->PrivacyPanelUI(); }
    bool frozen() { return app->scene().time().timeScale() == 0.0f; }

    platform::RecordingLinkOpener links;
    ConsentHooks hooks;
    std::vector<bool> logged;
};

// Both answers are tapped in one round, the chosen one first, so a prompt that still listened
// while closing would add a second entry to logged and ran. For yes = true the lists must be
// exactly {true} and {"yes"}.
TEST_F(Prompts, EachPrivacyAnswerClosesLogsAndRunsItsOwnCallback) {
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        logged.clear();
        std::vector<std::string> ran;
        startLevel("1122;2211;----;----", 6);
        ui->ActivePrivacyPanel([&] { ran.push_back("yes"); }, [&] { ran.push_back("no"); });
        seconds(0.4f);
        EXPECT_TRUE(frozen());
        EXPECT_TRUE(play->isPaused());  // the board ignores taps under it
        ASSERT_TRUE(click(privacy().node(), yes ? "ButtonYes" : "ButtonNo"));
        // A second tap while it closes answers nothing more.
        click(privacy().node(), yes ? "ButtonNo" : "ButtonYes");
        EXPECT_EQ((std::vector<bool>{yes}), logged);
        EXPECT_EQ((std::vector<std::string>{yes ? "yes" : "no"}), ran);
        seconds(0.4f);
        EXPECT_FALSE(ui->IsShown("PrivacyPanel"));
        EXPECT_FALSE(frozen());
        EXPECT_FALSE(play->isPaused());
    }
}

// Two pop-ups hold the game here: the pause screen, then privacy over it. Answering privacy may
// give back only its own hold, so the time scale has to stay 0 afterwards.
TEST_F(Prompts, ClosingPrivacyLeavesTheGameFrozenUnderAnotherPopup) {
    startLevel("1122;2211;----;----", 6);
    gameplay().PressPause();
    seconds(0.4f);
    ui->ActivePrivacyPanel({}, {});
    seconds(0.4f);
    ASSERT_TRUE(click(privacy().node(), "ButtonYes"));
    seconds(0.4f);
    EXPECT_FALSE(ui->IsShown("PrivacyPanel"));
    EXPECT_TRUE(ui->IsShown("SettingsPanel"));
    EXPECT_TRUE(frozen());  // the pause screen still holds it
    EXPECT_TRUE(play->isPaused());
}

TEST_F(Prompts, ThePolicyButtonOpensTheSettingsPageOrTheStudiosOwn) {
    // The unset case must come first: the store keeps the key between rounds, so after the second
    // round there is always some stored text.
    const struct {
        const char* stored;  // nullptr: not set
        std::string opened;
    } cases[] = {
        {nullptr, std::string(kDefaultPrivacyPage)},
        {"https://example.org/policy", "https://example.org/policy"},
        {"--help", std::string(kDefaultPrivacyPage)},  // not a link: never handed on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opened);
        if (c.stored) store.setText(kPrivacyPageKey, c.stored);
        ui->ActivePrivacyPanel({}, {});
        seconds(0.4f);
        // The opener's list grows over the rounds, so each tap is measured against the count just
        // before it.
        const std::size_t before = links.opened().size();
        ASSERT_TRUE(click(privacy().node(), "ButtonPrivacy"));
        ASSERT_EQ(before + 1, links.opened().size());
        EXPECT_EQ(c.opened, links.opened().back());
        EXPECT_TRUE(ui->IsShown("PrivacyPanel"));  // still waiting for an answer
        EXPECT_TRUE(logged.empty());
        ASSERT_TRUE(click(privacy().node(), "ButtonNo"));
        seconds(0.4f);
        // Leaving through ButtonNo logged a false, which would break the next round's check that
        // opening the policy logs no answer.
        logged.clear();
    }
}

TEST_F(Prompts, RateOpensTheStorePageThenCloses) {
    store.setText(platform::kPackageIdKey, "com.example.tubes");
    int marked = 0;
    economy::ProgressionHooks hooks;
    // This local hooks object hides the fixture's consent hooks of the same name; it gets the same
    // recording opener, so the store page lands in links.
    hooks.links = &links;
    hooks.markPauseByStoreLink = [&] { ++marked; };
    data->SetProgressionHooks(std::move(hooks));
    ui->SetActiveRatePanel();
    seconds(0.4f);
    ASSERT_TRUE(click(ui->RatePanelUI()->node(), "ButtonRate"));
    EXPECT_EQ((std::vector<std::string>{
                  "https://play.google.com/store/apps/details?id=com.example.tubes"}),
              links.opened());
    EXPECT_EQ(1, marked);  // no app-open ad greets the player coming back
    seconds(0.4f);
    EXPECT_FALSE(ui->IsShown("RatePanel"));
    // Later and the close button only close.
    for (const char* button : {"ButtonLater", "ButtonX"}) {
        ui->SetActiveRatePanel();
        seconds(0.4f);
        ASSERT_TRUE(click(ui->RatePanelUI()->node(), button));
        seconds(0.4f);
        EXPECT_FALSE(ui->IsShown("RatePanel")) << button;
    }
    // Still the single link from ButtonRate, so neither of the other two buttons opened the store.
    EXPECT_EQ(1u, links.opened().size());
}

TEST_F(Prompts, TheSettingsScreenOpensPrivacyAndRatingAbove) {
    ui->ActiveSettingPanel(true);
    seconds(0.4f);
    ASSERT_TRUE(click(ui->SettingsPanelUI()->node(), "ButtonRate"));
    seconds(0.4f);
    EXPECT_TRUE(ui->IsShown("RatePanel"));
    ASSERT_TRUE(click(ui->RatePanelUI()->node(), "ButtonX"));
    seconds(0.4f);
    std::vector<bool> chosen;
    // SetUp handed over the address of hooks, so a hook assigned here, before the tap, is in place
    // when the answer comes. One tap on No must reach both this hook and the log, each with a
    // single false.
    hooks.SetConsent = [&](bool yes) { chosen.push_back(yes); };
    ASSERT_TRUE(click(ui->SettingsPanelUI()->node(), "ButtonPrivacy"));
    seconds(0.4f);
    ASSERT_TRUE(ui->IsShown("PrivacyPanel"));
    ASSERT_TRUE(click(privacy().node(), "ButtonNo"));
    EXPECT_EQ((std::vector<bool>{false}), chosen);
    EXPECT_EQ((std::vector<bool>{false}), logged);
    seconds(0.4f);
    EXPECT_TRUE(ui->IsShown("SettingsPanel"));
}

}  // namespace
}  // namespace tt::ui::test
