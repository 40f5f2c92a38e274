// The victory screen's bars and the reward screens they open: the chest bar and its chest, the
// card bar and its card, the skin and theme bars and their unlock views, with the shipped
// tables, the real catalogue and the counters in the store.
#include <cstdlib>

#include "UiFixture.h"
#include "device/audio/AudioManager.h"
#include "platform/engine/audio/AudioSystem.h"
#include "economy/Skin_Theme_Data.h"
#include "platform/foundation/net/Reachability.h"
#include "ui/CardRewardPamel.h"
#include "ui/ChestRewardPanel.h"
#include "ui/ShowClaimCoinPanel.h"
#include "ui/VictoryPanel.h"

namespace tt::ui::test {
namespace {

using namespace platform;

class VictoryRewardsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        resources = std::make_unique<Resources>(std::filesystem::path(TT_SOURCE_DIR) / "resources");
        catalogue = std::make_unique<economy::Skin_Theme_Data>(store, *data, *resources);
        ui->services().Provide<economy::Skin_Theme_Data>(catalogue.get());
        economy::ProgressionHooks hooks;
        hooks.resources = resources.get();
        ui->services().network = &network;
        setOnline(true);
        hooks.networkReachable = [this] { return network.IsReachable(); };
        hooks.openRatePanel = [this] { ++ratePrompts; };
        data->SetProgressionHooks(std::move(hooks));
        if (ShowClaimCoinPanel* overlay = ui->ShowClaimCoinPanelUI()) {
            wallet->setClaimEffects(overlay);
            data->setClaimEffects(overlay);
        }
        // The shipped clips on the silent backend, which records what would be heard.
        audio = std::make_unique<device::AudioManager>(store, *output, *resources);
        ui->services().audio = audio.get();
    }

    void TearDown() override {
        unsetenv(std::string(Reachability::kOverrideVariable).c_str());
        UiFixture::TearDown();
        audio.reset();
    }
    // How often a sound file of that name was started.
    int heard(std::string_view file) const {
        int n = 0;
        for (const auto& record : output->played())
            if (std::filesystem::path(record.name).filename() == file) ++n;
        return n;
    }
    // The device's connection, as both the screen and the progression rules see it.
    static void setOnline(bool on) {
        setenv(std::string(Reachability::kOverrideVariable).c_str(),
               on ? "ReachableViaLocalAreaNetwork" : "NotReachable", 1);
    }

    // A first win of `won`: LevelUnlock has moved on, as the campaign does first.
    void firstWin(int won) {
        startLevel("12;21;;", won);
        levelUnlock = won + 1;
        store.setInt("LEVEL_UNLOCK", won + 1);
        data->isPlayLastLevelUnlock = true;
        ui->ActiveVictoryPanel({});
        seconds(4.0f);
        frames(2);
        ASSERT_TRUE(ui->IsShown("VictoryPanel"));
    }
    VictoryPanel& victory() { return *ui->VictoryPanelUI(); }
    std::string barText(const WeakRef<ProgressionWinPanel>& bar) { return textOf(bar->textProcess); }
    bool chestShown() {
        Node* n = victory().node().find("ChestRewardPanel");
        return n && n->activeSelf();
    }
    bool cardShown() {
        Node* n = victory().node().find("CardRewardPamel");
        return n && n->activeSelf();
    }

    std::unique_ptr<Resources> resources;
    std::unique_ptr<economy::Skin_Theme_Data> catalogue;
    std::unique_ptr<AudioSystem> output = AudioSystem::silent();
    std::unique_ptr<device::AudioManager> audio;
    Reachability network;
    int ratePrompts = 0;
};

TEST_F(VictoryRewardsTest, TheFirstWinOfLevelThreeFillsTheChestBarFromZeroToOne) {
    firstWin(3);
    seconds(0.75f);
    ASSERT_TRUE(victory().progressionChest->node().activeSelf());
    EXPECT_EQ(barText(victory().progressionChest), "0/8");
    seconds(1.2f);
    EXPECT_EQ(barText(victory().progressionChest), "1/8");
    EXPECT_EQ(store.getInt("numberProcessChestWin", -1), 1);
    seconds(3.0f);
    EXPECT_TRUE(victory().nextShown());
    EXPECT_FALSE(chestShown());
}

