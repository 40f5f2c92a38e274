/*
 * Each frame the component checks for an Escape press and turns it into at most one button press
 * on the screens then shown. Press walks the panel manager's holder order from its last entry
 * back, and the first panel that acts on the key or blocks it ends the walk. The string it returns
 * serves the log, and an empty one means nothing was pressed.
 */
#include "ui/EscapeKey.h"

#include <algorithm>
#include <string_view>

#include "platform/engine/input/Input.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/ui/Button.h"
#include "platform/foundation/log/Log.h"
#include "ui/GameplayPanel.h"
#include "ui/Popup.h"
#include "ui/TapReach.h"
#include "ui/UIManager.h"

namespace tt::ui {
namespace {

// Searches depth first and stops at the first match. An inactive node ends its branch, so a hidden
// close button is not found. The lambda gets itself as a parameter because it cannot name itself.
platform::Node* activeCloseButton(platform::Node& panel) {
    platform::Node* found = nullptr;
    auto visit = [&](auto& self, platform::Node& n) -> void {
        if (found || !n.activeInHierarchy()) return;
        if (n.name() == "ButtonX" && n.getComponent<platform::Button>()) {
            found = &n;
            return;
        }
        for (std::size_t i = 0; i < n.childCount(); ++i) self(self, *n.child(i));
    };
    visit(visit, panel);
    return found;
}

}  // namespace

EscapeKey& EscapeKey::Attach(UIManager& ui) {
    return ui.root().addComponent<EscapeKey>(ui);
}

void EscapeKey::update() {
    if (scene() && scene()->input().keyPressed(platform::Key::Escape)) {
        const std::string pressed = Press();
        if (!pressed.empty()) platform::log().info("Escape: {}", pressed);
    }
}

bool EscapeKey::Reaches(platform::Node& target) const {
    return scene() != nullptr && TapReaches(*scene(), target);
}

std::string EscapeKey::Press() {
    const auto holders = UIManager::HolderOrder();
    for (auto it = holders.rbegin(); it != holders.rend(); ++it) {
        const std::string_view name = *it;
        if (!ui.IsShown(name)) continue;
        // The player has to choose here.
        if (name == "PrivacyPanel") return {};
        platform::Component* panel = ui.GetPanel(name);
        if (panel == nullptr) continue;
        // The walk ends here even when the pause button is missing or covered: nothing below the
        // level gets the key.
        if (name == "GameplayPanel") {
            GameplayPanel* gameplay = ui.GameplayPanelUI();
            platform::Node* pause = gameplay ? gameplay->buttonPause.get() : nullptr;
            if (!pause || !Reaches(*pause)) return {};
            gameplay->PressPause();
            return "the gameplay screen's settings button";
        }
        platform::Node* close = activeCloseButton(panel->node());
        if (close != nullptr && Reaches(*close)) {
            // The search matched only a node that carries a Button, so this lookup is not null.
            if (!close->getComponent<platform::Button>()->click()) return {};
            return "closed " + std::string(name);
        }
        // A pop-up without a reachable close button keeps Esc; an overlay or a screen without
        // one lets it reach what lies below (whose buttons the reach test still checks).
        if (dynamic_cast<Popup*>(panel) != nullptr) return {};
    }
    return {};
}

}  // namespace tt::ui
