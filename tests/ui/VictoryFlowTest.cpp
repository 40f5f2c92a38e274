// The campaign win as the player sees it: the win effect, the victory screen's steps on real
// time, the coins, Next and Back; the claim overlay's effects; the title's letter animation.
#include "UiFixture.h"
#include "platform/engine/scene/Scene.h"
#include "ui/AnimationText.h"
#include "ui/HomePanel.h"
#include "ui/ProgressionWinPanel.h"
#include "ui/ShowClaimCoinPanel.h"
#include "ui/SmoothUI.h"
#include "ui/VictoryDailyChallengePanel.h"
#include "ui/VictoryModeChallengePanel.h"
#include "ui/VictoryPanel.h"
#include "ui/WinEffectPanel.h"

namespace tt::ui::test {
namespace {

using namespace platform;

class VictoryFlowTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        ui->services().clearLevel = [this] { ++clearedLevels; };
        if (ShowClaimCoinPanel* overlay = ui->ShowClaimCoinPanelUI()) {
            wallet->setClaimEffects(overlay);
            data->setClaimEffects(overlay);
        }
    }

    // A first win of `won` (or a replay): the campaign has already moved LevelUnlock on when
    // its victory entry starts.
    void win(int won, bool firstWin = true) {
        startLevel("12;21;;", won);
        levelUnlock = firstWin ? won + 1 : won + 5;
        store.setInt("LEVEL_UNLOCK", levelUnlock);
        data->isPlayLastLevelUnlock = firstWin;
        ui->ActiveVictoryPanel([this] { ++closed; });
    }
    // Runs the win effect out; the victory screen has just opened.
    void throughWinEffect() {
        seconds(4.0f);
        frames(2);
        ASSERT_TRUE(ui->IsShown("VictoryPanel"));
    }
    VictoryPanel& victory() { return *ui->VictoryPanelUI(); }
    Node& node(std::string_view name) {
        Node* n = victory().node().findInDescendants(name);
        EXPECT_NE(n, nullptr) << name;
        return *n;
    }
    float nextScale() { return node("ButtonNext").activeInHierarchy() ? node("ButtonNext").localScale().x : 0.0f; }

    int closed = 0;
    int clearedLevels = 0;
};

TEST_F(VictoryFlowTest, TheWinEffectPlaysFourSecondsThenTheVictoryScreenOpens) {
    win(2);
    frames(1);
    EXPECT_TRUE(ui->IsShown("WinEffectPanel"));
    EXPECT_FALSE(ui->IsShown("VictoryPanel"));
    EXPECT_TRUE(ui->IsShown("GameplayPanel")) << "the solved board stays under the effect";
    WinEffectPanel& effect = *ui->WinEffectPanelUI();
    seconds(1.55f);
    EXPECT_TRUE(effect.textAnimation->node().activeInHierarchy()) << "the title after 1.5 s";
    EXPECT_GT(effect.effect->getComponent<Confetti>()->alive(), 0);
    seconds(2.3f);
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(ui->IsShown("VictoryPanel"));
    seconds(0.3f);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(ui->IsShown("VictoryPanel"));
    EXPECT_FALSE(ui->IsShown("WinEffectPanel"));
    EXPECT_FALSE(ui->IsShown("GameplayPanel"));
}

// Level 2 with the built-in settings: no bars (LevelUnlock 3 is not above 3); the chest step
// runs 0.7 s after opening and goes straight to Next, which starts to grow 0.5 s later.
TEST_F(VictoryFlowTest, AFirstWinOfLevelTwoGrowsNextAfterTheChestStep) {
    win(2);
    throughWinEffect();
    EXPECT_EQ(nextScale(), 0.0f);
    EXPECT_FALSE(node("ButtonBackToHome").activeSelf()) << "Back waits for Next";
    seconds(1.1f);
    EXPECT_EQ(nextScale(), 0.0f);
    seconds(0.2f);
    EXPECT_GT(nextScale(), 0.0f);
    seconds(0.9f);
    EXPECT_NEAR(nextScale(), 1.0f, 1e-3f);
    EXPECT_TRUE(node("ButtonBackToHome").activeSelf());
    for (const char* bar : {"ProgressionChest", "ProgresstionCard", "ProgressionSkin",
                            "ProgressionTheme"})
        EXPECT_FALSE(node(bar).activeSelf()) << bar;
    EXPECT_EQ(textOf(victory().textNextLevel), text("level_x", 3));
}