// The eighth counted win: the chest opens 3.5 s after the chest step with the first row of
// the chest table (Coin 100, Hint 1), which reaches the wallet and the inventory once, at the
// claim; only then do the counter, the target and the count of chests move.
TEST_F(VictoryRewardsTest, TheEighthCountedWinOpensTheChestAndCommitsItAtTheClaim) {
    store.setInt("numberProcessChestWin", 7);
    const int hints = data->numberHint();
    firstWin(3);  // LevelUnlock 4: the plain claim only
    seconds(0.7f + 3.4f);
    EXPECT_FALSE(chestShown());
    seconds(0.2f);
    ASSERT_TRUE(chestShown());
    EXPECT_EQ(store.getInt("numberProcessChestWin", -1), 7) << "nothing committed before the claim";
    ChestRewardPanel& chest = *victory().ChestPanel();
    EXPECT_EQ(chest.dataRewardChest.dataResources.size(), 2u);
    EXPECT_EQ(heard("chest_open.wav"), 0);
    seconds(3.5f);
    EXPECT_EQ(heard("chest_open.wav"), 1) << "the lid opens with its sound, once";
    ASSERT_TRUE(chest.buttonClaim->activeSelf());
    EXPECT_FALSE(chest.buttonX2->activeSelf());
    ASSERT_TRUE(click(chest.node(), "ButtonClaim"));
    chest.ClaimChest(1);
    EXPECT_EQ(wallet->GetCurrentCoin(), 100);
    EXPECT_EQ(data->numberHint(), hints + 1);
    EXPECT_EQ(store.getInt("numberProcessChestWin", -1), 0);
    EXPECT_EQ(data->GetCurrentMaxProgressionChest(), 10) << "the next chest needs 10 wins";
    EXPECT_EQ(data->countOpenRewardChest(), 1);
    seconds(3.0f);
    EXPECT_TRUE(victory().nextShown());
    EXPECT_EQ(wallet->GetCurrentCoin(), 100);
}

// Leaving (or a kill) while the chest waits keeps it: the next counted win opens it again.
TEST_F(VictoryRewardsTest, AChestNotClaimedOpensAgainAtTheNextCountedWin) {
    store.setInt("numberProcessChestWin", 7);
    firstWin(3);
    seconds(2.0f);
    EXPECT_FALSE(victory().buttonBackToHome->activeSelf()) << "no Back while the chest waits";
    ui->DeActiveVictoryPanel();
    seconds(4.0f);
    EXPECT_FALSE(chestShown());
    EXPECT_EQ(store.getInt("numberProcessChestWin", -1), 7);
    EXPECT_EQ(wallet->GetCurrentCoin(), 0);
    firstWin(4);
    seconds(4.3f);
    EXPECT_TRUE(chestShown());
}

TEST_F(VictoryRewardsTest, TheChestOffersTheDoubleFromLevelSixAndLaysItsItemsOut) {
    struct Case {
        const char* name;
        int levelUnlock;
        bool doubled;
        std::vector<economy::DataResource> items;
        float spacing;
    } cases[] = {
        {"LevelUnlock 6: the double, then the late claim", 6, true,
         {{economy::TypeResource::Coin, 100}, {economy::TypeResource::Hint, 2}}, 30.0f},
        {"LevelUnlock 5: the plain claim", 5, false,
         {{economy::TypeResource::Coin, 10}, {economy::TypeResource::Undo, 1},
          {economy::TypeResource::Drain, 1}},
         20.0f},
    };
    ChestRewardPanel* chest = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.setInt("LEVEL_UNLOCK", c.levelUnlock);
        levelUnlock = c.levelUnlock;
        startLevel("12;21;;", 3);
        ui->GetPanel("VictoryPanel")->node().setActive(true);
        chest = victory().ChestPanel();
        const int coins = wallet->GetCurrentCoin();
        const int hints = data->numberHint();
        log.entries.clear();
        bool closed = false;
        chest->ShowReward({1, c.items}, {}, 0.25f, [&closed] { closed = true; });
        // 1 s, the flight of 0.7 s, 0.5 s, "open" and 0.4 s: the items come out at 2.6 s.
        seconds(3.2f);
        // Laid out around the anchor, (i - (n - 1) / 2) x spacing, 30 above it.
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            const Vec3 p = chest->chestItems[i]->node().localPosition();
            const float expected =
                (static_cast<float>(i) - static_cast<float>(c.items.size() - 1) / 2.0f) * c.spacing;
            EXPECT_NEAR(p.x, expected, 0.01f);
            EXPECT_NEAR(p.y, 30.0f, 0.01f);
        }
        EXPECT_EQ(chest->buttonX2->activeSelf(), c.doubled);
        EXPECT_EQ(chest->buttonClaim->activeSelf(), !c.doubled);
        if (!c.doubled) {
            chest->ClaimChest(1);
            EXPECT_TRUE(closed);
            EXPECT_EQ(wallet->GetCurrentCoin() - coins, 10);
            continue;
        }
        EXPECT_FALSE(chest->buttonClaimLate->activeSelf());
        seconds(1.4f);
        EXPECT_TRUE(chest->buttonClaimLate->activeSelf()) << "a second after the double";
        chest->OnClickX2();
        chest->OnClickX2();
        seconds(1.5f);  // the stand-in video
        chest->ClaimChest(1);  // too late: the video's claim was the one
        EXPECT_TRUE(closed);
        EXPECT_EQ(wallet->GetCurrentCoin() - coins, 200);
        EXPECT_EQ(data->numberHint() - hints, 4);
        for (const auto& entry : log.entries) EXPECT_EQ(entry.flowType, "Chest");
        EXPECT_EQ(log.entries.size(), 2u);
    }
}

