/*
 * Builds the level map and connects its recycled rows to the campaign. Enabling the panel starts
 * the list at a row worked out from the level reached; the list then hands rows to OnFill, which
 * turns a row index into six level numbers. A pressed note leads to PlayLevel, which swaps the
 * screens inside the transition's callback.
 */
#include "ui/SelectLevelPanel.h"

#include <algorithm>

#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/ui/RectClip.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollView.h"
#include "play/view/WoodArt.h"
#include "ui/LevelNote.h"
#include "ui/List_6_NoteLevel.h"
#include "ui/ScreenServices.h"
#include "ui/UIManager.h"
#include "ui/UiKit.h"

namespace tt::ui {

using namespace platform;

namespace {
// Used both as the list's top inset and as the header's height, so the two meet exactly.
constexpr float kHeader = 170.0f;
}

SelectLevelPanel& SelectLevelPanel::Build(UIManager& ui, Node& root) {
    const UiKit& kit = ui.kit();
    auto& panel = root.addComponent<SelectLevelPanel>(ui);
    WeakRef<SelectLevelPanel> self(&panel);

    Node& backdrop = kit.fill(root, "Background");
    kit.picture(backdrop, "ui-map-bg", play::art::woodBackground(720, 1280), 720, 1280, true);

    Node& list = kit.fill(root, "EndlessScroll");
    list.getComponent<RectTransform>()->stretchToParent(0, 0, 0, kHeader);
    auto& scroll = list.addComponent<ScrollView>();
    scroll.horizontal = false;
    list.addComponent<RectClip>();
    kit.flat(list, Colour::clear(), true);  // the whole list takes drags, not only its rows
    Node& content = kit.scene.createNode("Content", &list);
    content.addComponent<RectTransform>();
    scroll.content = content.handle();
    panel.endlessScroll = &list.addComponent<EndlessScroll>();
    panel.endlessScroll->onFill = [self](int index, Node& row) {
        if (SelectLevelPanel* p = self.get()) p->OnFill(index, row);
    };
    const UiKit* kitRef = &ui.kit();
    // Runs whenever the list needs a new row, long after Build has returned, so it keeps a pointer
    // to the kit, which must outlive the panel. unlock is passed as a function, letting a note ask
    // for the level reached at that moment instead of keeping the value from when the row was
    // built.
    panel.note6Level.build = [self, kitRef](Node& parent) -> Node& {
        auto unlock = [self] { return self.get() ? self.get()->levelUnlock() : 1; };
        auto press = [self](int level) {
            if (SelectLevelPanel* p = self.get()) p->PlayLevel(level);
        };
        return List_6_NoteLevel::Build(*kitRef, parent, unlock, press).node();
    };

    // Drawn after the list, so rows never cover the title.
    Node& header = kit.node(root, "Header", {0.5f, 1.0f}, {720, kHeader}, {0, -kHeader / 2});
    kit.picture(header, "ui-shelf-720x170", art::shelf(720, static_cast<int>(kHeader)), 720,
                static_cast<int>(kHeader), true);
    Node& plaque = kit.node(header, "TitlePlaque", {0.5f, 0.5f}, {420, 100}, {0, 0});
    kit.picture(plaque, "ui-plaque-dark-420", art::board(420, 100, true), 420, 100);
    Text& title = kit.shadowedText(plaque, "TextNameBoard", {390, 80}, {0, 4}, 42.0f);
    kit.localize(title, "select_level");
    Node& close = kit.node(header, "ButtonX", {1.0f, 0.5f}, {88, 88}, {-64, 0});
    kit.picture(close, "ui-icon-close-88", art::icon(art::Icon::Close, 88), 88, 88, true);
    kit.button(close, [self] {
        if (SelectLevelPanel* p = self.get()) p->Close();
    });
    panel.buttonX = close.handle();
    return panel;
}

// Never below 1, even when the service is unset or reports 0, so level 1 always counts as reached.
int SelectLevelPanel::levelUnlock() const {
    const ScreenServices& s = ui.services();
    return s.levelUnlock ? std::max(1, s.levelUnlock()) : 1;
}

// The list is set up again on each showing, as the level reached may have moved on. Level 14 gives
// 14 / 6 - 1 = 1, the row of levels 7 to 12, just above its own row 2.
void SelectLevelPanel::onEnable() {
    if (endlessScroll)
        endlessScroll->Init(note6Level, SIZE_Y_6_NOTE, kRowCount, StartRow(levelUnlock()));
}

void SelectLevelPanel::OnFill(int index, Node& row) {
    auto* notes = row.getComponent<List_6_NoteLevel>();
    if (!notes) return;
    for (int i = 0; i < numberNotePerList; ++i) {
        // Levels count from 1 and rows from 0: row 2 holds 2 * 6 + 0 + 1 = 13 up to 18.
        if (LevelNote* note = notes->listNoteLevel[static_cast<std::size_t>(i)])
            note->SetLevel(index * numberNotePerList + i + 1);
    }
    // Set on every fill, because a recycled row may have been row 0 before.
    notes->SetBG(index == 0 ? -1 : 0);
}

void SelectLevelPanel::PlayLevel(int level) {
    // The callback captures the manager and the level, not the panel, so it does not depend on the
    // panel still existing when it runs.
    UIManager& manager = ui;
    // A replay keeps the restart count as it is.
    manager.ActiveTransitionPanel([&manager, level] {
        // The level is started before the gameplay panel is shown. With no service wired, the
        // screens still change.
        if (auto playLevel = manager.services().playCampaignLevel) playLevel(level);
        manager.ActiveGameplayPanel(true);
        manager.ActiveHomePanel(false);
        manager.ActiveSelectLevelPanel(false);
    });
}

void SelectLevelPanel::Close() {
    ui.ActiveSelectLevelPanel(false);
}

}  // namespace tt::ui