// Next's label keeps its size when its button comes back to rest after frames drawn at a
// sliver of its scale (a pop-in at its start, or held there): a label drawn at a pixel or two
// measures far too wide, and measuring it then shrank it to 10 units for good.
TEST_F(VictoryFlowTest, NextsLabelKeepsItsSizeThroughAPopInHeldAtASliver) {
    win(2);
    throughWinEffect();
    seconds(2.5f);
    Node& next = node("ButtonNext");
    Text* label = next.findInDescendants("Text")->getComponent<Text>();
    ASSERT_NEAR(label->renderedFontSize(), 50.0f, 1.0f);
    for (float sliver : {0.002f, 0.01f, 0.05f}) {
        SCOPED_TRACE(sliver);
        next.setLocalScale({sliver, sliver, 1.0f});
        frames(6);
        next.setLocalScale({1.0f, 1.0f, 1.0f});
        frames(4);
        EXPECT_NEAR(label->renderedFontSize(), 50.0f, 1.0f);
    }
}

TEST_F(VictoryFlowTest, WinCoinsComeOnlyForAFirstOnlineWinAndOnlyWhenSet) {
    struct Case {
        const char* name;
        int coinVictory;
        bool firstWin;
        bool offline;
        int paid;
    } cases[] = {
        {"built-in COIN_VICTORY 0", 0, true, false, 0},
        {"first win", 25, true, false, 25},
        {"a replay earns nothing", 25, false, false, 0},
        {"offline above LEVEL_CHECK_INTERNET_WIN", 25, true, true, 0},
    };
    bool connected = true;
    economy::ProgressionHooks hooks;
    hooks.networkReachable = [&connected] { return connected; };
    data->SetProgressionHooks(std::move(hooks));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        connected = !c.offline;
        store.setInt("COIN_VICTORY", c.coinVictory);
        store.setInt("LEVEL_CHECK_INTERNET_WIN", 1);
        const int before = wallet->GetCurrentCoin();
        log.entries.clear();
        win(6, c.firstWin);
        throughWinEffect();
        seconds(2.5f);
        EXPECT_EQ(wallet->GetCurrentCoin() - before, c.paid);
        if (c.paid > 0) {
            ASSERT_EQ(log.entries.size(), 1u);
            EXPECT_EQ(log.entries[0].flowType, "Win");
        }
        EXPECT_EQ(node("OffLine").activeSelf(), c.offline && c.firstWin);
        ui->DeActiveVictoryPanel();
        frames(1);
    }
}

TEST_F(VictoryFlowTest, NextStartsTheFollowingLevelOnceThroughTheFade) {
    struct Case {
        const char* name;
        bool watchingTutorial;
        int expected;
    } cases[] = {{"next number", false, 8}, {"tutorial replay goes to LevelUnlock", true, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        played.clear();
        win(7);
        levelUnlock = 12;
        data->isWatchTutorial = c.watchingTutorial;
        throughWinEffect();
        Button* next = node("ButtonNext").getComponent<Button>();
        next->click();  // not grown yet: nothing
        frames(2);
        EXPECT_TRUE(played.empty());
        // Level 7 counts for the chest, then the skin and theme checks wait 1.5 s each: Next
        // comes 4.2 s after opening.
        seconds(4.4f);
        // Its caption names the level it plays.
        EXPECT_EQ(node("TextNextLevel").getComponent<Text>()->text(),
                  "Level " + std::to_string(c.expected));
        ASSERT_TRUE(next->click());
        next->click();
        seconds(1.5f);
        EXPECT_EQ(played, std::vector<int>{c.expected});
        EXPECT_FALSE(ui->IsShown("VictoryPanel"));
        EXPECT_TRUE(ui->IsShown("GameplayPanel"));
        data->isWatchTutorial = false;
    }
}

// The board was closed at the victory: Back goes home, never to an empty level screen.
TEST_F(VictoryFlowTest, BackGoesHomeThroughTheFadeAndLeavesTheLevel) {
    win(4);
    throughWinEffect();
    seconds(4.0f);
    EXPECT_FALSE(node("ButtonBackToHome").activeSelf());
    seconds(0.5f);
    ASSERT_TRUE(click(victory().node(), "ButtonBackToHome"));
    click(victory().node(), "ButtonBackToHome");
    click(victory().node(), "ButtonNext");  // too late: the screen is being left
    seconds(1.5f);
    EXPECT_TRUE(ui->IsShown("HomePanel"));
    EXPECT_FALSE(ui->IsShown("GameplayPanel"));
    EXPECT_FALSE(ui->IsShown("VictoryPanel"));
    EXPECT_EQ(clearedLevels, 1);
    EXPECT_TRUE(play->views().empty());
    EXPECT_TRUE(played.empty());
}

TEST_F(VictoryFlowTest, TheRandomCardCoinsStayInTheirRangeAndNeverDivideByZero) {
    struct Case {
        int min, max, step;
        std::vector<int> allowed;
    } cases[] = {
        {100, 110, 5, {100, 105}},
        {100, 110, 0, {100}},    // no step: the minimum
        {100, 110, -5, {100}},   // a negative step too
        {100, 90, 5, {100}},     // an empty range
        {100, 104, 5, {100}},    // a range shorter than a step
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 40; ++i) {
            const int got = VictoryPanel::GetRandomCoinReward(c.min, c.max, c.step);
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), got), c.allowed.end())
                << c.min << " " << c.max << " " << c.step << " gave " << got;
        }
    }
}

