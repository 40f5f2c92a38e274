// The daily challenge's and the challenge modes' victory screens.
#include "ads/RewardedVideoStandIn.h"
#include "economy/DataCoinManager.h"
#include "economy/DataManager.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "ui/ShowClaimCoinPanel.h"
#include "ui/UIManager.h"
#include "ui/UiArt.h"
#include "ui/UiKit.h"
#include "ui/UiText.h"
#include "ui/VictoryArt.h"
#include "ui/VictoryDailyChallengePanel.h"
#include "ui/VictoryFrame.h"
#include "ui/VictoryModeChallengePanel.h"

namespace tt::ui {

using namespace platform;

namespace {

void hide(const NodeHandle& handle) {
    if (Node* n = handle.get()) n->setActive(false);
}

Node& victoryPill(const UiKit& kit, Node& parent, const std::string& name, float y,
                 art::ButtonTone tone, std::function<void()> onClick, Text*& caption) {
    Node& button = kit.node(parent, name, {0.5f, 0.0f}, {360, 110}, {0, y});
    kit.picture(button, std::string("ui-pill-") + (tone == art::ButtonTone::Green ? "green" : "amber") +
                            "-360x110",
                art::pill(360, 110, tone), 360, 110, true);
    Node& text = kit.node(button, "Text", {0.5f, 0.5f}, {320, 80}, {0, 4});
    caption = &kit.text(text, 46.0f, Colour::white());
    kit.button(button, std::move(onClick));
    return button;
}

// Leaving a victory screen: the coin display goes with it.
void hideCoinDisplay(UIManager& ui) {
    if (ui.buildCount("ShowClaimCoinPanel") == 0) return;
    if (ShowClaimCoinPanel* overlay = ui.ShowClaimCoinPanelUI()) overlay->SetActiveButtonCoin(false);
}

}  // namespace

VictoryDailyChallengePanel& VictoryDailyChallengePanel::Build(UIManager& ui, Node& root) {
    const UiKit& kit = ui.kit();
    auto& panel = root.addComponent<VictoryDailyChallengePanel>(ui);
    VictoryFrame frame = buildVictoryFrame(ui, root, 760, "well_done");
    panel.bg = frame.bg;
    panel.bgBlack = frame.bgBlack;
    panel.animationText = frame.animationText;
    panel.title = frame.title;
    Node& board = *frame.board;
    Node& star = kit.node(board, "Star", {0.5f, 0.5f}, {230, 230}, {0, 60});
    kit.picture(star, "victory-star-230", victoryart::star(230), 230, 230);
    panel.star = star.handle();
    Node& reward = kit.node(board, "TextDailyReward", {0.5f, 0.5f}, {560, 60}, {0, -100});
    panel.textDailyReward = &kit.text(reward, 38.0f, colours::kCream);
    kit.localize(*panel.textDailyReward, "daily_reward");
    Node& origin = kit.node(board, "Pos1", {0.5f, 0.5f}, {10, 10}, {0, 60});
    panel.pos1 = origin.handle();
    WeakRef<VictoryDailyChallengePanel> self(&panel);
    Text* caption = nullptr;
    Node& claim = victoryPill(kit, board, "ButtonClaim", 110, art::ButtonTone::Green,
                             [self] {
                                 if (auto* p = self.get()) p->OnClickClaim();
                             },
                             caption);
    kit.localize(*caption, "claim");
    panel.buttonClaim = claim.handle();
    return panel;
}

void VictoryDailyChallengePanel::onEnable() {
    claimed = false;
    TweenManager& tweens = scene()->tweens();
    openVictoryFrame(tweens, {bgBlack, bg, animationText, title, nullptr}, colorBgStart,
                     timeColorBg);
    hide(textDailyReward ? textDailyReward->node().handle() : NodeHandle{});
    hide(star);
    hide(buttonClaim);
    WeakRef<VictoryDailyChallengePanel> self(this);
    tweens.sequence()
        .appendInterval(0.7f)
        .appendCallback([self] {
            auto* p = self.get();
            if (!p) return;
            if (Node* s = p->star.get()) popIn(p->scene()->tweens(), *s);
            if (Text* t = p->textDailyReward.get()) t->node().setActive(true);
        })
        .appendInterval(0.5f)
        .appendCallback([self] {
            auto* p = self.get();
            if (p && p->buttonClaim) popIn(p->scene()->tweens(), *p->buttonClaim.get());
        })
        .unscaled()
        .target(node());
    const ScreenServices& s = ui.services();
    if (s.data && s.wallet && s.data->COIN_VICTORY() > 0)
        s.wallet->CallCoinClaim(s.data->COIN_VICTORY(), worldPositionOf(pos1),
                                economy::EarnSourceFrom::Win);
}

void VictoryDailyChallengePanel::OnClickClaim() {
    if (claimed) return;
    claimed = true;
    node().setActive(false);
    ui.ActiveDailyChallengePanel(true);
    if (ui.services().clearLevel) ui.services().clearLevel();
}

void VictoryDailyChallengePanel::onDisable() {
    scene()->tweens().killTweensOf(node());
    hideCoinDisplay(ui);
}

VictoryModeChallengePanel& VictoryModeChallengePanel::Build(UIManager& ui, Node& root) {
    const UiKit& kit = ui.kit();
    auto& panel = root.addComponent<VictoryModeChallengePanel>(ui);
    VictoryFrame frame = buildVictoryFrame(ui, root, 820, "well_done");
    panel.bg = frame.bg;
    panel.bgBlack = frame.bgBlack;
    panel.animationText = frame.animationText;
    panel.title = frame.title;
    Node& board = *frame.board;

    Node& box = kit.node(board, "RewardBox", {0.5f, 0.5f}, {300, 220}, {0, 70});
    kit.picture(box, "ui-board-300x220", art::board(300, 220, true), 300, 220);
    Node& coin = kit.node(box, "Icon", {0.5f, 0.5f}, {110, 110}, {0, 30});
    kit.picture(coin, "ui-icon-coin-110", art::icon(art::Icon::Coin, 110), 110, 110);
    Node& amount = kit.node(box, "TextCoinReward", {0.5f, 0.5f}, {260, 60}, {0, -56});
    panel.textCoinReward = &kit.text(amount, 44.0f, colours::kCream);
    panel.rewardBox = box.handle();
    Node& origin = kit.node(box, "Pos1", {0.5f, 0.5f}, {10, 10}, {0, 30});
    panel.pos1 = origin.handle();

    WeakRef<VictoryModeChallengePanel> self(&panel);
    Text* caption = nullptr;
    Node& x2 = victoryPill(kit, board, "ButtonX2", 230, art::ButtonTone::Green,
                          [self] {
                              if (auto* p = self.get()) p->OnClickX2();
                          },
                          caption);
    Node& video = kit.node(x2, "Icon", {0.0f, 0.5f}, {60, 60}, {52, 4});
    kit.picture(video, "ui-offer-icon-video", art::icon(art::Icon::Video, 64), 64, 64);
    caption->node().setLocalPosition({30.0f, 4.0f, 0.0f});
    panel.textClaimX = caption;
    kit.localize(*caption, "claim_x", [] { return LocalizeFormat("claim_x", 2); });
    panel.buttonX2 = x2.handle();

    Node& claim = victoryPill(kit, board, "ButtonClaim", 100, art::ButtonTone::Amber,
                             [self] {
                                 if (auto* p = self.get()) p->OnClickClaim();
                             },
                             caption);
    kit.localize(*caption, "claim");
    panel.buttonClaim = claim.handle();
    return panel;
}

void VictoryModeChallengePanel::onEnable() {
    claimed = false;
    videoAsked = false;
    TweenManager& tweens = scene()->tweens();
    openVictoryFrame(tweens, {bgBlack, bg, animationText, title, nullptr}, colorBgStart,
                     timeColorBg);
    const ScreenServices& s = ui.services();
    const int reward = s.data ? s.data->REWARD_LEVEL_CHALLENGE() : 0;
    if (Text* t = textCoinReward.get()) t->setText(std::to_string(reward).insert(0, 1, '+'));
    if (Text* t = textClaimX.get()) {
        if (auto* label = t->node().getComponent<LocalizedLabel>()) label->Refresh();
    }
    hide(buttonClaim);
    hide(buttonX2);
    hide(rewardBox);
    WeakRef<VictoryModeChallengePanel> self(this);
    auto pop = [self](NodeHandle VictoryModeChallengePanel::*which) {
        return [self, which] {
            auto* p = self.get();
            if (!p) return;
            if (Node* n = (p->*which).get()) popIn(p->scene()->tweens(), *n);
        };
    };
    tweens.sequence()
        .appendInterval(0.7f)
        .appendCallback(pop(&VictoryModeChallengePanel::rewardBox))
        .appendInterval(0.5f)
        .appendCallback(pop(&VictoryModeChallengePanel::buttonX2))
        .appendInterval(3.0f)
        .appendCallback(pop(&VictoryModeChallengePanel::buttonClaim))
        .unscaled()
        .target(node());
}

void VictoryModeChallengePanel::Claim(int x) {
    if (claimed) return;
    claimed = true;
    const ScreenServices& s = ui.services();
    if (s.data && s.wallet) {
        const long long amount = static_cast<long long>(x) * s.data->REWARD_LEVEL_CHALLENGE();
        if (amount > 0)
            s.wallet->CallCoinClaim(static_cast<int>(std::min<long long>(amount, INT32_MAX)),
                                    worldPositionOf(pos1), economy::EarnSourceFrom::Win);
    }
    node().setActive(false);
    ui.ActiveHomePanel(true);
    if (s.openChallengeModeScreen)
        s.openChallengeModeScreen();
    else
        ui.ActiveChallengeModePanel(true);
    if (s.clearLevel) s.clearLevel();
}

void VictoryModeChallengePanel::OnClickX2() {
    if (claimed || videoAsked) return;
    ads::RewardedVideo* video = ui.services().video;
    if (!video) return;
    WeakRef<VictoryModeChallengePanel> self(this);
    videoAsked = video->ShowRewarded(ads::RewardFor::X2RewardChallenge, [self] {
        if (auto* p = self.get()) p->Claim(2);
    }, [self] {
        // Closed without the reward: the buttons stay, the video may be asked again.
        if (auto* p = self.get()) p->videoAsked = false;
    });
}

void VictoryModeChallengePanel::onDisable() {
    scene()->tweens().killTweensOf(node());
    hideCoinDisplay(ui);
}

}  // namespace tt::ui
