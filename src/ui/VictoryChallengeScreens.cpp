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

// Creates the nodes and keeps handles to those that onEnable reveals in turn, and to the one whose
// position is passed on with the coins.
VictoryDailyChallengePanel& VictoryDailyChallengePanel::Build(UIManager& ui, Node& root) {
    const UiKit& kit = ui.kit();
    auto& panel = root.addComponent<VictoryDailyChallengePanel>(ui);
    Node& board = panel.buildFrame(root, 760);
    Node& star = kit.node(board, "Star", {0.5f, 0.5f}, {230, 230}, {0, 60});
    kit.picture(star, "victory-star-230", victoryart::star(230), 230, 230);
    panel.star = star.handle();
    Node& reward = kit.node(board, "TextDailyReward", {0.5f, 0.5f}, {560, 60}, {0, -100});
    panel.textDailyReward = &kit.text(reward, 38.0f, colours::kCream);
    kit.localize(*panel.textDailyReward, "daily_reward");
    // Has no picture: it only marks a position, the same (0, 60) as the star's, for CallCoinClaim.
    Node& origin = kit.node(board, "Pos1", {0.5f, 0.5f}, {10, 10}, {0, 60});
    panel.pos1 = origin.handle();
    panel.buildClaimButton(board, 110, art::ButtonTone::Green);
    return panel;
}

void VictoryDailyChallengePanel::onEnable() {
    openFrame();
    const NodeHandle reward = textDailyReward ? textDailyReward->node().handle() : NodeHandle{};
    // The star pops in at 0.7, the text is switched on at the same moment without growing, and the
    // claim button follows at 1.2.
    showInSteps({{0.7f, star}, {0.0f, reward, false}, {0.5f, buttonClaim}});
    const ScreenServices& s = ui.services();
    // The coins are granted on opening, not on the claim tap, which only leaves the screen. A
    // missing service or a reward of zero skips this.
    if (s.data && s.wallet && s.data->COIN_VICTORY() > 0)
        s.wallet->CallCoinClaim(s.data->COIN_VICTORY(), worldPositionOf(pos1),
                                economy::EarnSourceFrom::Win);
}

void VictoryDailyChallengePanel::OnClickClaim() {
    // Just the first tap of an opening gets through; clearing the level comes last, after the
    // panels have switched.
    if (!takeClaim()) return;
    node().setActive(false);
    ui.ActiveDailyChallengePanel(true);
    if (ui.services().clearLevel) ui.services().clearLevel();
}

VictoryModeChallengePanel& VictoryModeChallengePanel::Build(UIManager& ui, Node& root) {
    const UiKit& kit = ui.kit();
    auto& panel = root.addComponent<VictoryModeChallengePanel>(ui);
    Node& board = panel.buildFrame(root, 820);

    Node& box = kit.node(board, "RewardBox", {0.5f, 0.5f}, {300, 220}, {0, 70});
    kit.picture(box, "ui-board-300x220", art::board(300, 220, true), 300, 220);
    Node& coin = kit.node(box, "Icon", {0.5f, 0.5f}, {110, 110}, {0, 30});
    kit.picture(coin, "ui-icon-coin-110", art::icon(art::Icon::Coin, 110), 110, 110);
    Node& amount = kit.node(box, "TextCoinReward", {0.5f, 0.5f}, {260, 60}, {0, -56});
    panel.textCoinReward = &kit.text(amount, 44.0f, colours::kCream);
    panel.rewardBox = box.handle();
    Node& origin = kit.node(box, "Pos1", {0.5f, 0.5f}, {10, 10}, {0, 30});
    panel.pos1 = origin.handle();

    // Weak, so a tap arriving after the panel is gone finds null instead of a destroyed object.
    WeakRef<VictoryModeChallengePanel> self(&panel);
    CaptionPill x2 = captionPill(ui, board, "ButtonX2", {0.5f, 0.0f}, {360, 110}, {0, 230},
                                 art::ButtonTone::Green, {320, 80}, 46.0f, [self] {
                                     if (auto* p = self.get()) p->OnClickX2();
                                 });
    Node& video = kit.node(*x2.button, "Icon", {0.0f, 0.5f}, {60, 60}, {52, 4});
    kit.picture(video, "ui-offer-icon-video", art::icon(art::Icon::Video, 64), 64, 64);
    x2.caption->node().setLocalPosition({30.0f, 4.0f, 0.0f});
    panel.textClaimX = x2.caption;
    // LocalizedLabel prefers the function to the key, so the caption is rebuilt with the 2 in it
    // after each language change.
    kit.localize(*x2.caption, "claim_x", [] { return LocalizeFormat("claim_x", 2); });
    panel.buttonX2 = x2.button->handle();

    panel.buildClaimButton(board, 100, art::ButtonTone::Amber);
    return panel;
}

void VictoryModeChallengePanel::onEnable() {
    videoAsked = false;
    openFrame();
    const ScreenServices& s = ui.services();
    const int reward = s.data ? s.data->REWARD_LEVEL_CHALLENGE() : 0;
    // A reward of 50 shows as "+50"; without data it reads "+0".
    if (Text* t = textCoinReward.get()) t->setText(std::to_string(reward).insert(0, 1, '+'));
    if (Text* t = textClaimX.get()) {
        if (auto* label = t->node().getComponent<LocalizedLabel>()) label->Refresh();
    }
    // The waits add up: the box comes at 0.7, the doubling button at 1.2 and the plain claim at
    // 4.2, so the video offer stands alone for 3.
    showInSteps({{0.7f, rewardBox}, {0.5f, buttonX2}, {3.0f, buttonClaim}});
}

// Pays x times the level reward and leaves for the challenge screen. The takeClaim guard covers
// every multiplier, so a plain claim and a finished video cannot both pay in one opening.
void VictoryModeChallengePanel::Claim(int x) {
    if (!takeClaim()) return;
    const ScreenServices& s = ui.services();
    if (s.data && s.wallet) {
        // Multiplied as long long, so the product is still whole when it is cut to the int range:
        // 2 x 1,500,000,000 = 3,000,000,000 becomes 2,147,483,647.
        const long long amount = static_cast<long long>(x) * s.data->REWARD_LEVEL_CHALLENGE();
        if (amount > 0)
            s.wallet->CallCoinClaim(static_cast<int>(std::min<long long>(amount, INT32_MAX)),
                                    worldPositionOf(pos1), economy::EarnSourceFrom::Win);
    }
    // Hidden only after the world position of pos1 has been read for the coins.
    node().setActive(false);
    ui.ActiveHomePanel(true);
    if (s.openChallengeModeScreen)
        s.openChallengeModeScreen();
    else
        ui.ActiveChallengeModePanel(true);
    if (s.clearLevel) s.clearLevel();
}

void VictoryModeChallengePanel::OnClickX2() {
    // No second video while one is being asked for, and none once the reward is taken.
    if (claimTaken() || videoAsked) return;
    ads::RewardedVideo* video = ui.services().video;
    if (!video) return;
    WeakRef<VictoryModeChallengePanel> self(this);
    // Takes the call's own result, so a false one leaves the button ready for another tap.
    videoAsked = video->ShowRewarded(
        ads::RewardFor::X2RewardChallenge,
        [self] {
            if (auto* p = self.get()) p->Claim(2);
        },
        [self] {
            // Closed without the reward: the buttons stay, the video may be asked again.
            if (auto* p = self.get()) p->videoAsked = false;
        });
}

}  // namespace tt::ui
