/*
 * Drives the gift box button through level starts and simulated time, checking when it is offered,
 * how long it stays and what it pays. Setup connects the shipped resources to the data manager
 * before the gift box is attached, and the tests then start a level and step past a delay of about
 * 15 s. A tap goes through the button to the video stub, and the result is read back from the
 * wallet, the power-up counts and the opened-box counter, which also decides which box comes next.
 */
#include "UiFixture.h"
#include "platform/foundation/resources/Resources.h"
#include "ui/ButtonGift.h"

namespace tt::ui::test {
namespace {

using platform::Node;

// The shipped gift boxes: 1 Coin:50, 2 Hint:1|Undo:1, 3 Coin:30|Drain:1, 4 AddTube:1.
class GiftBoxTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        economy::ProgressionHooks hooks;
        hooks.resources = &resources;
        data->SetProgressionHooks(hooks);
        AttachGiftBox(*ui);
        gift = gameplay().node().findInDescendants("GiftSlot")->getComponent<ButtonGift>();
    }
    bool giftShown() { return gift->node().activeInHierarchy(); }
    bool tapGift() {
        auto* b = gift->box->getComponent<platform::Button>();
        return b && b->click();
    }
    bool plaqueShown() { return shown(gameplay().levelPlaque); }

    platform::Resources resources{std::filesystem::path(TT_SOURCE_DIR) / "resources"};
    ButtonGift* gift = nullptr;
};

TEST_F(GiftBoxTest, OfferedEveryThirdLevelFromSixAfterItsDelay) {
    struct Case {
        int level;
        bool offered;
    };
    // Level 5 lies before the first offer and 7 between two of them. At 14.8 s no level may show a
    // gift; at 15.2 s levels 6 and 9 must.
    for (Case c : {Case{5, false}, Case{6, true}, Case{7, false}, Case{9, true}}) {
        SCOPED_TRACE(c.level);
        ui->ActiveGameplayPanel(false);
        startLevel("1122;2211;;", c.level);
        seconds(14.8f);
        EXPECT_FALSE(giftShown());
        seconds(0.4f);
        EXPECT_EQ(giftShown(), c.offered);
    }
}

TEST_F(GiftBoxTest, SlidesInAndCountsDownThenLeaves) {
    startLevel("1122;2211;;", 6);
    seconds(15.0f);
    ASSERT_TRUE(giftShown());
    EXPECT_EQ(textOf(gift->textTime), "00:30");
    EXPECT_LT(gift->box->localPosition().x, -200.0f) << "it starts off screen";
    seconds(1.1f);
    EXPECT_NEAR(gift->box->localPosition().x, 0.0f, 0.5f);
    // The gift appeared at about 15 s, so 1.1 s later one whole second has gone from 30. After 3.1
    // s it reads 27, and at 31.1 s the gift has left.
    EXPECT_EQ(textOf(gift->textTime), "00:29");
    seconds(2.0f);
    EXPECT_EQ(textOf(gift->textTime), "00:27");
    EXPECT_FALSE(gift->lastAnimation().empty());
    seconds(28.0f);
    EXPECT_FALSE(giftShown());
    EXPECT_EQ(ButtonGift::FormatTime(75), "01:15");
}

TEST_F(GiftBoxTest, AScreenHiddenBeforeTheDelayShowsNoGift) {
    startLevel("1122;2211;;", 6);
    seconds(5.0f);
    ui->ActiveGameplayPanel(false);
    seconds(1.0f);
    // Level 7 gets no offer of its own, so a gift here could come only from a level 6 timer that
    // outlived its screen.
    level = 7;
    ui->ActiveGameplayPanel(true);
    seconds(20.0f);
    EXPECT_FALSE(giftShown());
}

TEST_F(GiftBoxTest, OneWatchedVideoPaysTheBoxOnce) {
    startLevel("1122;2211;;", 6);
    seconds(15.5f);
    const int coins = wallet->GetCurrentCoin();
    ASSERT_TRUE(tapGift());
    EXPECT_TRUE(video().showing());
    // A second tap while the video is up must not queue another one, hence the count of 1.
    tapGift();
    EXPECT_EQ(video().shownCount(), 1);
    video().CloseEarly();
    frames(2);
    EXPECT_EQ(data->numberGiftBoxOpen(), 0) << "a closed video pays nothing";
    EXPECT_TRUE(giftShown());

    ASSERT_TRUE(tapGift());
    EXPECT_EQ(video().purpose(), "GiftBox");
    video().Finish();
    frames(2);
    EXPECT_EQ(data->numberGiftBoxOpen(), 1);
    EXPECT_EQ(wallet->GetCurrentCoin(), coins + 50);
    EXPECT_FALSE(giftShown());
    // Coins: the level label gives way to the coin counter for 4 s.
    EXPECT_FALSE(plaqueShown());
    seconds(4.1f);
    EXPECT_TRUE(plaqueShown());
}

TEST_F(GiftBoxTest, PowerUpsOnlyLeaveTheLevelLabel) {
    data->numberGiftBoxOpen(1);  // the second box: Hint 1, Undo 1
    const int hints = data->numberHint(), undos = data->numberUndo();
    startLevel("1122;2211;;", 9);
    seconds(15.5f);
    ASSERT_TRUE(tapGift());
    video().Finish();
    frames(2);
    EXPECT_EQ(data->numberHint(), hints + 1);
    EXPECT_EQ(data->numberUndo(), undos + 1);
    EXPECT_TRUE(plaqueShown());
    EXPECT_EQ(data->numberGiftBoxOpen(), 2);
}

}  // namespace
}  // namespace tt::ui::test