// Card mode with targets "3,4": the first card comes on the third counted win and its prize is
// chosen with countOpenRewardCard 1; a coin card of 105 taken with the video pays 315.
TEST_F(VictoryRewardsTest, InCardModeTheThirdCountedWinTurnsTheFirstCard) {
    store.setInt("USE_CARD_LEGACY", 1);
    // Rebuilt: card mode is read when the screen is made.
    store.setInt("numberProcessChestWin", 0);
    for (int win = 1; win <= 3; ++win) {
        SCOPED_TRACE(win);
        firstWin(10 + win);
        seconds(1.3f);
        EXPECT_TRUE(victory().progresstionCard->node().activeSelf());
        seconds(2.0f);
        if (win < 3) {
            EXPECT_FALSE(cardShown());
            EXPECT_EQ(store.getInt("JIG_SAW", -1), win);
            ui->DeActiveVictoryPanel();
            frames(1);
        }
    }
    ASSERT_TRUE(cardShown());
    CardRewardPamel& card = *victory().CardPanel();
    EXPECT_EQ(data->countOpenRewardCard(), 0) << "counted at the claim";
    seconds(2.5f);
    if (card.typeResource == economy::TypeResource::Coin) {
        EXPECT_TRUE(card.idOrNumber == 100 || card.idOrNumber == 105) << card.idOrNumber;
    }
    card.ClaimCard(1);
    EXPECT_EQ(data->countOpenRewardCard(), 1);
    EXPECT_EQ(store.getInt("JIG_SAW", -1), 0);
    EXPECT_EQ(data->GetCurrentMaxProgressionCard(), 4);

    // A coin card on its own: 105 through the video with X_COIN 3.
    const int coins = wallet->GetCurrentCoin();
    log.entries.clear();
    bool closed = false;
    card.ShowCardReward(economy::TypeResource::Coin, 105, {}, 0.3f, [&closed] { closed = true; });
    seconds(2.5f);
    card.OnClickX2Coin();
    seconds(1.5f);
    EXPECT_TRUE(closed);
    EXPECT_EQ(wallet->GetCurrentCoin() - coins, 315);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].flowType, "Card");
}

// Level mode: Skin_2 unlocks at level 15 in the shipped table.
struct SkinCase {
    const char* name;
    int videoGetSkin;
    bool owned;
    const char* offered;
};

class VictorySkinUnlockTest : public VictoryRewardsTest,
                              public ::testing::WithParamInterface<SkinCase> {};

