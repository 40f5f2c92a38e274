/*
 * Checks how the UI manager builds, orders, shows and switches screens. A panel is created on
 * first use under a holder that already exists, callbacks registered for it run at that build and
 * at later ones, and a fade hides the change from home to gameplay. The fixture has already called
 * Start with level 7 unlocked, so a test begins on the home screen. Levels started through the
 * screen services are collected in played.
 */
#include "UiFixture.h"
#include "ui/HomePanel.h"
#include "ui/TransitionPanel.h"
#include "ui/UIPanel.h"

namespace tt::ui::test {
namespace {

using UIManagerTest = UiFixture;

TEST_F(UIManagerTest, APanelIsBuiltOnceOnFirstUseUnderItsHolder) {
    EXPECT_EQ(ui->buildCount("GetItemPanel"), 0);
    ui->ActiveGetItemPanel(play::TypeBuff::Hint, {});
    // The second call must reuse the panel and replace its contents, so the build count stays 1
    // while the buff becomes Undo.
    ui->ActiveGetItemPanel(play::TypeBuff::Undo, {});
    EXPECT_EQ(ui->buildCount("GetItemPanel"), 1);
    EXPECT_EQ(getItem().typeCurrentBuff, play::TypeBuff::Undo);
    EXPECT_EQ(getItem().node().parent(), ui->holder("GetItemPanel"));
    EXPECT_EQ(getItem().node().name(), "GetItemPanel");
    // Hiding one never built builds nothing.
    ui->ActiveOutOfTimePanel(false);
    EXPECT_EQ(ui->buildCount("OutOfTimePanel"), 0);
}

// What another feature adds to a screen is added when the screen is built, never before, and
// again if the screen is ever built anew.
TEST_F(UIManagerTest, DecorationsWaitForTheBuildAndFollowEveryRebuild) {
    // One counter belongs to a callback registered before the build, the other to one registered
    // after it; both must take part in a rebuild.
    int early = 0;
    int late = 0;
    ui->WhenBuilt("GetItemPanel", [&](platform::Component& panel) {
        ++early;
        panel.node().scene()->createNode("Extra", &panel.node());
    });
    EXPECT_EQ(ui->buildCount("GetItemPanel"), 0);
    EXPECT_EQ(early, 0);

    ui->ActiveGetItemPanel(play::TypeBuff::Hint, {});
    EXPECT_EQ(early, 1);
    EXPECT_NE(getItem().node().find("Extra"), nullptr);
    // Added after the build: runs at once, on the screen as it is.
    ui->WhenBuilt("GetItemPanel", [&](platform::Component&) { ++late; });
    EXPECT_EQ(late, 1);
    // Fetching a panel that exists runs no callback, so the sum stays at 1 + 1.
    ui->GetItemPanelUI();
    EXPECT_EQ(early + late, 2);

    getItem().node().destroy();
    // Destroyed nodes leave the scene at the flush. Once that has happened, the next request finds
    // no panel and builds a second one.
    app->scene().flushDestroyed();
    ASSERT_NE(ui->GetItemPanelUI(), nullptr);
    EXPECT_EQ(ui->buildCount("GetItemPanel"), 2);
    EXPECT_EQ(early, 2);
    EXPECT_EQ(late, 2);
    EXPECT_NE(getItem().node().find("Extra"), nullptr);
}

TEST_F(UIManagerTest, HoldersFollowTheDrawingOrder) {
    const auto order = UIManager::HolderOrder();
    // Must hold before the loop, which uses the same index for the children and the names.
    ASSERT_EQ(ui->root().childCount(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(ui->root().child(i)->name(), order[i]);
    EXPECT_LT(ui->holder("GameplayPanel")->siblingIndex(),
              ui->holder("GetItemPanel")->siblingIndex());
    EXPECT_LT(ui->holder("GetItemPanel")->siblingIndex(),
              ui->holder("NotEnoughCoinPanel")->siblingIndex());
    EXPECT_EQ(order.back(), "TransitionPanel");
}

TEST_F(UIManagerTest, ATransitionWithoutACallbackRepeatsThePreviousOne) {
    int calls = 0;
    ui->ActiveTransitionPanel([&] { ++calls; });
    TransitionPanel& fade = *ui->TransitionPanelUI();
    // Stops 0.05 seconds short of full black, and the next step ends 0.05 seconds past it, which
    // pins the callback to the moment the screen is covered.
    seconds(fade.timeTransiton - 0.05f);
    EXPECT_EQ(calls, 0);
    seconds(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(fade.bgBlack->colour().a, 1.0f, 1e-4f);
    // Covers the hold, a fade out that takes half the fade-in time, and a small margin.
    seconds(TransitionPanel::kHoldSeconds + fade.timeTransiton / 2.0f + 0.1f);
    EXPECT_FALSE(fade.node().activeSelf());
    ui->ActiveTransitionPanel({});
    seconds(fade.timeTransiton + 0.1f);
    EXPECT_EQ(calls, 2);
}

TEST_F(UIManagerTest, TheHomeScreensPlayButtonStartsTheUnlockedLevelBehindTheFade) {
    ASSERT_TRUE(ui->IsShown("HomePanel"));
    EXPECT_EQ(textOf(ui->HomePanelUI()->textLevel), "7");
    // The level text has to be ready before the tap, because the level is set up later, behind the
    // fade.
    rules.text = "1122;2211;----;----";
    ASSERT_TRUE(click(ui->HomePanelUI()->node(), "ButtonPlay"));
    // The tap alone starts nothing; the level begins once the fade has covered the screen.
    EXPECT_TRUE(played.empty());
    seconds(1.0f);
    EXPECT_EQ(played, std::vector<int>{7});
    EXPECT_FALSE(ui->IsShown("HomePanel"));
    EXPECT_TRUE(ui->IsShown("GameplayPanel"));
}

TEST_F(UIManagerTest, TheTabsTakeTheActiveLookAndOpenTheirScreens) {
    UIPanel& pager = *ui->HomePanelUI()->pager;
    EXPECT_EQ(pager.currentPanelActive, TypePanel::homePanel);
    pager.SetActivePanel(TypePanel::dailyPanel);
    EXPECT_EQ(pager.currentPanelActive, TypePanel::dailyPanel);
    EXPECT_TRUE(pager.tabs[1]->bgActive->activeSelf());
    EXPECT_FALSE(pager.tabs[0]->bgActive->activeSelf());
    EXPECT_TRUE(pager.tabs[0]->iconUnActive->activeSelf());
    EXPECT_TRUE(ui->IsShown("DailyChallengePanel"));
    // No page says "coming soon": every tab leads to a screen.
    for (const char* key : {"coming_soon"}) {
        std::vector<LocalizedLabel*> labels;
        for (auto* label : ui->HomePanelUI()->node().getComponentsInChildren<LocalizedLabel>(true))
            labels.push_back(label);
        // Without this check the loop below would pass on a home screen that had no labels at all.
        EXPECT_FALSE(labels.empty());
        for (auto* label : labels)
            EXPECT_NE(label->node().getComponent<platform::Text>()->text(), text(key));
    }
}

// One start-up case: the unlocked level, whether the home screen is expected, and the levels that
// should have been started.
struct StartCase {
    int levelUnlock;
    bool home;
    std::vector<int> played;
};

TEST_F(UIManagerTest, StartUpGoesStraightIntoLevelOneForANewPlayerOnly) {
    const StartCase cases[] = {{1, false, {1}}, {2, true, {}}, {40, true, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levelUnlock);
        // The cases share one fixture, so both screens are hidden and the list is cleared before
        // Start runs again.
        ui->ActiveHomePanel(false);
        ui->ActiveGameplayPanel(false);
        played.clear();
        levelUnlock = c.levelUnlock;
        // A non-zero marker: going straight into level one resets it to 0, while a start on the
        // home screen leaves the 4 alone.
        data->numberRestartCache = 4;
        rules.text = "1122;2211;----;----";
        ui->Start();
        EXPECT_EQ(ui->IsShown("HomePanel"), c.home);
        EXPECT_EQ(ui->IsShown("GameplayPanel"), !c.home);
        EXPECT_EQ(played, c.played);
        EXPECT_EQ(data->numberRestartCache, c.home ? 4 : 0);
    }
}

}  // namespace
}  // namespace tt::ui::test
