#include "ui/UIPanel.h"

#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/ui/RectClip.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/UiKit.h"
#include "ui/UiText.h"

namespace tt::ui {

using namespace platform;

void ButtonInMainList::Active(bool active) {
    if (Node* n = bgActive.get()) n->setActive(active);
    if (Node* n = iconActive.get()) n->setActive(active);
    if (Node* n = text.get()) n->setActive(active);
    if (Node* n = iconUnActive.get()) n->setActive(!active);
}

UIPanel& UIPanel::Build(const UiKit& kit, Node& root, std::array<Node*, 4>& pages) {
    auto& pager = root.addComponent<UIPanel>();
    constexpr float kTabBar = 150.0f;
    Node& view = kit.fill(root, "ScrollView");
    view.getComponent<RectTransform>()->stretchToParent(0, kTabBar, 0, 0);
    auto& scroll = view.addComponent<ScrollView>();
    scroll.vertical = false;
    scroll.draggable = false;
    scroll.inertia = false;
    view.addComponent<RectClip>();
    pager.scrollRect = &scroll;

    // Pages in reference units: one filler at each end, numberContent real ones between.
    const int pageCount = static_cast<int>(pages.size()) + 2;
    pager.numberContent = pageCount - 2;
    const float height = kit.scene.screen().width > 0
                             ? widthScreen / static_cast<float>(kit.scene.screen().width) *
                                   static_cast<float>(kit.scene.screen().height)
                             : 1280.0f;
    pager.heightScreen = height;
    Node& content = kit.scene.createNode("Content", &view);
    auto& contentRect = content.addComponent<RectTransform>();
    contentRect.setAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    contentRect.setPivot({0.0f, 0.5f});
    contentRect.setSizeDelta({widthScreen * static_cast<float>(pager.numberContent), 0.0f});
    contentRect.setAnchoredPosition({0.0f, 0.0f});
    scroll.content = content.handle();
    pager.parrentContent = content.handle();
    for (int i = 0; i < pageCount; ++i) {
        Node& page = kit.scene.createNode(
            i == 0 || i == pageCount - 1 ? "Filler" : "Page" + std::to_string(i - 1), &content);
        auto& rect = page.addComponent<RectTransform>();
        rect.setAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        rect.setPivot({0.0f, 0.5f});
        rect.setSizeDelta({widthScreen, 0.0f});
        rect.setAnchoredPosition({widthScreen * static_cast<float>(i - 1), 0.0f});
        pager.listContentScrollView.push_back(page.handle());
        if (i > 0 && i < pageCount - 1) pages[static_cast<std::size_t>(i - 1)] = &page;
    }

    // The tab bar.
    Node& bar = kit.node(root, "Tabs", {0.5f, 0.0f}, {720, kTabBar}, {0, kTabBar / 2.0f});
    kit.picture(bar, "ui-tabbar-720", art::shelf(720, static_cast<int>(kTabBar)), 720,
                static_cast<int>(kTabBar));
    const std::array<art::Icon, 4> icons{art::Icon::Hint, art::Icon::Clock, art::Icon::Coin,
                                         art::Icon::AddTube};
    for (int i = 0; i < 4; ++i) {
        Node& tab = kit.node(bar, "Tab" + std::to_string(i), {0.5f, 0.5f}, {170, 130},
                             {-270.0f + 180.0f * static_cast<float>(i), 0});
        kit.flat(tab, Colour::clear(), true);
        Node& bg = kit.node(tab, "BgActive", {0.5f, 0.5f}, {160, 124}, {0, 0});
        kit.picture(bg, "ui-tile-160x124", art::tile(160, 124), 160, 124);
        Node& on = kit.node(tab, "IconActive", {0.5f, 0.5f}, {70, 70}, {0, 18});
        kit.picture(on, "ui-tab-icon-" + std::to_string(i),
                    art::icon(icons[static_cast<std::size_t>(i)], 70), 70, 70);
        Node& off = kit.node(tab, "IconUnActive", {0.5f, 0.5f}, {60, 60}, {0, 4});
        auto& offImage = kit.picture(off, "ui-tab-icon-" + std::to_string(i) + "-off",
                                     art::icon(icons[static_cast<std::size_t>(i)], 60), 60, 60);
        offImage.setColour(Colour(1, 1, 1, 0.55f));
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
        kit.button(tab, [&pager, type] { pager.SetActivePanel(type); });
    }
    return pager;
}

void UIPanel::awake() {
    SetActivePanel(TypePanel::homePanel);
}

void UIPanel::SetActivePanel(TypePanel type) {
    const int index = static_cast<int>(type);
    target = numberContent > 1 ? static_cast<float>(index) / static_cast<float>(numberContent - 1)
                               : 0.0f;
    currentPanelActive = type;
    move.kill();
    if (ScrollView* scroll = scrollRect.get()) {
        WeakRef<ScrollView> weak(scroll);
        move = scene()
                   ->tweens()
                   .value(scroll->horizontalNormalizedPosition(), target, speedMoveContent,
                          [weak](float v) {
                              if (ScrollView* s = weak.get()) s->setHorizontalNormalizedPosition(v);
                          })
                   .target(node())
                   .unscaled();
    }
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i]) tabs[i]->Active(static_cast<int>(i) == index);
    }
}

}  // namespace tt::ui
