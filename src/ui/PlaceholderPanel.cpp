/*
 * Gives an unbuilt screen the common pop-up frame, with the corner button closing it and the
 * panel's title on the plaque.
 */
#include "ui/PlaceholderPanel.h"

#include "ui/PopupFrame.h"
#include "ui/UIManager.h"
#include "ui/UiKit.h"
#include "ui/UiText.h"

namespace tt::ui {

using namespace platform;

// Reads panel.title once, so the title must be set before this call, as BuildAs does.
void PlaceholderPanel::buildLook(UIManager& ui, Node& root, PlaceholderPanel& panel) {
    const UiKit& kit = ui.kit();
    WeakRef<PlaceholderPanel> self(&panel);
    PopupFrame frame = buildPopupFrame(kit, root, panel, {600, 420}, [self] {
        if (PlaceholderPanel* p = self.get()) p->Close();
    });
    // Not a player-facing text: the screen's own name until it is built.
    Node* plaque = frame.title->node().parent();
    // Title and shadow are separate labels and both need the name; one that is not found is
    // skipped.
    for (const char* name : {"TextNameBoard", "TextNameBoardShadow"}) {
        Node* n = plaque ? plaque->find(name) : nullptr;
        if (Text* text = n ? n->getComponent<Text>() : nullptr) {
            text->setText(panel.title);
            ApplyFont(*text);
        }
    }
}

}  // namespace tt::ui
