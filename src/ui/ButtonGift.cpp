/*
 * Builds a gift button on the gameplay screen, offers it for a limited time and pays its contents
 * once a rewarded video has been earned. AttachGiftBox creates the hidden button and a rule beside
 * it; the rule's onEnable starts a delay that ends in SetData, which slides the box in and starts
 * the count-down. A click leads through the video to Pay, and both Pay and the end of the
 * count-down finish in Hide. Delayed callbacks hold weak references and look their objects up
 * again, since either may be gone by then.
 */
#include "ui/ButtonGift.h"

#include <cstdio>

#include "ads/RewardedVideoStandIn.h"
#include "economy/DataCoinManager.h"
#include "economy/DataManager.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/tween/TweenManager.h"
#include "ui/GameplayPanel.h"
#include "ui/ShowClaimCoinPanel.h"
#include "ui/UIManager.h"
#include "ui/UiKit.h"

namespace tt::ui {

using namespace platform;
using core::TypeResource;

namespace {

constexpr Vec2 kGiftSize{130, 170};
constexpr float kSlideTime = 1.0f;
constexpr float kLabelBackAfter = 4.0f;

std::string giftSvg() {
    // The bow's path is drawn twice: a dark stroke 9 wide, then the gold one 5 wide on top, which
    // leaves a dark rim of 2 units on either side. The gradients r and g are referred to by id
    // further down, so the ids and their url(#...) uses must change together.
    return "<svg xmlns='http://www.w3.org/2000/svg' width='120' height='120' "
           "viewBox='0 0 120 120'><defs>"
           "<linearGradient id='r' x1='0' y1='0' x2='0' y2='1'><stop offset='0' "
           "stop-color='#e8604a'/><stop offset='1' stop-color='#a8321f'/></linearGradient>"
           "<linearGradient id='g' x1='0' y1='0' x2='1' y2='0'><stop offset='0' "
           "stop-color='#f7d67a'/><stop offset='1' stop-color='#c8922e'/></linearGradient>"
           "</defs>"
           "<path d='M58 34 C40 8 14 18 30 34 M62 34 C80 8 106 18 90 34' fill='none' "
           "stroke='#7a4a12' stroke-width='9' stroke-linecap='round'/>"
           "<path d='M58 34 C40 8 14 18 30 34 M62 34 C80 8 106 18 90 34' fill='none' "
           "stroke='url(#g)' stroke-width='5' stroke-linecap='round'/>"
           "<rect x='14' y='52' width='92' height='60' rx='6' fill='url(#r)' stroke='#5a1a0c' "
           "stroke-width='4'/>"
           "<rect x='8' y='32' width='104' height='26' rx='6' fill='url(#r)' stroke='#5a1a0c' "
           "stroke-width='4'/>"
           "<rect x='51' y='32' width='18' height='80' fill='url(#g)' stroke='#7a4a12' "
           "stroke-width='3'/>"
           "<rect x='20' y='36' width='40' height='5' rx='2.5' fill='#ffd9c8' "
           "fill-opacity='0.6'/></svg>";
}

}  // namespace

// The component sits on the slot and the visible parts hang under a child box. Hide and SetData
// switch the slot, while the slide, wiggle and hop move only the box, so its resting place is
// simply local x = 0.
ButtonGift& ButtonGift::Create(UIManager& ui, Node& screenRoot) {
    const UiKit& kit = ui.kit();
    Node& slot = kit.node(screenRoot, "GiftSlot", {0.0f, 0.62f}, kGiftSize, {88, 0});
    auto& gift = slot.addComponent<ButtonGift>(ui);
    Node& box = kit.node(slot, "ButtonGift", {0.5f, 0.5f}, kGiftSize);
    Node& picture = kit.node(box, "Box", {0.5f, 1.0f}, {120, 120}, {0, -60});
    kit.picture(picture, "ui-gift-120", giftSvg(), 120, 120, true);
    Node& time = kit.node(box, "Time", {0.5f, 0.0f}, {124, 46}, {0, 23});
    kit.picture(time, "ui-shade-124x46", art::shade(124, 46), 124, 46, true);
    Node& text = kit.node(time, "Text", {0.5f, 0.5f}, {116, 40}, {0, 2});
    gift.textTime = &kit.text(text, 30.0f, colours::kCream);
    WeakRef<ButtonGift> self(&gift);
    kit.button(box, [self] {
        if (ButtonGift* g = self.get()) g->OnClick();
    });
    gift.box = box.handle();
    // The slot stays off until SetData has a box to offer.
    slot.setActive(false);
    return gift;
}

// Minutes are not wrapped into hours: 125 gives "02:05" and 3600 gives "60:00".
std::string ButtonGift::FormatTime(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

void ButtonGift::SetData(economy::DataGiftBox giftBox, int time, std::function<void()> callback,
                         float startX) {
    dataGiftBox = std::move(giftBox);
    callbackAfterCoins = std::move(callback);
    videoPending = false;
    node().setActive(true);
    if (Node* b = box.get()) {
        // A slide, wiggle or hop left from an earlier showing would go on writing to the box, and
        // may have been cut off halfway. So the tweens are killed first, and then position, scale
        // and rotation are set back; y and z are kept.
        scene()->tweens().killTweensOf(*b);
        const Vec3 p = b->localPosition();
        b->setLocalPosition({startX, p.y, p.z});
        b->setLocalScale(1.0f);
        b->setLocalRotation(0.0f);
        // OutBack runs a little past 0 before it settles there.
        scene()->tweens().localMoveX(*b, 0.0f, kSlideTime).ease(Ease::OutBack);
    }
    timeLeft = time;
    // The old count-down is cancelled before a new one starts, or two routines would both take
    // seconds off timeLeft. timeLeft is set first because the routine reads it.
    countDown.cancel();
    countDown = scene()->routines().start(*this, CountDown());
}

// Shows the time, waits a second and takes one off, so the last text is "00:01" and the box hides
// a second later. A time of zero or less hides it without showing any text.
Routine ButtonGift::CountDown() {
    std::uniform_int_distribution<int> percent(0, 99);
    while (timeLeft > 0) {
        if (Text* t = textTime.get()) t->setText(FormatTime(timeLeft));
        // Plays at multiples of three: from 10 seconds that is at 9, 6 and 3. The draw is 0 to 99,
        // and 51 to 99 pick anim1, so it comes up 49 times in 100.
        if (timeLeft % 3 == 0) Play(percent(random) > 50 ? "anim1" : "anim2");
        co_await WaitSeconds{1.0f};
        --timeLeft;
    }
    Hide();
}

// anim1 wiggles the box, anim2 makes it hop.
void ButtonGift::Play(const char* name) {
    animation = name;
    Node* b = box.get();
    if (b == nullptr) return;
    if (animation == "anim1") {
        // Four passes of 0.12 s, there and back twice, end at the starting angle after 0.48 s,
        // well before the next animation is due.
        scene()->tweens().rotate(*b, 8.0f, 0.12f).loops(4, LoopType::Yoyo);
    } else {
        scene()->tweens().punchScale(*b, 0.15f, 0.5f);
    }
}

void ButtonGift::Hide() {
    countDown.cancel();
    node().setActive(false);
}

void ButtonGift::OnClick() {
    ads::RewardedVideo* video = ui.services().video;
    if (videoPending || video == nullptr) return;
    // The callbacks may run after this component is gone, so they hold it weakly.
    WeakRef<ButtonGift> self(this);
    // One video pays one box: the button stays inert until the video is over.
    videoPending = video->ShowRewarded(
        core::RewardFor::GiftBox,
        [self] {
            if (ButtonGift* g = self.get()) g->Pay();
        },
        [self] {
            if (ButtonGift* g = self.get()) g->videoPending = false;
        });
}

void ButtonGift::Pay() {
    ScreenServices& s = ui.services();
    if (s.data == nullptr) return;
    // Counts opened boxes, one for each payment, whatever the box holds.
    s.data->numberGiftBoxOpen(s.data->numberGiftBoxOpen() + 1);
    // The number of power-ups is needed before the loop below, to centre their row. Three land at
    // x offsets -20, 0 and 20; two land at -10 and 10. Coins take no place in the row, as j moves
    // on only for power-ups.
    int powerUps = 0;
    for (const auto& item : dataGiftBox.dataResources)
        if (item.typeResource != TypeResource::Coin) ++powerUps;
    const Vec3 managerAt = ui.root().worldPosition();
    // Without a gameplay panel the badges start from the UI root instead.
    Vec3 screenAt = managerAt;
    if (GameplayPanel* screen = ui.GameplayPanelUI()) screenAt = screen->node().worldPosition();
    bool coins = false;
    int j = 0;
    for (const auto& item : dataGiftBox.dataResources) {
        if (item.typeResource == TypeResource::Coin) {
            if (s.wallet) s.wallet->CallCoinClaim(item.number, {managerAt.x, managerAt.y, managerAt.z},
                                                  economy::EarnSourceFrom::GiftBox);
            coins = true;
            continue;
        }
        // Power-up badges spread 20 units apart round the screen's middle.
        const float x = screenAt.x + (static_cast<float>(j) - (powerUps - 1) / 2.0f) * 20.0f;
        s.data->CallClaimBuff(item.typeBuff(), item.number, {x, screenAt.y - 25.0f, screenAt.z},
                              economy::EarnSourceFrom::GiftBox);
        ++j;
    }
    // Only a box with a coin entry calls back; one with power-ups alone leaves the level label as
    // it is.
    if (coins && callbackAfterCoins) callbackAfterCoins();
    Hide();
}

void GiftBoxRule::onEnable() {
    ButtonGift* gift = button.get();
    if (gift == nullptr) return;
    // Hidden on each enable before any test, so an offer from an earlier opening doesn't stay up
    // on a level that has none.
    gift->Hide();
    economy::DataManager* data = ui.services().data;
    if (data == nullptr || !data->IsShowGiftBox(ui.services().level())) return;
    pending.cancel();
    WeakRef<GiftBoxRule> self(this);
    pending = scene()->routines().delay(*this, static_cast<float>(data->TIME_DELAY_SHOW_GIFT_BOX()), [self] {
        // Everything is looked up again when the delay ends. The gift is fetched only now, not
        // when the screen opens.
        GiftBoxRule* rule = self.get();
        if (rule == nullptr) return;
        ButtonGift* g = rule->button.get();
        economy::DataManager* d = rule->ui.services().data;
        if (g == nullptr || d == nullptr) return;
        auto box = d->GetGiftBoxToOpen();
        if (!box) return;  // no gift table: nothing to offer (logged when it was read)
        // The box starts 300 units to the left of its resting place. AfterCoins is reached through
        // the weak rule, because the payment may come much later.
        g->SetData(*box, d->TIME_SHOW_GIFT_BOX(), [self] {
            if (GiftBoxRule* r = self.get()) r->AfterCoins();
        }, -300.0f);
    });
}

void GiftBoxRule::AfterCoins() {
    GameplayPanel* screen = ui.GameplayPanelUI();
    if (screen == nullptr) return;
    if (Node* plaque = screen->levelPlaque.get()) plaque->setActive(false);
    WeakRef<GiftBoxRule> self(this);
    scene()->routines().delay(*this, kLabelBackAfter, [self] {
        GiftBoxRule* rule = self.get();
        if (rule == nullptr) return;
        if (ShowClaimCoinPanel* overlay = rule->ui.ShowClaimCoinPanelUI())
            overlay->SetActiveButtonCoin(false);
        GameplayPanel* s = rule->ui.GameplayPanelUI();
        // The mode is read when the 4 seconds are over, not when the coins were paid, and the
        // level label comes back only in the campaign.
        if (s != nullptr && rule->ui.services().mode() == core::Mode::Campaign)
            if (Node* plaque = s->levelPlaque.get()) plaque->setActive(true);
    });
}

void AttachGiftBox(UIManager& ui) {
    GameplayPanel* screen = ui.GameplayPanelUI();
    // The rule component doubles as the mark that the gift is already attached, so a second call
    // does nothing. So does a call with no gameplay panel.
    if (screen == nullptr || screen->node().getComponent<GiftBoxRule>() != nullptr) return;
    // The button is made first because the rule's constructor takes a reference to it.
    ButtonGift& gift = ButtonGift::Create(ui, screen->node());
    screen->node().addComponent<GiftBoxRule>(ui, gift);
}

}  // namespace tt::ui
