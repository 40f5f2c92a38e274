#include "ui/PausePanel.h"

#include "platform/engine/scene/Node.h"
#include "ui/PauseTimePopup.h"
#include "ui/PopupFrame.h"
#include "ui/UIManager.h"
#include "ui/UiKit.h"

namespace tt::ui {

using namespace platform;

PausePanel& PausePanel::Build(UIManager& ui, Node& root) {
    const UiKit& kit = ui.kit();
    auto& panel = root.addComponent<PausePanel>();
    root.addComponent<PauseTimePopup>(ui.services().pause);
    WeakRef<PausePanel> self(&panel);
    auto close = [self] {
        if (PausePanel* p = self.get()) p->ClosePopup();
    };
    PopupFrame frame = buildPopupFrame(kit, root, panel, {560, 420}, close);
    kit.localize(*frame.title, "paused");
    Node& resume = kit.node(*frame.content, "ButtonResume", {0.5f, 0.5f}, {360, 100}, {0, -40});
    kit.picture(resume, "ui-pill-green-360", art::pill(360, 100, art::ButtonTone::Green), 360, 100, true);
    Node& text = kit.node(resume, "Text", {0.5f, 0.5f}, {320, 70}, {0, 4});
    kit.localize(kit.text(text, 42.0f, Colour::white()), "resume");
    kit.button(resume, close);
    return panel;
}

} // namespace tt::ui