TEST_F(VictoryFlowTest, ABarShowsItsValueWithinZeroAndItsMaximum) {
    struct Case {
        float value;
        int max;
        float fill;
        const char* text;
    } cases[] = {{1.0f, 8, 0.125f, "1/8"}, {7.9f, 8, 7.9f / 8.0f, "7/8"},
                 {12.0f, 10, 1.0f, "10/10"}, {3.0f, 0, 0.0f, "0/0"},
                 {-1.0f, 4, 0.0f, "0/4"},    {2.0f, -3, 0.0f, "0/0"}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(BarFill(c.value, c.max), c.fill) << c.value << "/" << c.max;
        EXPECT_EQ(BarText(c.value, c.max), c.text);
    }
}

// The wallet credits at the claim; the burst only moves coins. Its display goes away 10 s
// after the last burst, not after the first of two.
TEST_F(VictoryFlowTest, CoinBurstsNeverCreditAndTheDisplayStaysUntilTheLastOneEnds) {
    ShowClaimCoinPanel& overlay = *ui->ShowClaimCoinPanelUI();
    wallet->CallCoinClaim(100, {}, economy::EarnSourceFrom::Chest);
    EXPECT_EQ(wallet->GetCurrentCoin(), 100);
    frames(1);
    EXPECT_TRUE(overlay.coinShown());
    EXPECT_EQ(overlay.alpha(), 1.0f);
    EXPECT_EQ(wallet->displayedCoin(), 0) << "the number waits for the coins";
    seconds(5.0f);
    wallet->CallCoinClaim(50, {}, economy::EarnSourceFrom::Card);
    seconds(7.5f);
    EXPECT_EQ(wallet->GetCurrentCoin(), 150);
    EXPECT_TRUE(overlay.coinShown()) << "the first burst is over, the second still runs";
    seconds(4.5f);
    EXPECT_FALSE(overlay.coinShown());
    EXPECT_EQ(wallet->GetCurrentCoin(), 150);
    EXPECT_EQ(log.entries.size(), 2u);
}

// The balance on a level and at home shows the wallet; a claim's coins still fly to the claim
// overlay's display, and the balances count up with it when they arrive.
TEST_F(VictoryFlowTest, TheBalanceOnALevelAndAtHomeFollowsTheWalletWhileCoinsFlyToTheOverlay) {
    auto balanceOf = [](Node& screen) {
        return screen.findInDescendants("Balance")->find("NumberCoin")->getComponent<Text>()->text();
    };
    startLevel("12;21;;", 3);
    EXPECT_EQ(balanceOf(gameplay().node()), "0");
    wallet->CallCoinClaim(30, {}, economy::EarnSourceFrom::Win);
    frames(1);
    ShowClaimCoinPanel& overlay = *ui->ShowClaimCoinPanelUI();
    auto* target = dynamic_cast<ButtonCoin*>(wallet->listButtonCoin().back());
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(&target->node(), overlay.buttonCoin.get()) << "the flights' target";
    seconds(4.0f);
    for (int i = 0; i < 10; ++i) wallet->Update(0.5f);
    EXPECT_EQ(balanceOf(gameplay().node()), "30");
    ui->ActiveGameplayPanel(false);
    ui->ActiveHomePanel(true);
    frames(1);
    EXPECT_EQ(balanceOf(ui->HomePanelUI()->node()), "30");
    EXPECT_EQ(wallet->listButtonCoin().back(), target) << "showing home took no flights";
}

