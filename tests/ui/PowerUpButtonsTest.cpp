/*
 * Follows a power-up from its button on the gameplay screen to the count that it spends. With
 * stock left a press acts on the board; at zero it opens the get-more panel, where a finished
 * video or enough coins raise the count. The tests check a change where it ends up: in data, in
 * the store, in the resource log and in the number on the button. Counts and mode are set before
 * startLevel, and time is run on before animated results are read.
 */
#include "UiFixture.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/NotEnoughCoinPanel.h"

namespace tt::ui::test {
namespace {

using play::TypeBuff;
using PowerUpButtons = UiFixture;

// Four tubes of four cells, separated by semicolons, with a dash for an empty cell. The two empty
// tubes leave room for a pour such as 0 to 2.
constexpr const char* kTwoPours = "1122;2211;----;----";

TEST_F(PowerUpButtons, ShowTheStoredCountsWithAPlusAtZero) {
    // Drain is set to zero to get the plus sign; the other three keep their starting counts of 5,
    // 4 and 2.
    data->numberDrain(0);
    startLevel(kTwoPours, 6);
    auto& g = gameplay();
    EXPECT_EQ(textOf(g.undoPowerUp->textNumber), "5");
    EXPECT_EQ(textOf(g.hintPowerUp->textNumber), "4");
    EXPECT_EQ(textOf(g.addTubePowerUp->textNumber), "2");
    EXPECT_TRUE(shown(g.undoPowerUp->badge));
    EXPECT_FALSE(shown(g.undoPowerUp->iconAddNumber));
    EXPECT_FALSE(shown(g.drainPowerUp->badge));
    EXPECT_TRUE(shown(g.drainPowerUp->iconAddNumber));
    // A grant from elsewhere (a chest) refreshes the buttons through powerUpsChanged.
    data->AddBuff(economy::TypeBuff::Drain, 3, economy::EarnSourceFrom::Chest);
    // Nothing asks the buttons to update between the grant and this check, so the change signal
    // has to do it.
    EXPECT_EQ(textOf(g.drainPowerUp->textNumber), "3");
    EXPECT_TRUE(shown(g.drainPowerUp->badge));
}

// The badge holds three digits: from 1000 on it reads "999+", drawn inside the badge.
TEST_F(PowerUpButtons, LargeCountsReadNineNineNinePlusInsideTheBadge) {
    struct Case {
        int count;
        const char* shown;
    };
    // 999 and 1000 sit on either side of the limit, and the last value is the largest a 32-bit int
    // can hold, so adding to it or formatting it at full length would show up here.
    for (Case c :
         {Case{999, "999"}, Case{1000, "999+"}, Case{123456, "999+"}, Case{2147483647, "999+"}}) {
        SCOPED_TRACE(c.count);
        data->numberHint(c.count);
        startLevel(kTwoPours, 6);
        gameplay().UpdateResource();
        PowerUpButton& hint = *gameplay().hintPowerUp;
        EXPECT_EQ(textOf(hint.textNumber), c.shown);
        // The label needs frames to draw the new text before its rendered size can be measured.
        frames(2);
        const platform::Vec2 drawn = hint.textNumber->renderedSize();
        const platform::Vec2 badge =
            hint.badge.get()->getComponent<platform::RectTransform>()->rect().size();
        // An empty label would pass both size limits, so it is ruled out first.
        EXPECT_GT(drawn.x, 0.0f);
        EXPECT_LE(drawn.x, badge.x) << "the number stays inside its badge";
        EXPECT_LE(drawn.y, badge.y);
    }
}

TEST_F(PowerUpButtons, UndoIsSpentOnlyWhenItTakesAPourBack) {
    startLevel(kTwoPours, 6);
    auto& g = gameplay();
    g.PressPowerUp(TypeBuff::Undo);  // nothing to take back
    EXPECT_EQ(data->numberUndo(), 5);
    EXPECT_EQ(textOf(g.textNoti), text("no_step_back"));
    // A refused press must not even write the unchanged count to the store.
    EXPECT_FALSE(store.has("numberUndo"));

    pour(0, 2);
    g.PressPowerUp(TypeBuff::Undo);  // the pour is still running: ignored
    EXPECT_EQ(data->numberUndo(), 5);
    // Lets the pour finish; until then Undo does nothing, as the press above showed.
    settle();
    ASSERT_TRUE(g.undoPowerUp->button->click());
    EXPECT_EQ(data->numberUndo(), 4);
    EXPECT_EQ(data->countUseUndo(), 1);
    EXPECT_EQ(store.getInt("numberUndo", -1), 4);
    EXPECT_EQ(textOf(g.undoPowerUp->textNumber), "4");
    ASSERT_FALSE(log.entries.empty());
    // The numbers are the change, the count before and the count after: -1 takes 5 to 4.
    EXPECT_EQ(log.entries.back(), (economy::ResourceLogEntry{"InGameplay", "Undo", -1, 5, 4}));
}

TEST_F(PowerUpButtons, DrainPressedTwiceWithoutPouringKeepsIt) {
    startLevel("1222;1---", 6);
    auto& g = gameplay();
    g.PressPowerUp(TypeBuff::Drain);
    g.PressPowerUp(TypeBuff::Drain);
    EXPECT_EQ(data->numberDrain(), 2);
    // The two presses above cost nothing because no pour followed. This one is followed by a pour,
    // and that takes the count from 2 to 1.
    g.PressPowerUp(TypeBuff::Drain);
    pour(0, 1);
    EXPECT_EQ(data->numberDrain(), 1);
    EXPECT_EQ(textOf(g.drainPowerUp->textNumber), "1");
}

TEST_F(PowerUpButtons, AtZeroTheGetMorePanelOffersAVideoThatPaysTheOffer) {
    data->numberUndo(0);
    startLevel(kTwoPours, 6);
    gameplay().PressPowerUp(TypeBuff::Undo);
    ASSERT_TRUE(ui->IsShown("GetItemPanel"));
    EXPECT_EQ(getItem().typeCurrentBuff, TypeBuff::Undo);
    EXPECT_EQ(textOf(getItem().textNameBoard), text("more_undo"));
    EXPECT_EQ(textOf(getItem().textNumberItem), "x8");
    EXPECT_EQ(textOf(getItem().textCoinToBuy), "200");
    EXPECT_EQ(data->numberUndo(), 0);  // opening the panel spends nothing
    seconds(0.4f);

    ASSERT_TRUE(click(ui->root(), "ButtonAds"));
    ASSERT_TRUE(video().showing());
    EXPECT_EQ(video().purpose(), "Undo");
    // The offer is paid when the countdown ends, without a further press: 0 plus the offered 8
    // gives 8.
    seconds(1.2f);  // the stand-in's countdown (1 s here) runs out
    EXPECT_FALSE(video().showing());
    EXPECT_EQ(data->numberUndo(), 8);
    EXPECT_EQ(textOf(gameplay().undoPowerUp->textNumber), "8");
    EXPECT_EQ(log.entries.back(), (economy::ResourceLogEntry{"VideoAds", "Undo", 8, 0, 8}));
    seconds(0.5f);
    EXPECT_FALSE(ui->IsShown("GetItemPanel"));
}

TEST_F(PowerUpButtons, AVideoClosedEarlyPaysNothing) {
    data->numberHint(0);
    startLevel(kTwoPours, 6);
    gameplay().PressPowerUp(TypeBuff::Hint);
    seconds(0.4f);
    getItem().PressAds();
    // Half of the 1 second countdown, so the video is closed before it has earned anything.
    seconds(0.5f);
    ASSERT_TRUE(click(video().node(), "ButtonClose"));
    // Runs to 1.5 seconds in all, past the end of the countdown, so a payment that was merely
    // delayed would be noticed.
    seconds(1.0f);
    EXPECT_EQ(data->numberHint(), 0);
    EXPECT_EQ(video().paidCount(), 0);
    EXPECT_TRUE(ui->IsShown("GetItemPanel"));
}

TEST_F(PowerUpButtons, CoinsBuyTheOfferOnlyWhenTheBalanceSuffices) {
    data->numberAddTube(0);
    // 50 short of the price of 200, so the purchase is refused and both the coins and the count
    // stay as they are.
    wallet->COIN_IN_GAME(150);
    startLevel(kTwoPours, 6);
    gameplay().PressPowerUp(TypeBuff::AddTube);
    seconds(0.4f);
    getItem().PressBuyByCoin();
    EXPECT_EQ(wallet->GetCurrentCoin(), 150);
    EXPECT_EQ(data->numberAddTube(), 0);
    EXPECT_TRUE(ui->IsShown("NotEnoughCoinPanel"));
    EXPECT_TRUE(ui->IsShown("GetItemPanel"));
    seconds(0.4f);
    // The next touch anywhere (here, far from the notice) closes it; the offer stays.
    app->scene().input().touchDown(0, {40.0f, 40.0f});
    // The frame between down and up lets the scene handle the touch as a press of its own.
    frames(1);
    app->scene().input().touchUp(0, {40.0f, 40.0f});
    seconds(0.4f);
    EXPECT_FALSE(ui->IsShown("NotEnoughCoinPanel"));

    wallet->COIN_IN_GAME(250);
    getItem().PressBuyByCoin();
    // 250 less the price of 200. The coins buy a single tube here.
    EXPECT_EQ(wallet->GetCurrentCoin(), 50);
    EXPECT_EQ(store.getInt("COIN_IN_GAME", -1), 50);
    EXPECT_EQ(data->numberAddTube(), 1);
    // The two newest entries, in order: the coins are taken first and the tube is granted after
    // that.
    const std::vector<economy::ResourceLogEntry> tail(log.entries.end() - 2, log.entries.end());
    EXPECT_EQ(tail[0], (economy::ResourceLogEntry{"InGameplay", "coin", -200, 250, 50}));
    EXPECT_EQ(tail[1], (economy::ResourceLogEntry{"BuyCoin", "AddTube", 1, 0, 1}));
}

TEST_F(PowerUpButtons, AdsGetItemTopDecidesWhichOfferSitsAbove) {
    data->numberUndo(0);
    // Both values run on the same screen, so the setting has to be read again at each opening.
    for (int top : {1, 0}) {
        SCOPED_TRACE(top);
        store.setInt("ADS_GET_ITEM_TOP", top);
        startLevel(kTwoPours, 6);
        gameplay().PressPowerUp(TypeBuff::Undo);
        const float videoY =
            getItem().buttonAds->getComponent<platform::RectTransform>()->anchoredPosition().y;
        const float coinY = getItem()
                                .buttonBuyByCoin->getComponent<platform::RectTransform>()
                                ->anchoredPosition()
                                .y;
        // A larger y is higher up. With 1 the video button must be above the coin button, and with
        // 0 it must not be.
        EXPECT_EQ(videoY > coinY, top == 1);
        getItem().PressClose();
        seconds(0.5f);
    }
}

// Expected state of the power-up row and the level label for one mode and level.
struct Visibility {
    core::Mode mode;
    int level;
    bool powerUps;
    bool levelLabel;
};

TEST_F(PowerUpButtons, PowerUpsAndTheLevelLabelShowByModeAndLevel) {
    // Levels 4 and 5 are the two sides of the campaign limit. The other modes use levels below 5
    // to show that the limit does not apply to them, and they hide the level label.
    const Visibility cases[] = {
        {core::Mode::Campaign, 4, false, true},
        {core::Mode::Campaign, 5, true, true},
        {core::Mode::DailyChallenege, 1, true, false},
        {core::Mode::ChallenegeHard, 2, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << core::nameOf(c.mode) << " level " << c.level);
        // Closed first, so that each case opens the screen afresh; the mode must be in place
        // before startLevel reads it.
        ui->ActiveGameplayPanel(false);
        mode = c.mode;
        startLevel(kTwoPours, c.level);
        EXPECT_EQ(shown(gameplay().powerUpRow), c.powerUps);
        EXPECT_EQ(shown(gameplay().levelPlaque), c.levelLabel);
        if (c.levelLabel) {
            EXPECT_EQ(textOf(gameplay().textLevel), text("level_x", c.level));
        }
    }
}

TEST_F(PowerUpButtons, SkipShowsAfterEnoughRestartsAndSkipsAfterAVideo) {
    startLevel(kTwoPours, 6);
    EXPECT_FALSE(shown(gameplay().skipButton));
    // The count is set directly, without real restarts, so CheckShowSkip is called by hand to look
    // at it again.
    data->numberRestartCache = 3;
    gameplay().CheckShowSkip();
    ASSERT_TRUE(shown(gameplay().skipButton));
    gameplay().PressSkip();
    // The press just starts the video. The level is skipped when the video has finished, which
    // Finish() brings about without waiting for the countdown.
    EXPECT_EQ(skips, 0);
    video().Finish();
    EXPECT_EQ(skips, 1);
    EXPECT_TRUE(play->victoryStarted());
}

TEST_F(PowerUpButtons, HintAndDrainSuggestionsHighlightOneButtonAtATime) {
    startLevel(kTwoPours, 6);
    auto& g = gameplay();
    g.SuggestHintDelay(2);
    seconds(1.0f);
    EXPECT_FALSE(g.hintPowerUp->suggesting());
    // The delay is 2 seconds: nothing at 1.0, highlighted at 2.2.
    seconds(1.2f);
    EXPECT_TRUE(g.hintPowerUp->suggesting());
    g.SuggestPowerupWhenFail();  // holds a Drain
    EXPECT_FALSE(g.hintPowerUp->suggesting());
    EXPECT_TRUE(g.drainPowerUp->suggesting());
    // A held Drain is suggested first; with none left the suggestion moves to AddTube, and the
    // earlier highlight has to go out.
    data->numberDrain(0);
    g.SuggestPowerupWhenFail();
    EXPECT_TRUE(g.addTubePowerUp->suggesting());
    EXPECT_FALSE(g.drainPowerUp->suggesting());
    g.CancelSuggestPowerupCurrent();
    EXPECT_FALSE(g.addTubePowerUp->suggesting());
    // The highlight must leave the icon at its normal size and not at whatever scale it had when
    // it was cancelled.
    EXPECT_EQ(g.addTubePowerUp->iconPowerUp->localScale().x, 1.0f);
}

}  // namespace
}  // namespace tt::ui::test