TEST_P(VictorySkinUnlockTest, TheSkinBarRisesTowardsItsLevelAndOpensTheUnlockViewThere) {
    const SkinCase& c = GetParam();
    store.setInt("VIDEO_GET_SKIN", c.videoGetSkin);
    firstWin(14);
    seconds(1.05f);
    ASSERT_TRUE(victory().progressionSkin->node().activeSelf());
    EXPECT_EQ(textOf(victory().progressionSkin->textProcess), "13/15");
    seconds(1.0f);
    EXPECT_EQ(textOf(victory().progressionSkin->textProcess), "14/15");
    EXPECT_FALSE(cardShown());
    ui->DeActiveVictoryPanel();
    frames(1);

    firstWin(15);
    seconds(3.3f);
    ASSERT_TRUE(cardShown());
    CardRewardPamel& card = *victory().CardPanel();
    EXPECT_EQ(card.typeResource, economy::TypeResource::SkinTube);
    EXPECT_EQ(card.idOrNumber, 2);
    EXPECT_EQ(catalogue->CheckOwnSkinTube(2), c.owned) << "a free skin is owned at the reveal";
    seconds(3.0f);
    EXPECT_TRUE(card.node().findInDescendants(c.offered)->activeSelf());
    seconds(4.0f);
    ASSERT_TRUE(card.buttonClaimLate->activeSelf());
    card.ClaimCard(1);
    EXPECT_EQ(catalogue->CheckOwnSkinTube(2), c.owned) << "the late claim unlocks nothing";
    EXPECT_NE(catalogue->GetCurrentSkinEquip(), 2) << "owned, not put in use";
    seconds(3.0f);
    EXPECT_TRUE(victory().nextShown());
}

INSTANTIATE_TEST_SUITE_P(Skins, VictorySkinUnlockTest,
                         ::testing::Values(SkinCase{"Free", 0, true, "ButtonEquip"},
                                           SkinCase{"BehindAVideo", 1, false, "ButtonVideoUnlock"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first win of LEVEL_UNLOCK_CHALLENGE_NORMAL (20) opens the challenge pop-up before Next;
// the rating prompt comes after the listed levels only while online.
TEST_F(VictoryRewardsTest, ThePromptsComeAfterTheirLevelsOnly) {
    struct Case {
        const char* name;
        int level;
        bool connected;
        bool challengePrompt;
        int ratings;
    } cases[] = {{"level 20 online", 20, true, true, 1},
                 {"level 21", 21, true, false, 0},
                 {"level 60 offline", 60, false, false, 0},
                 {"level 60 online", 60, true, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setOnline(c.connected);
        ratePrompts = 0;
        firstWin(c.level);
        // The chest step, then the skin and theme checks: Next's steps start at 3.7 s.
        seconds(4.0f);
        EXPECT_EQ(ui->IsShown("UnlockModeChallengePanel"), c.challengePrompt);
        seconds(1.5f);
        EXPECT_EQ(ratePrompts, c.ratings);
        ui->GetPanel("UnlockModeChallengePanel")->node().setActive(false);
        ui->DeActiveVictoryPanel();
        frames(1);
    }
}

// Card mode, an offline win above LEVEL_CHECK_INTERNET_WIN: no coins and no counting; when the
// connection comes back the win is paid and counted, once.
TEST_F(VictoryRewardsTest, AnOfflineCardModeWinIsCompletedOnceTheConnectionReturns) {
    store.setInt("USE_CARD_LEGACY", 1);
    store.setInt("LEVEL_CHECK_INTERNET_WIN", 5);
    store.setInt("COIN_VICTORY", 20);
    setOnline(false);
    firstWin(8);
    seconds(5.0f);
    EXPECT_TRUE(victory().offLine->activeSelf());
    EXPECT_EQ(wallet->GetCurrentCoin(), 0);
    EXPECT_EQ(store.getInt("numberProcessChestWin", 0), 0);
    EXPECT_EQ(store.getInt("JIG_SAW", 0), 0);
    setOnline(true);
    seconds(8.0f);
    EXPECT_FALSE(victory().offLine->activeSelf());
    EXPECT_EQ(wallet->GetCurrentCoin(), 20);
    EXPECT_EQ(store.getInt("numberProcessChestWin", 0), 1);
    EXPECT_EQ(store.getInt("JIG_SAW", 0), 1);
    seconds(8.0f);
    EXPECT_EQ(store.getInt("JIG_SAW", 0), 1) << "the re-check fired once";
    EXPECT_TRUE(victory().nextShown());
}

}  // namespace
}  // namespace tt::ui::test