TEST_F(VictoryFlowTest, APowerUpBadgeAddsNothingOfItsOwn) {
    const int before = data->numberHint();
    data->CallClaimBuff(economy::TypeBuff::Hint, 2, {}, economy::EarnSourceFrom::Chest);
    EXPECT_EQ(data->numberHint(), before + 2);
    frames(1);
    Node* badge = ui->ShowClaimCoinPanelUI()->node().findInDescendants("ClaimBuffEffect");
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->findInDescendants("IconHint")->activeSelf());
    EXPECT_FALSE(badge->findInDescendants("IconRedo")->activeSelf());
    seconds(2.0f);
    EXPECT_EQ(ui->ShowClaimCoinPanelUI()->node().findInDescendants("ClaimBuffEffect"), nullptr);
    EXPECT_EQ(data->numberHint(), before + 2);
}

TEST_F(VictoryFlowTest, TitleLettersGrowInFromTheLeftAndJumpToSizeAtTheEnd) {
    Node& root = ui->kit().node(ui->root(), "Title", {0.5f, 0.5f}, {600, 120});
    Text& text = ui->kit().text(root, 60.0f, Colour::white());
    text.setText("WELL DONE");
    auto& glyphs = root.addComponent<AnimationTextGlyphs>();
    glyphs.text = &text;
    glyphs.autoStart = false;
    frames(1);
    glyphs.StartAnimation();
    EXPECT_EQ(text.colour().a, 0.0f);
    frames(1);
    EXPECT_EQ(text.colour().a, 0.0f) << "invisible through its first frame";
    frames(2);
    EXPECT_EQ(text.colour().a, 1.0f);
    // A letter 400 units from the first starts 0.5 s after it and takes about 0.16 s.
    EXPECT_EQ(glyphs.LetterScale(400.0f), 0.0f);
    EXPECT_GT(glyphs.LetterScale(0.0f), 0.0f);
    glyphs.EndAnimation();
    EXPECT_FLOAT_EQ(glyphs.LetterScale(400.0f), 1.0f);
    // Straight text: the drawn letters keep their line.
    frames(1);
    ASSERT_FALSE(text.letters().empty());
    EXPECT_FLOAT_EQ(text.letters().front().corners[0].y, text.letters().back().corners[0].y);
}

// The daily victory's Claim goes back to the calendar once, however often it is tapped.
TEST_F(VictoryFlowTest, TheDailyVictoryClaimsOnceAndGoesBackToTheCalendar) {
    mode = core::Mode::DailyChallenege;
    store.setInt("COIN_VICTORY", 30);
    startLevel("12;21;;", 14);
    ui->ActiveVictoryDailyChallengePanel([this] { ++closed; });
    seconds(4.1f);
    ASSERT_TRUE(ui->IsShown("VictoryDailyChallengePanel"));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(wallet->GetCurrentCoin(), 30);
    VictoryDailyChallengePanel& daily = *ui->VictoryDailyChallengePanelUI();
    EXPECT_FALSE(daily.buttonClaim->activeSelf());
    seconds(1.4f);
    EXPECT_TRUE(daily.star->activeSelf());
    seconds(1.2f);
    ASSERT_TRUE(click(daily.node(), "ButtonClaim"));
    daily.OnClickClaim();
    frames(1);
    EXPECT_FALSE(ui->IsShown("VictoryDailyChallengePanel"));
    EXPECT_TRUE(ui->IsShown("DailyChallengePanel"));
    EXPECT_EQ(clearedLevels, 1);
    EXPECT_EQ(wallet->GetCurrentCoin(), 30);
}

