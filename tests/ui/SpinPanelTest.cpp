/*
 * Plays the daily spin screen from opening to payout: the free spin, video spins, the countdown to
 * the next free one, an unusable reward table and the wheel's final angle. Tests prepare the spin
 * manager or its stored count, open the screen, press buttons and step frames until the wheel
 * stops. The manager counts the spins, the panel mirrors that in its icons and buttons, and the
 * wallet shows the payout. Animations advance with frames, while the countdown is moved by
 * stepping the wall clock.
 */
#include "DailySpinFixture.h"
#include "platform/engine/ui/Button.h"

namespace tt::ui::test {
namespace {

using namespace std::chrono;

class SpinScreen : public DailySpinFixture {
protected:
    // The 36 frames let the opening animation finish, because the tests read button scales, which
    // are exact only at rest.
    void open() {
        ui->ActiveSpinPanel();
        seconds(0.6f);
    }
    // The panel shows and hides these buttons by scale, 1 or 0. An empty handle gives -1, which
    // can match neither.
    float scaleOf(const platform::NodeHandle& n) { return n ? n->localScale().x : -1.0f; }
    bool live(const platform::NodeHandle& n) {
        auto* b = n ? n->getComponent<platform::Button>() : nullptr;
        return b && b->interactable();
    }
    // The extra 0.6 seconds after the rotation give the buttons time to scale back in.
    void spinToTheEnd() { seconds(spinPanel().wheel->timeRotate + 0.6f); }
    std::vector<int> iconsDone() {
        std::vector<int> out;
        for (auto* icon : spinPanel().countSpinIcons) out.push_back(icon->done() ? 1 : 0);
        return out;
    }
};

TEST_F(SpinScreen, AFreshPlayerGetsTheFreeSpinAndItPaysOnce) {
    EXPECT_FALSE(store.has(economy::SpinDataManager::kTimeFreeSpinKey));
    open();
    SpinPanel& panel = spinPanel();
    // Opening the screen is what writes this key; it was absent a moment before.
    EXPECT_TRUE(store.has(economy::SpinDataManager::kTimeFreeSpinKey));
    EXPECT_EQ(iconsDone(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(scaleOf(panel.buttonFreeSpin), 1.0f);
    EXPECT_FLOAT_EQ(scaleOf(panel.buttonVideoSpin), 0.0f);
    // The labels show the wheel's order: the smallest prize first, the largest fifth.
    ASSERT_EQ(panel.dataRewardSpin->rewardSpins.size(), 8u);
    EXPECT_EQ(textOf(panel.dataRewardSpin->rewardSpins[0]->text), "10");
    EXPECT_EQ(textOf(panel.dataRewardSpin->rewardSpins[4]->text), "500");

    const int before = wallet->GetCurrentCoin();
    ASSERT_TRUE(click(panel.node(), "ButtonFreeSpin"));
    // A second tap, the video button and Back do nothing while the wheel turns.
    EXPECT_FALSE(click(panel.node(), "ButtonFreeSpin"));
    // Calling the handlers directly goes past the disabled buttons, so the panel's own check
    // against a second spin is tested too.
    panel.PressFreeSpin();
    panel.PressVideoSpin();
    panel.PressBack();
    EXPECT_FALSE(live(panel.buttonBack));
    frames(30);
    EXPECT_TRUE(ui->IsShown("SpinPanel"));
    // The spin is counted while the wheel is still turning, before the prize is paid.
    EXPECT_EQ(spin->GetNumberSpinDoneInDay(), 1);
    EXPECT_EQ(iconsDone(), (std::vector<int>{1, 0, 0, 0}));
    spinToTheEnd();
    // The slot is drawn by the panel, so the expected payout is looked up in the table for that
    // slot and not fixed in the test.
    const int slot = panel.dataRewardSpin->indexGift;
    EXPECT_EQ(wallet->GetCurrentCoin() - before,
              spin->listDataRewardSpin[static_cast<std::size_t>(slot)].numberCoin);
    EXPECT_EQ(log.entries.size(), 1u);
    // The wheel stops with the drawn slot under the pointer.
    EXPECT_FLOAT_EQ(panel.wheel->angle(), 5 * 360.0f + slot * 45.0f);
    EXPECT_TRUE(live(panel.buttonBack));
    EXPECT_FLOAT_EQ(scaleOf(panel.buttonVideoSpin), 1.0f);
    EXPECT_FLOAT_EQ(scaleOf(panel.buttonFreeSpin), 0.0f);
}

TEST_F(SpinScreen, AVideoClosedEarlyCostsNoSpinAndTheButtonsComeBack) {
    // With one spin already done the free one is gone, and the screen offers the video button.
    store.setInt(economy::SpinDataManager::kSpinDoneKey, 1);
    spin->SetTimeCountdownFreeSpin();
    open();
    SpinPanel& panel = spinPanel();
    ASSERT_TRUE(click(panel.node(), "ButtonVideoSpin"));
    EXPECT_FALSE(live(panel.buttonBack));
    video().CloseEarly();
    EXPECT_EQ(spin->GetNumberSpinDoneInDay(), 1);
    EXPECT_TRUE(live(panel.buttonBack));
    EXPECT_TRUE(live(panel.buttonVideoSpin));
    ASSERT_TRUE(click(panel.node(), "ButtonVideoSpin"));
    video().Finish();
    EXPECT_EQ(spin->GetNumberSpinDoneInDay(), 2);
    EXPECT_FALSE(live(panel.buttonBack));
    spinToTheEnd();
    EXPECT_TRUE(live(panel.buttonBack));
}

TEST_F(SpinScreen, AfterTheLastSpinTheCountdownRunsAndTheFreeSpinComesBackOnTime) {
    // Three of the four spins are used up, so the video spin below is the last of the day.
    store.setInt(economy::SpinDataManager::kSpinDoneKey, 3);
    spin->SetTimeCountdownFreeSpin();  // the period began at 10:00
    platform::WallClock::Step(std::chrono::seconds{30});
    open();
    SpinPanel& panel = spinPanel();
    ASSERT_TRUE(click(panel.node(), "ButtonVideoSpin"));
    video().Finish();
    spinToTheEnd();
    seconds(1.2f);
    EXPECT_EQ(spin->GetNumberSpinDoneInDay(), 4);
    EXPECT_FLOAT_EQ(scaleOf(panel.buttonVideoSpin), 0.0f);
    EXPECT_FLOAT_EQ(scaleOf(panel.buttonFreeSpin), 0.0f);
    EXPECT_FLOAT_EQ(scaleOf(panel.countdownBox), 1.0f);
    // 24 hours less the 30 seconds leaves 23:59:30, shown without the seconds. Stepping 23 h 54
    // min further leaves about 5 min 30 s, hence 0h:5m, and the last 6 minutes pass the end of the
    // period.
    EXPECT_EQ(textOf(panel.textCountdown), "23h:59m");
    platform::WallClock::Step(hours{23} + minutes{54});
    seconds(1.1f);
    EXPECT_EQ(textOf(panel.textCountdown), "0h:5m");
    platform::WallClock::Step(minutes{6});
    seconds(1.1f);
    EXPECT_EQ(spin->GetNumberSpinDoneInDay(), 0);
    seconds(0.6f);
    EXPECT_FLOAT_EQ(scaleOf(panel.buttonFreeSpin), 1.0f);
}

TEST_F(SpinScreen, ATableTheWheelCannotUseKeepsTheSpinButtonsOff) {
    // There are eight prizes as the wheel needs, but all rates are 0, so no slot can be drawn.
    // Back must still work on such a screen.
    spin->LoadCSVDataRewardSpin("Number,Rate\n10,0\n20,0\n30,0\n40,0\n50,0\n60,0\n70,0\n80,0");
    open();
    SpinPanel& panel = spinPanel();
    EXPECT_FALSE(panel.usable());
    EXPECT_FLOAT_EQ(scaleOf(panel.buttonFreeSpin), 0.0f);
    EXPECT_FLOAT_EQ(scaleOf(panel.buttonVideoSpin), 0.0f);
    panel.PressFreeSpin();
    EXPECT_EQ(spin->GetNumberSpinDoneInDay(), 0);
    panel.PressBack();
    seconds(0.5f);
    EXPECT_FALSE(ui->IsShown("SpinPanel"));
}

TEST_F(SpinScreen, ASpinEndsOnItsSlotFromAnyStartAngle) {
    open();
    WheelOfLuck& wheel = *spinPanel().wheel;
    // The starts include a negative angle and one beyond ten full turns, because the end angle
    // must not depend on where the wheel stood.
    for (auto [start, slot] : {std::pair{0.0f, 3}, {123.4f, 0}, {359.9f, 7}, {-40.0f, 5}, {3645.0f, 1}}) {
        wheel.node().setLocalRotation(start);
        bool stopped = false;
        wheel.RotateCallBack(slot, [&] { stopped = true; });
        seconds(wheel.timeRotate + 0.1f);
        EXPECT_TRUE(stopped);
        // Five full turns plus 45 degrees a slot: slot 3 ends at 1800 + 135 = 1935.
        EXPECT_FLOAT_EQ(wheel.angle(), 5 * 360.0f + slot * 45.0f) << start;
    }
}

}  // namespace
}  // namespace tt::ui::test
