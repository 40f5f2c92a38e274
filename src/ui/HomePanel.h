#pragma once

// A plain home screen until the real one lands: the wooden backdrop, the game's sign, the
// level to play, a Play button and the tab pager with empty pages.

#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/NodeHandle.h"

namespace tt::ui {

class UIManager;
class UIPanel;

class HomePanel : public platform::Component {
public:
    explicit HomePanel(UIManager& ui) : ui(ui) {}
    static HomePanel& Build(UIManager& ui, platform::Node& root);

    // Plays the highest unlocked campaign level behind a fade.
    void PressPlay();
    // Hides the free-spin mark (none until the spin is built).
    void UnActiveNoti() {
        if (platform::Node* mark = notiSpin.get()) mark->setActive(false);
    }
    UIPanel* pager = nullptr;
    platform::WeakRef<platform::Text> textLevel;
    platform::NodeHandle notiSpin;

protected:
    void onEnable() override;

private:
    UIManager& ui;
};

}  // namespace tt::ui