// The doubled claim pays 2 x REWARD_LEVEL_CHALLENGE (200) once, whatever else is tapped.
TEST_F(VictoryFlowTest, TheChallengeVictoryPaysItsDoubledRewardOnce) {
    struct Case {
        const char* name;
        bool video;
        int paid;
    } cases[] = {{"plain claim", false, 100}, {"doubled by the video", true, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mode = core::Mode::ChallenegeNormal;
        const int before = wallet->GetCurrentCoin();
        clearedLevels = 0;
        challengeScreens = 0;
        startLevel("12;21;;", 3);
        ui->ActiveVictoryModeChallengePanel({});
        seconds(4.1f);
        VictoryModeChallengePanel& screen = *ui->VictoryModeChallengePanelUI();
        seconds(2.0f);
        EXPECT_TRUE(screen.buttonX2->activeSelf());
        EXPECT_FALSE(screen.buttonClaim->activeSelf()) << "Claim comes 3 s after the double";
        seconds(3.0f);
        ASSERT_TRUE(screen.buttonClaim->activeSelf());
        if (c.video) {
            screen.OnClickX2();
            screen.OnClickX2();
            seconds(1.5f);
        }
        screen.OnClickClaim();
        screen.OnClickClaim();
        frames(1);
        EXPECT_EQ(wallet->GetCurrentCoin() - before, c.paid);
        EXPECT_FALSE(ui->IsShown("VictoryModeChallengePanel"));
        EXPECT_EQ(challengeScreens, 1);
        EXPECT_EQ(clearedLevels, 1);
    }
}

// Past the challenge modes' level the challenge and skin buttons show with Next, popping in
// one after the other; the wooden buttons bounce to 0.95 of their size for 0.05 s when tapped.
TEST_F(VictoryFlowTest, TheSideButtonsPopInOneAfterTheOtherAndBounceWhenTapped) {
    win(25);
    throughWinEffect();
    Node& side = node("SideButtons");
    EXPECT_FALSE(side.activeSelf());
    int waited = 0;
    while (!side.activeInHierarchy() && waited++ < 60 * 20) frames(1);
    ASSERT_TRUE(side.activeInHierarchy());
    Node& challenge = node("ButtonChallenge");
    Node& skin = node("ButtonSkin");
    seconds(0.8f);
    EXPECT_NEAR(challenge.localScale().x, 1.0f, 1e-3f);
    EXPECT_EQ(skin.localScale().x, 0.0f) << "the second waits 0.1 s after the first";
    seconds(0.9f);
    EXPECT_NEAR(skin.localScale().x, 1.0f, 1e-3f);

    ASSERT_TRUE(skin.getComponent<Button>()->click());
    seconds(0.05f);
    EXPECT_NEAR(skin.localScale().x, 0.95f, 1e-3f);
    seconds(0.05f);
    EXPECT_NEAR(skin.localScale().x, 1.0f, 1e-3f);
}

// Three items one by one: 0.8 s each with 0.1 s between, so the last is full at 2.6 s; all at
// once they are full at 0.8 s. Every enable starts them from nothing again.
TEST_F(VictoryFlowTest, AStaggeredPopInOfThreeEndsAfterTwoPointSixSeconds) {
    for (bool oneByOne : {true, false}) {
        SCOPED_TRACE(oneByOne);
        Node& group = app->scene().createNode("Group", &ui->root());
        group.setActive(false);
        auto& smooth = group.addComponent<SmoothUI>();
        smooth.oneByOne = oneByOne;
        std::vector<Node*> items;
        for (int i = 0; i < 3; ++i) {
            items.push_back(&app->scene().createNode("Item", &group));
            smooth.items.push_back(items.back()->handle());
        }
        for (int opening = 0; opening < 2; ++opening) {
            group.setActive(true);
            for (Node* item : items) EXPECT_EQ(item->localScale().x, 0.0f);
            seconds(oneByOne ? 2.55f : 0.75f);
            EXPECT_TRUE(app->scene().tweens().isTweening(group));
            seconds(0.05f);
            for (Node* item : items) EXPECT_NEAR(item->localScale().x, 1.0f, 1e-3f);
            group.setActive(false);
        }
        app->scene().destroy(group);
    }
}

}  // namespace
}  // namespace tt::ui::test
