#pragma once

// The language screen: a popup with one LanguageItem per language, a close button and an
// OK button. Picking an item applies at once; both buttons only close the popup.
// LanguagePanel::build makes the whole screen in code under a UI parent (a Canvas); the panel
// manager can open and close it like any popup.

#include "platform/engine/scene/Component.h"
#include "platform/engine/ui/Button.h"

namespace tt::platform {
class Node;
}

namespace tt::localisation {

class LanguagePanel : public platform::ClonableComponent<LanguagePanel> {
public:
    LanguagePanel() = default;
    LanguagePanel(platform::Button* x, platform::Button* ok, platform::NodeHandle items)
        : buttonX(x), buttonOk(ok), list(std::move(items)) {}
    LanguagePanel(const LanguagePanel& other)
        : ClonableComponent(other),
          buttonX(other.buttonX),
          buttonOk(other.buttonOk),
          list(other.list) {}

    platform::WeakRef<platform::Button> buttonX;
    platform::WeakRef<platform::Button> buttonOk;
    platform::NodeHandle list;  // the items, drawn top to bottom in sibling order

    // Builds the screen, hidden, under parent.
    static LanguagePanel& build(platform::Node& parent);

    // Shows the popup with its pop-in; Close hides it.
    void Open();
    void Close();
    bool isOpen() const;

    // Places the items top to bottom in their sibling order.
    void layoutItems();

    static constexpr float kItemHeight = 76.0f;

    void remapReferences(const platform::CloneMap& map) override;

protected:
    void awake() override;
    void onDestroy() override;

private:
    int closeX = 0;
    int closeOk = 0;
};

}  // namespace tt::localisation
