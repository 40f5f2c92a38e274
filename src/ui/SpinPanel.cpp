/*
 * Builds the lucky spin pop-up and leads it through the day: one free spin, then spins paid with a
 * video, then a countdown to the next free spin. The count and the times belong to the spin data;
 * Refresh reads them and decides what shows. Both spin buttons end in StartSpin, which counts the
 * spin, turns the wheel and comes back to Refresh when the wheel has stopped. isBusy blocks the
 * buttons from the press until then, and spinStarted tells the video's closing callback whether a
 * spin is already under way.
 */
#include "ui/SpinPanel.h"

#include <chrono>

#include "ads/AdHooks.h"
#include "ads/RewardedVideoStandIn.h"
#include "device/audio/AudioManager.h"
#include "economy/DataCoinManager.h"
#include "economy/SpinDataManager.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/tween/TweenManager.h"
#include "platform/engine/ui/Button.h"
#include "ui/DailyChallengeServices.h"
#include "ui/DailySpinArt.h"
#include "ui/PopupFrame.h"
#include "ui/ScreenServices.h"
#include "ui/UIManager.h"
#include "ui/UiKit.h"
#include "ui/UiText.h"

namespace tt::ui {

using namespace platform;

namespace {

constexpr int kWheelSize = 500;

// Looked up again on each call. The result is null when the daily services are not registered, so
// callers have to allow for that.
economy::SpinDataManager* spinData(UIManager& ui) {
    DailyChallengeServices* daily = ui.services().Find<DailyChallengeServices>();
    return daily ? daily->spin : nullptr;
}

Node& spinButton(const UiKit& kit, Node& parent, const char* name, art::ButtonTone tone, bool video,
                 const char* key, std::function<void()> onClick) {
    // Both spin buttons are built at this same place, so at most one may have a scale above 0 at a
    // time; Refresh sees to that.
    Node& b = kit.node(parent, name, {0.5f, 0.0f}, {380, 110}, {0, 96});
    kit.picture(b, std::string("ui-pill-") + name, art::pill(380, 110, tone), 380, 110, true);
    if (video) {
        Node& icon = kit.node(b, "Icon", {0.0f, 0.5f}, {70, 70}, {66, 4});
        kit.picture(icon, "ui-icon-video-70", art::icon(art::Icon::Video, 70), 70, 70);
    }
    // With the video icon the label is narrowed and moved right: it spans -85 to 165 from the
    // button's middle, while the icon ends at -190 + 66 + 35 = -89.
    Node& label = kit.node(b, "Text", {0.5f, 0.5f}, {video ? 250.0f : 350.0f, 84},
                           {video ? 40.0f : 0.0f, 6});
    Text& text = kit.text(label, 44.0f, tone == art::ButtonTone::Green ? Colour::white() : colours::kInk);
    kit.localize(text, key);
    kit.button(b, std::move(onClick));
    return b;
}

// A tween still running on the node would overwrite the scale on its next step, so it is stopped
// first.
void scaleNow(const NodeHandle& n, float to) {
    if (Node* node = n.get()) {
        node->scene()->tweens().killTweensOf(*node);
        node->setLocalScale(to);
    }
}

// Starts from whatever scale the node has now, so a half-finished shrink turns into a growth
// without a jump. Runs in real time, unaffected by the game's time scale.
void scaleTo(const NodeHandle& n, float to, float seconds, Ease ease) {
    if (Node* node = n.get()) {
        auto& tweens = node->scene()->tweens();
        tweens.killTweensOf(*node);
        tweens.scale(*node, to, seconds).ease(ease).unscaled();
    }
}

}  // namespace

void CountSpinIcon::SetStat(bool isDone) {
    if (Node* n = iconSpin.get()) n->setActive(!isDone);
    if (Node* n = iconSpinDone.get()) n->setActive(isDone);
}

// Read back from the picture's own active flag, so there is no second record to keep in step. An
// icon without that picture counts as not done.
bool CountSpinIcon::done() const {
    const Node* n = iconSpinDone.get();
    return n && n->activeSelf();
}

SpinPanel& SpinPanel::Build(UIManager& ui, Node& root) {
    const UiKit& kit = ui.kit();
    auto& panel = root.addComponent<SpinPanel>(ui);
    WeakRef<SpinPanel> self(&panel);
    PopupFrame frame = buildPopupFrame(kit, root, panel, {640, 1020}, [self] {
        if (SpinPanel* p = self.get()) p->PressBack();
    });
    kit.localize(*frame.title, "lucky_spin");
    if (Node* shadow = frame.title->node().parent()->find("TextNameBoardShadow"))
        kit.localize(*shadow->getComponent<Text>(), "lucky_spin");
    Node& content = *frame.content;
    panel.buttonBack = content.find("ButtonX")->handle();

    // The wheel turns under a fixed pointer; slot i's label sits i slots clockwise from the top.
    Node& wheelNode = kit.node(content, "WheelOfLuck", {0.5f, 0.5f}, {kWheelSize, kWheelSize}, {0, 110});
    kit.picture(wheelNode, "ui-wheel-8", art::wheel(kWheelSize, 8), kWheelSize, kWheelSize);
    auto& wheel = wheelNode.addComponent<WheelOfLuck>();
    Node& slots = kit.node(wheelNode, "Rewards", {0.5f, 0.5f}, {0, 0});
    for (int i = 0; i < wheel.numberGift; ++i) {
        // Each slot is a point at the wheel's centre with its label 150 and its coin 100 above it,
        // so turning the slot swings both round the wheel together.
        Node& slot = kit.node(slots, "Slot" + std::to_string(i), {0.5f, 0.5f}, {0, 0});
        Node& label = kit.node(slot, "RewardSpin", {0.5f, 0.5f}, {150, 60}, {0, 150});
        auto& reward = label.addComponent<RewardSpin>();
        reward.text = &kit.text(label, 38.0f, colours::kInk);
        Node& coin = kit.node(slot, "Coin", {0.5f, 0.5f}, {40, 40}, {0, 100});
        kit.picture(coin, "ui-icon-coin-40", art::icon(art::Icon::Coin, 40), 40, 40);
    }
    wheel.parrentDataReward = slots.handle();
    // Needs the slots' parent set and all the slots made, so it follows the loop.
    wheel.LayOutSlots();
    panel.wheel = &wheel;
    auto& prize = content.addComponent<DataRewardSpin>();
    prize.wheelOfLuck = &wheel;
    prize.parrentListReward = slots.handle();
    // The prize component receives the spin data and the wallet as found now, at build time,
    // unlike the panel's methods, which look the spin data up each time.
    prize.Setup(spinData(ui), ui.services().wallet);
    panel.dataRewardSpin = &prize;
    // A child of the content and not of the wheel, so it stays still while the wheel turns. Its
    // centre is at 110 + 250 - 8 = 352, just inside the wheel's top edge at 360.
    Node& pointer = kit.node(content, "Pointer", {0.5f, 0.5f}, {60, 80}, {0, 110 + kWheelSize / 2 - 8});
    kit.picture(pointer, "ui-wheel-pointer", art::wheelPointer(60, 80), 60, 80);

    Node& icons = kit.node(content, "CountSpin", {0.5f, 0.0f}, {360, 70}, {0, 250});
    panel.iconsBox = icons.handle();
    for (int i = 0; i < 4; ++i) {
        // Centres the row: the four icons stand at -126, -42, 42 and 126, with 20 between
        // neighbours.
        Node& icon = kit.node(icons, "CountSpinIcon" + std::to_string(i), {0.5f, 0.5f}, {64, 64},
                              {(static_cast<float>(i) - 1.5f) * 84.0f, 0});
        auto& count = icon.addComponent<CountSpinIcon>();
        Node& on = kit.node(icon, "IconSpin", {0.5f, 0.5f}, {64, 64});
        kit.picture(on, "ui-spin-icon-64", art::spinIcon(64, false), 64, 64);
        Node& off = kit.node(icon, "IconSpinDone", {0.5f, 0.5f}, {64, 64});
        kit.picture(off, "ui-spin-icon-done-64", art::spinIcon(64, true), 64, 64);
        count.iconSpin = on.handle();
        count.iconSpinDone = off.handle();
        count.SetStat(false);
        panel.countSpinIcons[static_cast<std::size_t>(i)] = &count;
    }
    panel.buttonFreeSpin = spinButton(kit, content, "ButtonFreeSpin", art::ButtonTone::Green, false,
                                      "free_spin", [self] {
                                          if (SpinPanel* p = self.get()) p->PressFreeSpin();
                                      })
                               .handle();
    panel.buttonVideoSpin = spinButton(kit, content, "ButtonVideoSpin", art::ButtonTone::Amber, true,
                                       "spin", [self] {
                                           if (SpinPanel* p = self.get()) p->PressVideoSpin();
                                       })
                                .handle();
    Node& box = kit.node(content, "Countdown", {0.5f, 0.0f}, {440, 150}, {0, 150});
    kit.picture(box, "ui-board-dark-440x150", art::board(440, 150, true), 440, 150);
    Node& caption = kit.node(box, "TextCaption", {0.5f, 0.5f}, {410, 50}, {0, 30});
    kit.localize(kit.text(caption, 32.0f, colours::kCream, false), "next_free_spin");
    Node& countdown = kit.node(box, "TextCountdown", {0.5f, 0.5f}, {410, 64}, {0, -26});
    panel.textCountdown = &kit.text(countdown, 50.0f, Colour::fromBytes(255, 222, 120));
    panel.countdownBox = box.handle();
    // The box stays active and is hidden by scale alone, the same means by which Refresh shows and
    // hides it.
    box.setLocalScale(0.0f);
    return panel;
}

// True only with spin data, a live wheel and a reward table that fits the wheel's number of slots.
// In Refresh it also guarantees that the spin data is not null in the branches after it.
bool SpinPanel::usable() const {
    economy::SpinDataManager* spin = spinData(ui);
    const WheelOfLuck* w = wheel.get();
    return spin && w && spin->CanSpin(w->numberGift);
}

void SpinPanel::onEnable() {
    // The panel may have been hidden in the middle of a spin or a video, so the flags and buttons
    // start afresh.
    isBusy = false;
    spinStarted = false;
    SetButtonsLive(true);
    // Comes before Refresh, so that a free spin that fell due while the screen was closed is
    // already in the count Refresh reads.
    if (economy::SpinDataManager* spin = spinData(ui)) spin->CheckCanFreeSpin();
    OpenPopup();
    if (ads::BannerAds* banner = ui.services().banner) banner->ShowBanner();
    Refresh();
}

void SpinPanel::onDisable() {
    countingDown = false;
    // The banner stays: the home screen under the wheel shows it too.
}

void SpinPanel::UpdateIcons() {
    const economy::SpinDataManager* spin = spinData(ui);
    const int done = spin ? spin->GetNumberSpinDoneInDay() : 0;
    // The first icons are marked as used: with 2 spins done, icons 0 and 1 are done and the rest
    // open. A count above the number of icons marks them all.
    for (std::size_t i = 0; i < countSpinIcons.size(); ++i)
        if (countSpinIcons[i]) countSpinIcons[i]->SetStat(static_cast<int>(i) < done);
}

// Chooses the view from the day's count: 0 shows the free button, 1 up to one below the maximum
// the video button, and the maximum the countdown. It first puts the box and the icons back at
// once, which also stops a change from icons to countdown left running by an earlier call.
void SpinPanel::Refresh() {
    economy::SpinDataManager* spin = spinData(ui);
    UpdateIcons();
    scaleNow(countdownBox, 0.0f);
    scaleNow(iconsBox, 1.0f);
    countingDown = false;
    const int done = spin ? spin->GetNumberSpinDoneInDay() : 0;
    if (!usable()) {
        // A table the wheel cannot use: nothing to spin (logged by the spin data).
        scaleNow(buttonFreeSpin, 0.0f);
        scaleNow(buttonVideoSpin, 0.0f);
    } else if (done <= 0) {
        scaleTo(buttonFreeSpin, 1.0f, 0.5f, Ease::OutBack);
        scaleNow(buttonVideoSpin, 0.0f);
        // The next free spin's time is set again on each refresh until the first spin is done. The
        // text is written too, although its box is still at scale 0.
        spin->SetTimeCountdownFreeSpin();
        UpdateCountdownText();
    } else if (done < economy::SpinDataManager::MAX_SPIN_IN_DAY) {
        scaleTo(buttonVideoSpin, 1.0f, 0.5f, Ease::OutBack);
        scaleNow(buttonFreeSpin, 0.0f);
        ui.UnActiveNotiInHomePanel();
    } else {
        scaleNow(buttonFreeSpin, 0.0f);
        scaleNow(buttonVideoSpin, 0.0f);
        if (Node* icons = iconsBox.get()) {
            auto& tweens = scene()->tweens();
            tweens.killTweensOf(*icons);
            // The callback captures the handle by value and not the panel, and scaleTo checks it,
            // so a box destroyed during the half second is skipped. The box starts to grow only
            // when the icons are gone.
            NodeHandle box = countdownBox;
            tweens.scale(*icons, 0.0f, 0.5f).unscaled().onComplete(
                [box] { scaleTo(box, 1.0f, 0.5f, Ease::OutBack); });
        }
        // Undoes the hiding done in update, which would otherwise leave the box without its text.
        if (Text* t = textCountdown.get()) t->node().setActive(true);
        UpdateCountdownText();
        countingDown = true;
        sinceTick = 0.0f;
    }
    scaleTo(buttonBack, 1.0f, 0.5f, Ease::OutBack);
}

void SpinPanel::UpdateCountdownText() {
    economy::SpinDataManager* spin = spinData(ui);
    Text* t = textCountdown.get();
    if (!spin || !t) return;
    // Rounds down to whole seconds: 12.7 s left becomes 12, and 0.3 s past the time becomes -1.
    // Both times must be on the local clock.
    const auto left = std::chrono::floor<std::chrono::seconds>(spin->GetCurrentNextTimeFreeSpin() -
                                                               WallClock::NowLocal());
    t->setText(economy::SpinDataManager::CountdownText(left, spin->TIME_FREE_SPIN()));
}

// Works about once a second, in real time, and only while the countdown shows. Dropping the part
// above one second does no harm, as the text is worked out from the clock and not from the ticks.
void SpinPanel::update() {
    if (!countingDown) return;
    sinceTick += time().unscaledDeltaTime();
    if (sinceTick < 1.0f) return;
    sinceTick = 0.0f;
    economy::SpinDataManager* spin = spinData(ui);
    if (!spin) return;
    if (spin->CheckHaveCountSpinInDay()) {
        if (Text* t = textCountdown.get()) t->node().setActive(false);
        Refresh();
        return;
    }
    // The period ran out with the screen open: the free spin is back at once.
    if (spin->GetCurrentNextTimeFreeSpin() <= WallClock::NowLocal()) {
        // Must come before Refresh, which would otherwise read the used-up count and show the
        // countdown again.
        spin->CheckCanFreeSpin();
        Refresh();
        return;
    }
    UpdateCountdownText();
}

void SpinPanel::SetButtonsLive(bool live) {
    for (const NodeHandle* n : {&buttonBack, &buttonFreeSpin, &buttonVideoSpin})
        if (Node* node = n->get())
            if (auto* b = node->getComponent<Button>()) b->setInteractable(live);
}

void SpinPanel::PressFreeSpin() {
    economy::SpinDataManager* spin = spinData(ui);
    // The free button is accepted only while no spin of the day is done, checked here as well
    // because the count may have changed since the last Refresh.
    if (isBusy || closing() || !spin || spin->GetNumberSpinDoneInDay() != 0 || !usable()) return;
    isBusy = true;
    SetButtonsLive(false);
    StartSpin();
}

void SpinPanel::PressVideoSpin() {
    economy::SpinDataManager* spin = spinData(ui);
    ads::RewardedVideo* video = ui.services().video;
    if (isBusy || closing() || !spin || !video || !usable()) return;
    const int done = spin->GetNumberSpinDoneInDay();
    if (done < 1 || done >= economy::SpinDataManager::MAX_SPIN_IN_DAY) return;
    isBusy = true;
    // Cleared before the video, so that the closing callback sees true only if the reward has
    // started a spin. In that case the buttons stay locked until the wheel stops.
    spinStarted = false;
    SetButtonsLive(false);
    WeakRef<SpinPanel> self(this);
    const bool shown = video->ShowRewarded(
        core::RewardFor::Spin,
        [self] {
            if (SpinPanel* p = self.get()) p->StartSpin();
        },
        [self] {
            // Closed without the reward: the buttons come back.
            SpinPanel* p = self.get();
            if (p && !p->spinStarted) {
                p->isBusy = false;
                p->SetButtonsLive(true);
            }
        });
    // No video was shown, so the lock taken above is released here.
    if (!shown) {
        isBusy = false;
        SetButtonsLive(true);
    }
}

void SpinPanel::StartSpin() {
    economy::SpinDataManager* spin = spinData(ui);
    DataRewardSpin* prize = dataRewardSpin.get();
    WheelOfLuck* turning = wheel.get();
    // Checked again because a whole video may have passed since the press. On refusal the lock is
    // released and the day's count stays as it was.
    if (!spin || !prize || !turning || turning->spinning() || !usable()) {
        // Nothing counted: the spin would not pay.
        isBusy = false;
        spinStarted = false;
        SetButtonsLive(true);
        return;
    }
    spinStarted = true;
    // Counted before the wheel turns, so closing the screen during the turn does not give the spin
    // back.
    spin->AddNumberSpinDoneInDay();
    UpdateIcons();
    scaleTo(buttonBack, 0.0f, 0.3f, Ease::InBack);
    scaleTo(buttonVideoSpin, 0.0f, 0.3f, Ease::InBack);
    scaleTo(buttonFreeSpin, 0.0f, 0.3f, Ease::InBack);
    if (device::AudioManager* audio = ui.services().audio) audio->PlaySoundEffect("spin");
    WeakRef<SpinPanel> self(this);
    const bool started = prize->ActionRotate([self] {
        SpinPanel* p = self.get();
        if (!p) return;
        p->isBusy = false;
        p->spinStarted = false;
        p->SetButtonsLive(true);
        p->Refresh();
    });
    // The wheel did not start, so the lock is released here, and Refresh brings back the buttons
    // that have just begun to shrink.
    if (!started) {
        isBusy = false;
        spinStarted = false;
        SetButtonsLive(true);
        Refresh();
    }
}

void SpinPanel::PressBack() {
    // Going back is refused from the press of a spin button until the wheel stops, the video
    // included.
    if (isBusy) return;
    ClosePopup();
}

}  // namespace tt::ui
