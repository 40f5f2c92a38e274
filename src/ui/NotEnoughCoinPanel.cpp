/*
 * Builds a small popup with a coin and a hint, and makes both its backdrop and its board close it.
 * The header's onEnable opens it, so activating the node is enough to show it.
 */
#include "ui/NotEnoughCoinPanel.h"

#include "platform/engine/scene/Node.h"
#include "ui/PopupFrame.h"
#include "ui/UIManager.h"
#include "ui/UiKit.h"

namespace tt::ui {

using namespace platform;

NotEnoughCoinPanel& NotEnoughCoinPanel::Build(UIManager& ui, Node& root) {
    const UiKit& kit = ui.kit();
    auto& panel = root.addComponent<NotEnoughCoinPanel>();
    PopupFrame frame = buildPopupFrame(kit, root, panel, {560, 420}, {});
    kit.localize(*frame.title, "not_enough_coin");
    Node& coin = kit.node(*frame.content, "IconCoin", {0.5f, 0.5f}, {150, 150}, {0, 40});
    kit.picture(coin, "ui-icon-coin-150", art::icon(art::Icon::Coin, 150), 150, 150);
    Node& hint = kit.node(*frame.content, "TextTapToClose", {0.5f, 0.5f}, {500, 50}, {0, -110});
    kit.localize(kit.text(hint, 30.0f, colours::kInk, false), "tap_to_close");
    // Any touch: the dimming image and the board both catch it; the touch going down closes.
    WeakRef<NotEnoughCoinPanel> self(&panel);
    // One closure serves both surfaces and holds the panel weakly, so a late touch finds nothing
    // to close.
    auto close = [self] {
        if (NotEnoughCoinPanel* p = self.get()) p->ClosePopup();
    };
    // BgBlack is looked up by name under root, so this has to come after buildPopupFrame.
    for (Node* n : {root.find("BgBlack"), frame.content}) {
        auto& button = n->addComponent<Button>();
        button.bounce = false;
        button.onPress.addListener(close);
    }
    return panel;
}

}  // namespace tt::ui
