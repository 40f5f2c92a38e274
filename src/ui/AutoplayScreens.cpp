#include "ui/AutoplayScreens.h"

#include "platform/engine/scene/Node.h"
#include "platform/engine/ui/Button.h"
#include "ui/GameplayPanel.h"
#include "ui/UIManager.h"
#include "ui/VictoryPanel.h"

namespace tt::ui {

using namespace platform;

AutoplayScreens& AutoplayScreens::Attach(UIManager& ui) {
    return ui.root().addComponent<AutoplayScreens>(ui);
}

bool AutoplayScreens::pressIn(const char* panel, const char* button) {
    if (!ui.IsShown(panel)) return false;
    Node* n = ui.GetPanel(panel)->node().findInDescendants(button);
    auto* b = n && n->activeInHierarchy() ? n->getComponent<Button>() : nullptr;
    return b && b->click();
}

void AutoplayScreens::update() {
    // Prompts first: they sit above the victory screen.
    for (const char* prompt : {"RatePanel", "UnlockModeChallengePanel"}) {
        if (!ui.IsShown(prompt)) continue;
        if (!pressIn(prompt, "ButtonNoThank") && !pressIn(prompt, "ButtonLater") &&
            !pressIn(prompt, "ButtonX"))
            ui.GetPanel(prompt)->node().setActive(false);
        return;
    }
    if (GameplayPanel* gameplay = ui.IsShown("GameplayPanel") ? ui.GameplayPanelUI() : nullptr) {
        if (gameplay->tutorialShown()) gameplay->PressPowerUp(gameplay->tutorialFor());
    }
    if (VictoryPanel* victory = ui.IsShown("VictoryPanel") ? ui.VictoryPanelUI() : nullptr) {
        // The reward screens: the claim without a video, or the late one beside the video.
        for (const char* screen : {"ChestRewardPanel", "CardRewardPamel"}) {
            Node* sub = victory->node().find(screen);
            if (!sub || !sub->activeSelf()) continue;
            for (const char* name : {"ButtonClaim", "ButtonClaimLate"}) {
                Node* n = sub->findInDescendants(name);
                auto* b = n && n->activeInHierarchy() ? n->getComponent<Button>() : nullptr;
                if (b && b->click()) return;
            }
            return;
        }
        if (victory->nextShown()) {
            victory->OnClickNext();
            ++presses;
        }
    }
}

}  // namespace tt::ui
