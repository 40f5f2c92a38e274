#include "ui/HomePanel.h"

#include "economy/DataManager.h"
#include "platform/engine/assets/TextureCache.h"
#include "platform/engine/scene/Node.h"
#include "play/view/WoodArt.h"
#include "ui/ScreenServices.h"
#include "ui/UIManager.h"
#include "ui/UIPanel.h"
#include "ui/UiKit.h"
#include "ui/UiText.h"

namespace tt::ui {

using namespace platform;

namespace {
int playableLevel(const ScreenServices& s) {
    return s.levelUnlock ? std::max(1, s.levelUnlock()) : 1;
}
}  // namespace

HomePanel& HomePanel::Build(UIManager& ui, Node& root) {
    const UiKit& kit = ui.kit();
    auto& home = root.addComponent<HomePanel>(ui);
    Node& backdrop = kit.fill(root, "Background");
    kit.picture(backdrop, "ui-home-bg", play::art::woodBackground(720, 1280), 720, 1280, true);

    std::array<Node*, 4> pages{};
    Node& pagerNode = kit.fill(root, "UIPanel");
    home.pager = &UIPanel::Build(kit, pagerNode, pages);

    Node& page = *pages[0];
    Node& sign = kit.node(page, "Sign", {0.5f, 1.0f}, {600, 180}, {0, -230});
    kit.picture(sign, "ui-board-600x180", art::board(600, 180), 600, 180);
    kit.shadowedText(sign, "Title", {570, 110}, {0, 8}, 76.0f).setText("Timber Tubes");
    Node& level = kit.node(page, "TextLevel", {0.5f, 0.5f}, {500, 80}, {0, 40});
    Text& levelText = kit.text(level, 54.0f, colours::kCream);
    kit.localize(levelText, "level_x",
                 [&home] { return LocalizeFormat("level_x", playableLevel(home.ui.services())); });
    home.textLevel = &levelText;
    Node& play = kit.node(page, "ButtonPlay", {0.5f, 0.0f}, {360, 120}, {0, 180});
    kit.picture(play, "ui-pill-amber-360x120", art::pill(360, 120, art::ButtonTone::Amber), 360,
                120, true);
    Node& playText = kit.node(play, "Text", {0.5f, 0.5f}, {320, 90}, {0, 5});
    kit.localize(kit.text(playText, 52.0f, colours::kInk), "play");
    kit.button(play, [&home] { home.PressPlay(); });

    for (std::size_t i = 1; i < pages.size(); ++i) {
        Node& board = kit.node(*pages[i], "Board", {0.5f, 0.5f}, {520, 200}, {0, 80});
        kit.picture(board, "ui-board-520x200", art::board(520, 200), 520, 200);
        Node& text = kit.node(board, "Text", {0.5f, 0.5f}, {480, 80}, {0, 4});
        kit.localize(kit.text(text, 44.0f, colours::kCream), "coming_soon");
    }
    return home;
}

void HomePanel::onEnable() {
    if (Text* t = textLevel.get()) {
        if (auto* label = t->node().getComponent<LocalizedLabel>()) label->Refresh();
    }
}

void HomePanel::PressPlay() {
    const int level = playableLevel(ui.services());
    UIManager& manager = ui;
    manager.ActiveTransitionPanel([&manager, level] {
        manager.ActiveHomePanel(false);
        // The play button starts the reached level afresh: its restarts count from 0.
        if (economy::DataManager* data = manager.services().data) data->numberRestartCache = 0;
        if (auto playLevel = manager.services().playCampaignLevel) playLevel(level);
        manager.ActiveGameplayPanel(true);
    });
}

}  // namespace tt::ui
