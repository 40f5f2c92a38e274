/*
 * Lays out one calendar cell and moves it between blank and dated. Build makes the nodes and
 * leaves the cell blank; SetDay stores the date and callback, then calls Refresh, which works out
 * from the month's record and today what shows and whether Press does anything. PooledItemDay
 * blanks the cell both when it is taken and when it is returned, so no date or callback carries
 * over to the next use.
 */
#include "ui/ItemDay.h"

#include "platform/engine/scene/Node.h"
#include "ui/DailySpinArt.h"
#include "ui/UiKit.h"
#include "ui/UiText.h"

namespace tt::ui {

using namespace platform;

ItemDay& ItemDay::Build(const UiKit& kit, Node& node) {
    auto& item = node.addComponent<ItemDay>();
    const int size = static_cast<int>(kSize);
    Node& tileNode = kit.node(node, "Tile", {0.5f, 0.5f}, {kSize, kSize});
    kit.picture(tileNode, "ui-day-tile", art::dayTile(size), size, size, true);
    item.tile = tileNode.handle();
    Node& mark = kit.node(node, "CurrentSelect", {0.5f, 0.5f}, {kSize + 8, kSize + 8});
    kit.picture(mark, "ui-day-select", art::daySelect(size + 8), size + 8, size + 8);
    item.currentSelect = mark.handle();
    Node& text = kit.node(node, "TextDay", {0.5f, 0.5f}, {kSize, kSize}, {0, 2});
    item.textDay = &kit.text(text, 38.0f, item.colorEnable);
    Node& done = kit.node(node, "CompleteImage", {0.5f, 0.5f}, {kSize, kSize});
    kit.picture(done, "ui-day-done", art::dayDone(size), size, size);
    item.completeImage = done.handle();
    WeakRef<ItemDay> self(&item);
    item.buttonSelect = &kit.button(node, [self] {
        if (ItemDay* i = self.get()) i->Press();
    });
    item.SetBlank();
    return item;
}

void ItemDay::SetBlank() {
    day = month = year = 0;
    callbackSelect = {};
    monthChallenge.reset();
    isSelectable = false;
    // Only the parts are hidden; the cell's own node stays as it was.
    for (NodeHandle* n : {&tile, &completeImage, &currentSelect})
        if (Node* node = n->get()) node->setActive(false);
    if (Text* t = textDay.get()) t->node().setActive(false);
    if (Button* b = buttonSelect.get()) b->setInteractable(false);
}

void ItemDay::SetDay(int d, int m, int y, std::function<void(ItemDay&)> onSelect,
                     const modes::MonthChallenge* record, int today) {
    day = d;
    month = m;
    year = y;
    callbackSelect = std::move(onSelect);
    monthChallenge.reset();
    // Copied, so the caller's record need not outlive this call, and Refresh keeps judging by this
    // snapshot.
    if (record) monthChallenge = *record;
    if (Node* n = tile.get()) n->setActive(true);
    if (Text* t = textDay.get()) {
        t->setText(std::to_string(d));
        ApplyFont(*t);
    }
    SetSelect(false);
    Refresh(today);
}

void ItemDay::Refresh(int today) {
    if (blank()) return;
    const bool won = complete();
    ShowComplete(won);
    // With today 10 March 2024 (20240310), an unwon 5 March (20240305) can be chosen and 11 March
    // (20240311) cannot.
    isSelectable = !won && date() <= today;
    if (Button* b = buttonSelect.get()) b->setInteractable(isSelectable);
    if (Text* t = textDay.get()) t->setColour(isSelectable ? colorEnable : colorDisable);
    if (Node* n = tile.get()) {
        if (auto* image = n->getComponent<Image>())
            image->setColour(isSelectable || won ? Colour::white() : Colour(0.8f, 0.75f, 0.7f, 0.8f));
    }
    if (!isSelectable) SetSelect(false);
}

void ItemDay::ShowComplete(bool on) {
    if (Node* n = completeImage.get()) n->setActive(on);
    if (Text* t = textDay.get()) t->node().setActive(!on);
}

void ItemDay::SetSelect(bool on) {
    if (Node* n = currentSelect.get()) n->setActive(on);
}

bool ItemDay::selected() const {
    const Node* n = currentSelect.get();
    return n && n->activeSelf();
}

void ItemDay::Press() {
    if (!isSelectable) return;
    // Calls a copy: the callback may blank or refill this cell, which would replace callbackSelect
    // while it is still running.
    if (auto callback = callbackSelect) callback(*this);
}

void PooledItemDay::onTake(const device::PoolPlacement&) {
    // Placed by its page, once it sits in the page's grid.
    if (Node* n = handle.get()) {
        n->setLocalScale(1.0f);
        n->setActive(true);
        item->SetBlank();
    }
}

void PooledItemDay::onReturn() {
    // The handle is checked first because item is a plain pointer into the same node.
    if (Node* n = handle.get()) {
        item->SetBlank();
        if (Node* home = resting.get()) n->setParent(home);
        n->setActive(false);
    }
}

}  // namespace tt::ui
