#pragma once

// A plain home screen until the real one lands: the wooden backdrop, the game's sign, the
// level to play, a Play button and the tab pager with empty pages.

#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Component.h"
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
    UIPanel* pager = nullptr;
    platform::WeakRef<platform::Text> textLevel;

protected:
    void onEnable() override;

private:
    UIManager& ui;
};

}  // namespace tt::ui
