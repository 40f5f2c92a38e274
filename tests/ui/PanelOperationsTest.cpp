// Every screen opens through its panel-manager operation and closes again, one at a time, in
// the holders' drawing order, with nothing left on screen; and every screen draws above the
// screens that open it.
#include <functional>
#include <string>
#include <string_view>

#include "UiFixture.h"
#include "localisation/LanguagePanel.h"
#include "ui/NotificationPanel.h"
#include "ui/PlaceholderPanel.h"
#include "ui/ShowClaimCoinPanel.h"
#include "ui/SpinPanel.h"
#include "ui/TransitionPanel.h"
#include "ui/WinEffectPanel.h"

namespace tt::ui::test {
namespace {

using PanelOperationsTest = UiFixture;
using Step = std::function<void(UIManager&)>;

// One row of the table below: open and close are run against the live UIManager, then closeSeconds
// is waited before the screen must be gone.
struct PanelCase {
    std::string_view name;
    Step open;
    Step close;          // empty: the placeholder's own close button
    float closeSeconds;  // real time the closing takes (pop-out, fades, a toast's stay)
};

// A screen without an operation of its own yet (its feature adds the operation).
Step showByGetter(std::string_view name) {
    // The lookup happens when the step runs, not when the table is built, so building the table
    // creates no screen. The captured view stays valid because the callers pass string literals.
    return [name](UIManager& ui) { ui.GetPanel(name)->node().setActive(true); };
}
Step hideByGetter(std::string_view name) {
    return [name](UIManager& ui) { ui.GetPanel(name)->node().setActive(false); };
}
// The pop-ups that close through their own buttons.
Step clickIn(std::string_view panel, std::string_view button) {
    // Both views are captured by value. A missing node or a node without a Button gives a null b,
    // which ends the check before click() is called.
    return [panel, button](UIManager& ui) {
        platform::Node* n = ui.GetPanel(panel)->node().findInDescendants(button);
        auto* b = n ? n->getComponent<platform::Button>() : nullptr;
        // A failed ASSERT here leaves this lambda and not the test. The loop goes on, and its
        // check after the wait then reports the screen as still open.
        ASSERT_TRUE(b && b->click()) << panel << " has no " << button;
    };
}

bool isOpen(UIManager& ui, std::string_view name) {
    if (name == "LanguagePanel") {
        // buildCount is asked first, so a mere question never goes through LanguagePanelUI for a
        // screen that has not been built. Such a screen, or a null result, reads as closed.
        auto* language = ui.buildCount(name) > 0 ? ui.LanguagePanelUI() : nullptr;
        return language && language->isOpen();
    }
    return ui.IsShown(name);
}

// Each round opens one screen, demands that it is the single one open, closes it and demands that
// none is left. Rounds share one UIManager, so a screen that fails to close also spoils the rounds
// after it.
TEST_F(PanelOperationsTest, EveryPanelOpensThroughItsOperationAndClosesInHolderOrder) {
    ui->ActiveHomePanel(false);
    // The tenth of a second on top of the animation time makes sure that the closing has ended
    // when the screens are checked.
    const float pop = Popup::TIME + 0.1f;
    // The rows must stand in the order of HolderOrder. A new screen needs its row at the matching
    // place, with a closeSeconds that covers its whole closing; 0 means that it must be gone after
    // a single frame.
    const PanelCase cases[] = {
        {"HomePanel", [](UIManager& u) { u.ActiveHomePanel(true); },
         [](UIManager& u) { u.UnActiveHomePanel(); }, 0.0f},
        {"SelectLevelPanel", [](UIManager& u) { u.ActiveSelectLevelPanel(true); },
         [](UIManager& u) { u.ActiveSelectLevelPanel(false); }, 0.0f},
        {"DailyChallengePanel", [](UIManager& u) { u.ActiveDailyChallengePanel(true); },
         [](UIManager& u) { u.ActiveDailyChallengePanel(false); }, 0.0f},
        {"DailyChallengeCollectionPanel",
         [](UIManager& u) { u.ActiveDailyChallengeCollectionPanel(true); },
         [](UIManager& u) { u.ActiveDailyChallengeCollectionPanel(false); }, 0.0f},
        {"ChallengeModePanel", [](UIManager& u) { u.ActiveChallengeModePanel(true); },
         [](UIManager& u) { u.ActiveChallengeModePanel(false); }, 0.0f},
        {"GameplayPanel", [](UIManager& u) { u.ActiveGameplayPanel(true); },
         [](UIManager& u) { u.ActiveGameplayPanel(false); }, 0.0f},
        {"WinEffectPanel", [](UIManager& u) { u.WinEffectPanelUI()->Active({}); },
         [](UIManager&) {}, 4.1f},
        {"VictoryPanel", showByGetter("VictoryPanel"),
         [](UIManager& u) { u.DeActiveVictoryPanel(); }, 0.0f},
        {"VictoryDailyChallengePanel", showByGetter("VictoryDailyChallengePanel"),
         hideByGetter("VictoryDailyChallengePanel"), 0.0f},
        {"VictoryModeChallengePanel", showByGetter("VictoryModeChallengePanel"),
         hideByGetter("VictoryModeChallengePanel"), 0.0f},
        {"SkinPanel", [](UIManager& u) { u.ActiveSkinPanel(); }, clickIn("SkinPanel", "ButtonX"),
         pop},
        {"GetItemPanel", [](UIManager& u) { u.ActiveGetItemPanel(play::TypeBuff::Hint, {}); },
         clickIn("GetItemPanel", "ButtonX"), pop},
        {"OutOfTimePanel", [](UIManager& u) { u.ActiveOutOfTimePanel(true); },
         [](UIManager& u) { u.ActiveOutOfTimePanel(false); }, 0.0f},
        {"SpinPanel", [](UIManager& u) { u.ActiveSpinPanel(); },
         [](UIManager& u) { u.SpinPanelUI()->PressBack(); }, pop},
        {"SettingsPanel", [](UIManager& u) { u.ActiveSettingPanel(true); },
         clickIn("SettingsPanel", "ButtonX"), pop},
        {"LanguagePanel", [](UIManager& u) { u.ActiveLanguagePanel(true); },
         [](UIManager& u) { u.ActiveLanguagePanel(false); }, pop},
        {"RatePanel", [](UIManager& u) { u.SetActiveRatePanel(); }, clickIn("RatePanel", "ButtonX"),
         pop},
        {"PrivacyPanel", [](UIManager& u) { u.ActivePrivacyPanel({}, {}); },
         clickIn("PrivacyPanel", "ButtonNo"), pop},
        {"UnlockModeChallengePanel", [](UIManager& u) { u.ActiveUnlockChallenge(); },
         clickIn("UnlockModeChallengePanel", "ButtonNoThank"), pop},
        {"TutorialDailyChallengePanel",
         [](UIManager& u) { u.ActiveTutorialDailyChallengePanel(true); },
         [](UIManager& u) { u.ActiveTutorialDailyChallengePanel(false); }, 0.0f},
        {"CheatGame", showByGetter("CheatGame"),
         [](UIManager& u) { u.GetPanel("CheatGame")->node().setActive(false); }, 0.0f},
        {"NotEnoughCoinPanel", [](UIManager& u) { u.ActiveNotEnoughCoinPanel(); },
         [](UIManager& u) { dynamic_cast<Popup*>(u.GetPanel("NotEnoughCoinPanel"))->ClosePopup(); },
         pop},
        {"ShowClaimCoinPanel", showByGetter("ShowClaimCoinPanel"),
         hideByGetter("ShowClaimCoinPanel"), 0.0f},
        {"NotificationPanel", [](UIManager& u) { u.ShowNoti("video_unavailable"); },
         [](UIManager&) {},
         NotificationPanel::kFadeInSeconds + NotificationPanel::kShowSeconds +
             NotificationPanel::kFadeOutSeconds + 0.1f},
        {"TransitionPanel", [](UIManager& u) { u.ActiveTransitionPanel([] {}); }, [](UIManager&) {},
         3.0f},
    };
    const auto order = UIManager::HolderOrder();
    // The loop takes its bounds from order but also indexes cases, so a different length has to
    // stop the test before a row past the end is read.
    ASSERT_EQ(std::size(cases), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const PanelCase& c = cases[i];
        SCOPED_TRACE(std::string(c.name));
        // Ties row i to holder i. A row in the wrong place fails here, before its steps are run.
        ASSERT_EQ(c.name, order[i]);
        c.open(*ui);
        frames(1);
        // Comparing two booleans covers both faults at once: the opened screen not showing, and
        // another one showing beside it. The label tells which.
        for (std::string_view other : order)
            EXPECT_EQ(isOpen(*ui, other), other == c.name) << other;
        // A lambda with an empty body still makes a non-empty Step. Screens that go away by
        // themselves, such as WinEffectPanel with its 4.1 seconds, therefore take this branch and
        // are simply waited for.
        if (c.close) {
            c.close(*ui);
        } else {
            // Not built yet: a plain placeholder with the screen's name and a close button.
            auto* placeholder = dynamic_cast<PlaceholderPanel*>(ui->GetPanel(c.name));
            // The cast gives null for a screen that has a class of its own, so a row that leaves
            // close empty for such a screen stops here.
            ASSERT_NE(placeholder, nullptr);
            EXPECT_EQ(placeholder->title, c.name);
            ASSERT_TRUE(click(placeholder->node(), "ButtonX"));
        }
        // The extra frame gives rows with 0 seconds at least one step between the close and the
        // check.
        seconds(c.closeSeconds);
        frames(1);
        for (std::string_view other : order) EXPECT_FALSE(isOpen(*ui, other)) << other;
        // Opening, closing and all the lookups in between must share one instance. A second build
        // would mean that the state of the first was lost.
        EXPECT_EQ(ui->buildCount(c.name), 1);
    }
}

// Compares holders and opens no screen, so it checks the fixed drawing order alone. A higher
// sibling index is drawn later and therefore on top. The pairs chain: LanguagePanel over
// SettingsPanel and SettingsPanel over GameplayPanel put the language screen above all three.
TEST_F(PanelOperationsTest, EveryPanelDrawsAboveThePanelsThatOpenIt) {
    // opened, opener: the opener stays on screen under it.
    const std::pair<std::string_view, std::string_view> pairs[] = {
        {"SkinPanel", "VictoryPanel"},
        {"SkinPanel", "HomePanel"},
        {"RatePanel", "VictoryPanel"},
        {"UnlockModeChallengePanel", "VictoryPanel"},
        {"ShowClaimCoinPanel", "VictoryPanel"},
        {"ShowClaimCoinPanel", "SkinPanel"},
        {"ShowClaimCoinPanel", "GetItemPanel"},
        {"ShowClaimCoinPanel", "SpinPanel"},
        {"VictoryPanel", "GameplayPanel"},
        {"WinEffectPanel", "GameplayPanel"},
        {"GetItemPanel", "GameplayPanel"},
        {"OutOfTimePanel", "GameplayPanel"},
        {"SettingsPanel", "GameplayPanel"},
        {"SettingsPanel", "HomePanel"},
        {"LanguagePanel", "SettingsPanel"},
        {"PrivacyPanel", "SettingsPanel"},
        {"SelectLevelPanel", "HomePanel"},
        {"DailyChallengePanel", "HomePanel"},
        {"ChallengeModePanel", "HomePanel"},
        {"SpinPanel", "HomePanel"},
        {"TutorialDailyChallengePanel", "DailyChallengePanel"},
        {"DailyChallengeCollectionPanel", "DailyChallengePanel"},
        {"NotEnoughCoinPanel", "GetItemPanel"},
        {"NotEnoughCoinPanel", "SkinPanel"},
        {"NotEnoughCoinPanel", "ChallengeModePanel"},
        {"NotEnoughCoinPanel", "SpinPanel"},
        {"NotificationPanel", "HomePanel"},
        {"NotificationPanel", "NotEnoughCoinPanel"},
        {"CheatGame", "GameplayPanel"},
        {"CheatGame", "HomePanel"},
        {"NotificationPanel", "CheatGame"},
    };
    // A holder must be strictly above its opener. EXPECT lets the loop continue, so one run lists
    // every wrong pair and not just the first.
    for (const auto& [opened, opener] : pairs)
        EXPECT_GT(ui->holder(opened)->siblingIndex(), ui->holder(opener)->siblingIndex())
            << opened << " over " << opener;
}

// The second notice arrives after the first has been up for about 1.5 seconds. It must replace the
// text and restart the timing without building a second panel.
TEST_F(PanelOperationsTest, ANoticeShowsItsTextBrieflyOnRealTimeAndANewOneStartsAgain) {
    app->scene().time().setTimeScale(0.0f);  // a frozen game: the toast still runs
    ui->ShowNoti("video_unavailable");
    frames(1);
    NotificationPanel& noti = *ui->NotificationPanelUI();
    EXPECT_TRUE(ui->IsShown("NotificationPanel"));
    EXPECT_EQ(textOf(noti.text), text("video_unavailable"));
    seconds(1.5f);
    ui->ShowNoti("unlock_level_x", "12");
    frames(1);
    // The notice got its argument as the string "12" and the expected text is made from the number
    // 12; both must fill the placeholder alike.
    EXPECT_EQ(textOf(noti.text), text("unlock_level_x", 12));
    // Stops 0.2 seconds before the second notice would start to fade. Counted from the first
    // notice, this is 1.3 seconds past that point, so a clock that was not restarted would be well
    // into its fade or done.
    seconds(NotificationPanel::kFadeInSeconds + NotificationPanel::kShowSeconds - 0.2f);
    EXPECT_TRUE(ui->IsShown("NotificationPanel"));  // the second one has its whole time
    // With the 0.2 seconds left over from above, this ends about 0.1 seconds after the fade-out.
    seconds(NotificationPanel::kFadeOutSeconds + 0.3f);
    EXPECT_FALSE(ui->IsShown("NotificationPanel"));
    EXPECT_EQ(ui->buildCount("NotificationPanel"), 1);
}

}  // namespace
}  // namespace tt::ui::test
