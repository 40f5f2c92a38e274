/*
 * Gives victory screens a frame, a claim button, a stepped entrance and a guard that lets one
 * claim through per opening. A derived screen builds the frame and button once, then on each
 * opening calls openFrame, which resets the guard, followed by showInSteps. Disabling the screen
 * stops its timeline and hides the coin button.
 */
#include "ui/VictoryClaimScreen.h"

#include <utility>

#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/tween/TweenManager.h"
#include "ui/ShowClaimCoinPanel.h"
#include "ui/UIManager.h"
#include "ui/UiKit.h"
#include "ui/VictoryFrame.h"

namespace tt::ui {

using namespace platform;

Node& VictoryClaimScreen::buildFrame(Node& root, float height) {
    VictoryFrame frame = buildVictoryFrame(ui, root, height, "well_done");
    bg = frame.bg;
    bgBlack = frame.bgBlack;
    animationText = frame.animationText;
    title = frame.title;
    return *frame.board;
}

void VictoryClaimScreen::buildClaimButton(Node& board, float y, art::ButtonTone tone) {
    WeakRef<VictoryClaimScreen> self(this);
    CaptionPill claim = captionPill(ui, board, "ButtonClaim", {0.5f, 0.0f}, {360, 110}, {0, y},
                                    tone, {320, 80}, 46.0f, [self] {
                                        if (auto* screen = self.get()) screen->OnClickClaim();
                                    });
    ui.kit().localize(*claim.caption, "claim");
    buttonClaim = claim.button->handle();
}

void VictoryClaimScreen::openFrame() {
    claimed = false;
    openVictoryFrame(scene()->tweens(), {bgBlack, bg, animationText, title, nullptr}, colorBgStart,
                     timeColorBg);
}

void VictoryClaimScreen::showInSteps(std::vector<Step> steps) {
    TweenManager& tweens = scene()->tweens();
    // All nodes are hidden first, because the second loop moves their handles out of the steps.
    for (const Step& step : steps)
        if (Node* n = step.node.get()) n->setActive(false);
    WeakRef<VictoryClaimScreen> self(this);
    Sequence timeline = tweens.sequence();
    for (Step& step : steps) {
        // Each wait counts from the step before: 0.7, 0.0 and 0.5 show their nodes at 0.7, 0.7 and
        // 1.2.
        timeline.appendInterval(step.wait).appendCallback(
            [self, node = std::move(step.node), grow = step.grow] {
                VictoryClaimScreen* screen = self.get();
                Node* n = node.get();
                if (!screen || !n) return;
                if (grow) {
                    popIn(screen->scene()->tweens(), *n);
                } else {
                    n->setActive(true);
                }
            });
    }
    // Targeting the node is what lets onDisable stop the timeline through killTweensOf.
    timeline.unscaled().target(node());
}

// True for the first caller after openFrame, false for later ones until the next opening.
bool VictoryClaimScreen::takeClaim() {
    if (claimed) return false;
    claimed = true;
    return true;
}

// The build count is asked first, so the overlay is not fetched when it has never been built.
void VictoryClaimScreen::onDisable() {
    scene()->tweens().killTweensOf(node());
    // Leaving a victory screen: the coin display goes with it.
    if (ui.buildCount("ShowClaimCoinPanel") == 0) return;
    if (ShowClaimCoinPanel* overlay = ui.ShowClaimCoinPanelUI())
        overlay->SetActiveButtonCoin(false);
}

}  // namespace tt::ui
