/*
 * Builds four tab buttons along the bottom of a node and switches each between a lit and a dimmed
 * look. Build stores every tab's look in the pager by index and gives its button a callback; a tap
 * then runs SetActivePanel, which updates the looks through ShowActive and hands the tab to
 * onSelect. The tab index and the TypePanel value are used as one and the same number.
 */
#include "ui/UIPanel.h"

#include "platform/engine/scene/Node.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/HomeArt.h"
#include "ui/UiKit.h"
#include "ui/UiText.h"

namespace tt::ui {

using namespace platform;

// Each handle is looked up on its own, so a part that is gone is skipped. An inactive tab shows
// just its dimmed icon: the label goes off together with the background.
void ButtonInMainList::Active(bool active) {
    if (Node* n = bgActive.get()) n->setActive(active);
    if (Node* n = iconActive.get()) n->setActive(active);
    if (Node* n = text.get()) n->setActive(active);
    if (Node* n = iconUnActive.get()) n->setActive(!active);
}

namespace {

std::string tabIcon(int tab, int size) {
    switch (tab) {
    case 0:
        return art::homeIcon(size);
    case 1:
        return art::icon(art::Icon::Clock, size);
    case 2:
        return art::cupIcon(size);
    default:
        return art::skinIcon(size);
    }
}

}  // namespace

UIPanel& UIPanel::Build(const UiKit& kit, Node& root, Node*& page) {
    auto& pager = root.addComponent<UIPanel>();
    Node& above = kit.fill(root, "Page");
    above.getComponent<RectTransform>()->stretchToParent(0, kTabBarHeight, 0, 0);
    page = &above;

    Node& bar = kit.node(root, "Tabs", {0.5f, 0.0f}, {720, kTabBarHeight},
                         {0, kTabBarHeight / 2.0f});
    kit.picture(bar, "ui-tabbar-720", art::shelf(720, static_cast<int>(kTabBarHeight)), 720,
                static_cast<int>(kTabBarHeight), true);
    for (int i = 0; i < 4; ++i) {
        // Centres fall at -270, -90, 90 and 270; tabs 170 wide on a step of 180 leave gaps of 10.
        Node& tab = kit.node(bar, "Tab" + std::to_string(i), {0.5f, 0.5f}, {170, 130},
                             {-270.0f + 180.0f * static_cast<float>(i), 0});
        kit.flat(tab, Colour::clear(), true);
        Node& bg = kit.node(tab, "BgActive", {0.5f, 0.5f}, {160, 124}, {0, 0});
        kit.picture(bg, "ui-tile-160x124", art::tile(160, 124), 160, 124);
        Node& on = kit.node(tab, "IconActive", {0.5f, 0.5f}, {70, 70}, {0, 18});
        kit.picture(on, "ui-tab-icon-" + std::to_string(i), tabIcon(i, 70), 70, 70);
        Node& off = kit.node(tab, "IconUnActive", {0.5f, 0.5f}, {64, 64}, {0, 4});
        auto& offImage = kit.picture(off, "ui-tab-icon-" + std::to_string(i) + "-off",
                                     tabIcon(i, 64), 64, 64);
        offImage.setColour(Colour(1, 1, 1, 0.6f));
        Node& label = kit.node(tab, "Text", {0.5f, 0.5f}, {170, 36}, {0, -38});
        Text& labelText = kit.text(label, 24.0f, colours::kInk);
        switch (i) {
        case 0:
            kit.localize(labelText, "tab_home");
            break;
        case 1:
            kit.localize(labelText, "tab_daily");
            break;
        case 2:
            kit.localize(labelText, "tab_collection");
            break;
        default:
            kit.localize(labelText, "tab_skin");
            break;
        }
        auto& look = tab.addComponent<ButtonInMainList>();
        look.bgActive = bg.handle();
        look.iconActive = on.handle();
        look.iconUnActive = off.handle();
        look.text = label.handle();
        pager.tabs[static_cast<std::size_t>(i)] = &look;
        const auto type = static_cast<TypePanel>(i);
        // The callback holds the pager weakly, so a tap after the pager is destroyed does nothing.
        WeakRef<UIPanel> self(&pager);
        kit.button(tab, [self, type] {
            if (UIPanel* p = self.get()) p->SetActivePanel(type);
        });
    }
    // Sets the first look without going through onSelect, which the caller can assign only after
    // Build returns.
    pager.ShowActive(TypePanel::homePanel);
    return pager;
}

void UIPanel::ShowActive(TypePanel type) {
    currentPanelActive = type;
    // A type outside 0 to 3 matches no index and leaves every tab dimmed.
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i]) tabs[i]->Active(static_cast<int>(i) == static_cast<int>(type));
    }
}

void UIPanel::SetActivePanel(TypePanel type) {
    // The look changes first, so onSelect already sees the new currentPanelActive. Choosing the
    // current tab again still calls onSelect.
    ShowActive(type);
    if (onSelect) onSelect(type);
}

}  // namespace tt::ui
