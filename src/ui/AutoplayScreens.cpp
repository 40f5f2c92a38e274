/*
 * Drives the interface with one simulated finger, one step per update. While the finger is down,
 * update only counts toward its release; otherwise it checks for the end of a victory, waits out
 * the rest after a tap, and then asks choose for a button. choose tries the overlay paths first
 * and then the shown panels, from the last holder to the first. A chosen node must stay the same
 * and reachable for the settle time before the touch goes down, so the finger and settle fields
 * carry over between updates.
 */
#include "ui/AutoplayScreens.h"

#include <initializer_list>
#include <string_view>

#include "platform/engine/input/Input.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/foundation/log/Log.h"
#include "play/GamePlayManager.h"
#include "ui/GameplayPanel.h"
#include "ui/Popup.h"
#include "ui/TapReach.h"
#include "ui/UIManager.h"
#include "ui/VictoryPanel.h"

namespace tt::ui {

using namespace platform;

namespace {

// The first active button of that name under root, in tree order.
Node* activeButton(Node& root, std::string_view name) {
    // An inactive node ends the search for its whole subtree, so a button inside a hidden screen
    // is not returned.
    if (!root.activeInHierarchy()) return nullptr;
    if (root.name() == name && root.getComponent<Button>() != nullptr) return &root;
    for (std::size_t i = 0; i < root.childCount(); ++i)
        if (Node* found = activeButton(*root.child(i), name)) return found;
    return nullptr;
}

}  // namespace

AutoplayScreens& AutoplayScreens::Attach(UIManager& ui) {
    return ui.root().addComponent<AutoplayScreens>(ui);
}

void AutoplayScreens::QuitAfterVictory(std::function<void()> quit) {
    quitAfter = std::move(quit);
    // A victory seen before this call doesn't count: a later update has to find a victory screen
    // shown before the quit can run.
    sawVictory = false;
}

bool AutoplayScreens::victoryShown() const {
    for (std::string_view name : {"WinEffectPanel", "VictoryPanel", "VictoryDailyChallengePanel",
                                  "VictoryModeChallengePanel"})
        if (ui.IsShown(name)) return true;
    return false;
}

bool AutoplayScreens::nextBoardStands() const {
    // The home screen counts only with the gameplay panel gone; with both shown, the board test
    // below decides.
    if (ui.IsShown("HomePanel") && !ui.IsShown("GameplayPanel")) return true;
    const play::GamePlayManager* play = ui.services().play;
    return ui.IsShown("GameplayPanel") && play && !play->victoryStarted() && !play->views().empty();
}

AutoplayScreens::Target AutoplayScreens::choose() {
    Scene& s = *scene();
    for (const std::string& path : overlayButtons) {
        Node* n = s.root().find(path);
        if (n && TapReaches(s, *n)) return {n, path};
    }
    // Walked backwards, so the screen of the last holder is asked first. A branch that returns an
    // empty Target stops the look there, and no earlier holder is tapped.
    const auto holders = UIManager::HolderOrder();
    for (auto it = holders.rbegin(); it != holders.rend(); ++it) {
        const std::string_view name = *it;
        if (!ui.IsShown(name)) continue;
        Component* panel = ui.GetPanel(name);
        if (panel == nullptr) continue;
        // The first of these buttons that shows; none: wait on this screen.
        auto first = [&](Node& root, std::initializer_list<const char*> buttons) -> Target {
            for (const char* b : buttons)
                if (Node* n = activeButton(root, b)) return {n, std::string(name) + "/" + b};
            return {};
        };
        Node& root = panel->node();
        if (name == "PrivacyPanel") return first(root, {"ButtonYes"});
        if (name == "RatePanel") return first(root, {"ButtonLater", "ButtonX"});
        if (name == "UnlockModeChallengePanel") return first(root, {"ButtonNoThank"});
        if (name == "VictoryDailyChallengePanel" || name == "VictoryModeChallengePanel")
            return first(root, {"ButtonClaim"});
        if (name == "HomePanel") return first(root, {"ButtonPlay"});
        if (name == "VictoryPanel") {
            // A chest or card over the screen: its claim without a video, Equip for a free
            // item, or the late claim beside the video.
            for (const char* sub : {"ChestRewardPanel", "CardRewardPamel"}) {
                Node* screen = root.find(sub);
                if (screen && screen->activeSelf())
                    return first(*screen, {"ButtonClaim", "ButtonEquip", "ButtonClaimLate"});
            }
            const VictoryPanel* victory = ui.VictoryPanelUI();
            return victory && victory->nextShown() ? first(root, {"ButtonNext"}) : Target{};
        }
        if (name == "GameplayPanel") {
            GameplayPanel* gameplay = ui.GameplayPanelUI();
            PowerUpButton* pointed = gameplay && gameplay->tutorialShown()
                                         ? gameplay->powerUp(gameplay->tutorialFor())
                                         : nullptr;
            if (pointed) return {&pointed->node(), "GameplayPanel/tutorial power-up"};
            return {};
        }
        if (Target close = first(root, {"ButtonX", "ButtonClose"}); close.node) return close;
        // A pop-up waits for its buttons; an overlay or a screen lets the look go below.
        if (dynamic_cast<Popup*>(panel) != nullptr) return {};
    }
    return {};
}

void AutoplayScreens::update() {
    Scene* s = scene();
    if (s == nullptr) return;
    const float dt = time().unscaledDeltaTime();
    // Handled before anything else, so that a touch that went down is released at the same point
    // even if its button has gone, and the quit below can't run with the finger still down. With
    // 0.02 s frames the release comes on the third frame, at 0.06 s.
    if (fingerDown) {
        fingerTime += dt;
        if (fingerTime >= kHoldSeconds) {
            s->input().touchUp(kFinger, fingerAt);
            fingerDown = false;
            rest = kAfterTapSeconds;
        }
        return;
    }
    if (quitAfter) {
        if (victoryShown()) {
            sawVictory = true;
        } else if (sawVictory && nextBoardStands()) {
            // Moved out and cleared before the call, so the member is already empty while the
            // callback runs and later updates skip this block.
            auto quit = std::move(quitAfter);
            quitAfter = nullptr;
            quit();
            return;
        }
    }
    if (rest > 0.0f) {
        rest -= dt;
        return;
    }
    const Target target = choose();
    // choose tests reach only for overlay buttons, so a panel's button is tested here. Losing the
    // target also drops its settle time.
    if (target.node == nullptr || !TapReaches(*s, *target.node)) {
        settling = {};
        return;
    }
    // The first sighting only starts the clock. With 0.125 s frames the sums are 0.125, 0.25 and
    // 0.375, so the tap comes on the fourth look.
    if (settling.get() != target.node) {
        settling = target.node->handle();
        settled = 0.0f;
        return;
    }
    settled += dt;
    // TapPoint fills fingerAt, which the release reuses. If it fails, the settled time is kept and
    // the next update tries again.
    if (settled < kSettleSeconds || !TapPoint(*target.node, fingerAt)) return;
    s->input().touchDown(kFinger, fingerAt);
    fingerDown = true;
    fingerTime = 0.0f;
    settling = {};
    ++tapCount;
    lastTapped = target.name;
    log().info("autoplay taps {}", target.name);
}

}  // namespace tt::ui
