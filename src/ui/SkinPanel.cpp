/*
 * Builds the two-tab pop-up once and afterwards only refreshes the states of its tiles. Build lays
 * out the frame, the tabs and the two scrolling pages, then calls BuildTiles, which needs the list
 * handles set just before and fills both lists from the player data and the catalogue. A tap on a
 * tile comes back through its callBack to EquipSkin or EquipTheme, which change the catalogue and
 * re-read the states of that tab's tiles. The callbacks hold weak references to the panel, so one
 * that fires after the panel is gone does nothing.
 */
#include "ui/SkinPanel.h"

#include <algorithm>

#include "economy/DataManager.h"
#include "economy/Skin_Theme_Data.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/ui/RectClip.h"
#include "platform/engine/ui/ScrollView.h"
#include "ui/PopupFrame.h"
#include "ui/SkinUI.h"
#include "ui/ThemeUI.h"
#include "ui/UIManager.h"
#include "ui/UiKit.h"
#include "ui/UiText.h"

namespace tt::ui {

using namespace platform;
using economy::DataUnlockLevel;

namespace {

constexpr Vec2 kBoard{660, 1080};
constexpr Vec2 kTab{290, 88};
constexpr Vec2 kPage{600, 820};
constexpr int kColumns = 3;
constexpr float kGap = 15.0f;

// The tile's place in a grid of three columns, from the page's top-left corner.
Vec2 gridPosition(std::size_t index, Vec2 tile) {
    // With 180 by 270 tiles, index 4 is column 1, row 1: x = 15 + 195 + 90 = 300, the middle of
    // the page, and y = -(10 + 294 + 135) = -439. Three such columns with their gaps fill the
    // width of 600 exactly. The result is the tile's centre, and y is negative because the grid
    // grows downwards.
    const auto column = static_cast<float>(index % kColumns);
    const auto row = static_cast<float>(index / kColumns);
    return {kGap + column * (tile.x + kGap) + tile.x / 2, -(10 + row * (tile.y + 24) + tile.y / 2)};
}

// The list is as tall as its rows (at least the page), its top at the page's top.
void fitList(NodeHandle& list, std::size_t count, Vec2 tile) {
    // Rounds up, so a part-filled row counts in full: 7 items give (7 + 2) / 3 = 3 rows. With
    // tiles 270 high that is 10 + 3 * 294 = 892; 6 items need only 598 and get the page's 820. No
    // items give 0 rows and also the page height.
    const auto rows = static_cast<float>((count + kColumns - 1) / kColumns);
    const float height = std::max(kPage.y, 10 + rows * (tile.y + 24));
    if (Node* n = list.get())
        if (auto* rect = n->getComponent<RectTransform>()) {
            rect->setSizeDelta({kPage.x, height});
            // The position is that of the list's centre, so half the height down puts its top edge
            // at the anchor. It must follow every change of height.
            rect->setAnchoredPosition({0, -height / 2});
        }
}

void place(Node& tile, Vec2 at) {
    if (auto* rect = tile.getComponent<RectTransform>()) rect->setAnchoredPosition(at);
}

// The amber and the wooden picture lie on top of each other, both filling the tab. Their handles
// go out through on and off, and SelectTab shows one of the two; until it has run, both are
// active.
Node& tabButton(const UiKit& kit, Node& parent, const char* name, float x, const char* key,
                NodeHandle& on, NodeHandle& off, std::function<void()> onClick) {
    Node& tab = kit.node(parent, name, {0.5f, 1.0f}, kTab, {x, -112});
    const int w = static_cast<int>(kTab.x), h = static_cast<int>(kTab.y);
    Node& offPicture = kit.fill(tab, "BgTabOff");
    kit.picture(offPicture, "ui-pill-wood-290", art::pill(w, h, art::ButtonTone::Wood), w, h, true);
    Node& onPicture = kit.fill(tab, "BgTabOn");
    kit.picture(onPicture, "ui-pill-amber-290", art::pill(w, h, art::ButtonTone::Amber), w, h,
                true);
    on = onPicture.handle();
    off = offPicture.handle();
    Node& label = kit.node(tab, "Text", {0.5f, 0.5f}, {250, 70}, {0, 4});
    kit.localize(kit.text(label, 40.0f, colours::kInk), key);
    kit.button(tab, std::move(onClick));
    return tab;
}

}  // namespace

SkinPanel& SkinPanel::Build(UIManager& ui, Node& root) {
    const UiKit& kit = ui.kit();
    auto& panel = root.addComponent<SkinPanel>(ui);
    panel.fadeBlack = RATIO_FADE_BLACK;
    WeakRef<SkinPanel> self(&panel);
    PopupFrame frame = buildPopupFrame(kit, root, panel, kBoard, [self] {
        if (SkinPanel* p = self.get()) p->Close();
    });
    panel.title = frame.title;
    // The frame must contain a node named ButtonX, as the result of find is used without a null
    // check.
    panel.buttonX = frame.content->find("ButtonX")->handle();
    Node& content = *frame.content;

    // The tabs are 290 wide and centred at -150 and 150, so they span -295 to -5 and 5 to 295: a
    // gap of 10 between them, within the page's width of 600.
    panel.buttonTube = tabButton(kit, content, "ButtonTube", -150, "tab_skin", panel.bgTabOnTube,
                                 panel.bgTabOffTube, [self] {
                                     if (SkinPanel* p = self.get()) p->OnClickTube();
                                 }).handle();
    panel.buttonThemes = tabButton(kit, content, "ButtonThemes", 150, "themes",
                                   panel.bgTabOnThemes, panel.bgTabOffThemes, [self] {
                                       if (SkinPanel* p = self.get()) p->OnClickThemes();
                                   }).handle();

    // Each page is a viewport: more tiles than fit scroll up and down, clipped at its edges.
    for (int page = 0; page < 2; ++page) {
        // The tabs end 112 + 44 = 156 below the top edge. The page starts at 180 and ends at 1000,
        // which leaves the bottom strip to the card hint.
        Node& pageNode = kit.node(content, page == 0 ? "ContentTube" : "ContentThemes",
                                  {0.5f, 1.0f}, kPage, {0, -180 - kPage.y / 2});
        auto& scroll = pageNode.addComponent<ScrollView>();
        scroll.horizontal = false;
        pageNode.addComponent<RectClip>();
        kit.flat(pageNode, Colour::clear(), true);  // drags between the tiles scroll too
        Node& list = kit.node(pageNode, page == 0 ? "ListContentSkinTube" : "ListContentTheme",
                              {0.5f, 1.0f}, kPage, {0, -kPage.y / 2});
        scroll.content = list.handle();
        (page == 0 ? panel.contentTube : panel.contentThemes) = pageNode.handle();
        (page == 0 ? panel.listContentSkinTube : panel.listContentTheme) = list.handle();
    }

    Node& hint = kit.node(content, "UnlockMoreCard", {0.5f, 0.0f}, {600, 50}, {0, 50});
    kit.localize(kit.text(hint, 32.0f, colours::kInk, false), "unlock_more_card");
    panel.unlockMoreCard = hint.handle();

    // Comes last because the tiles are parented to the lists made above.
    panel.BuildTiles();
    return panel;
}

void SkinPanel::BuildTiles() {
    ScreenServices& services = ui.services();
    economy::DataManager* data = services.data;
    auto* catalogue = services.Find<economy::Skin_Theme_Data>();
    // Without either source both lists stay empty at page height. Nothing builds the tiles later,
    // since Build is the only caller.
    if (data == nullptr || catalogue == nullptr) return;
    // Level mode lists the items of the unlock table, card mode the whole catalogue.
    auto levelList = [](const economy::LevelUnlockMap& map) {
        std::vector<DataUnlockLevel> list;
        for (const auto& [id, level] : map.entries()) list.push_back({id, level});
        // The entries arrive in the map's own order; the sorted order is the one the grid
        // positions follow.
        economy::SortLevelUnlock(list);
        return list;
    };
    // The mode is read once, here, so the set of tiles is fixed for the panel's life. onEnable
    // reads it again, but only for the hint.
    const bool cardMode = data->isCardLegacy();
    dataSkinTube = cardMode ? catalogue->dataSkinTube : levelList(data->levelSkinUnlock());
    dataThemes = cardMode ? catalogue->dataThemes : levelList(data->levelThemeUnlock());
    fitList(listContentSkinTube, dataSkinTube.size(), SkinUI::kSize);
    fitList(listContentTheme, dataThemes.size(), ThemeUI::kSize);

    const CatalogueTileServices tileServices{data, catalogue, services.video};
    const UiKit& kit = ui.kit();
    WeakRef<SkinPanel> self(this);
    for (std::size_t i = 0; i < dataSkinTube.size(); ++i) {
        // A copy, which the callback below captures by value, so a tap does not depend on the
        // vector staying unchanged. The callback ignores its own argument because EquipSkin needs
        // the level as well as the id.
        const DataUnlockLevel entry = dataSkinTube[i];
        SkinUI& tile = SkinUI::Create(kit, *listContentSkinTube.get(), tileServices, entry.id);
        place(tile.node(), gridPosition(i, SkinUI::kSize));
        tile.SetState(catalogue->GetStatByID(entry.id));
        tile.SetData(entry.id, entry.level);
        tile.callBack = [self, entry](int) {
            if (SkinPanel* p = self.get()) p->EquipSkin(entry);
        };
        // The scene's nodes own the tiles; the panel keeps weak references and checks them at each
        // use.
        listSkinUI.emplace_back(&tile);
    }
    for (std::size_t i = 0; i < dataThemes.size(); ++i) {
        const DataUnlockLevel entry = dataThemes[i];
        ThemeUI& tile = ThemeUI::Create(kit, *listContentTheme.get(), tileServices);
        place(tile.node(), gridPosition(i, ThemeUI::kSize));
        tile.SetData(entry.id, entry.level);
        tile.SetState(catalogue->GetStatThemeByID(entry.id));
        tile.callBack = [self, entry](int) {
            if (SkinPanel* p = self.get()) p->EquipTheme(entry);
        };
        listThemeUI.emplace_back(&tile);
    }
}

// Scrolling is stopped before the lists are moved, or the speed left from the last drag could
// carry them away from the top again.
void SkinPanel::onEnable() {
    // Each opening shows the first rows (set directly: the pop-up starts scaled to nothing).
    for (NodeHandle* page : {&contentTube, &contentThemes})
        if (Node* n = page->get())
            if (auto* scroll = n->getComponent<ScrollView>()) scroll->stopMovement();
    for (NodeHandle* list : {&listContentSkinTube, &listContentTheme})
        if (Node* n = list->get())
            if (auto* rect = n->getComponent<RectTransform>())
                rect->setAnchoredPosition({0, -rect->sizeDelta().y / 2});
    const economy::DataManager* data = ui.services().data;
    if (Node* hint = unlockMoreCard.get()) hint->setActive(data != nullptr && data->isCardLegacy());
    OpenPopup();
    SelectTab(true);
    // The tiles outlive a closing, so their states are read anew for whatever changed in the
    // catalogue meanwhile.
    UpdateUI();
}

// Only the theme tiles are asked to drop their pictures while the panel is hidden. The tiles
// themselves stay for the next opening.
void SkinPanel::onDisable() {
    for (auto& tile : listThemeUI)
        if (ThemeUI* t = tile.get()) t->DropPicture();
}

// Sets both pictures of both tabs and both pages on every call, so exactly one side shows whatever
// was active before, including the state left by Build.
void SkinPanel::SelectTab(bool skins) {
    onSkins = skins;
    auto show = [](NodeHandle& n, bool on) {
        if (Node* node = n.get()) node->setActive(on);
    };
    show(bgTabOnTube, skins);
    show(bgTabOffTube, !skins);
    show(bgTabOnThemes, !skins);
    show(bgTabOffThemes, skins);
    show(contentTube, skins);
    show(contentThemes, !skins);
    if (Text* text = title.get()) {
        const std::string caption = LocalizeKey(skins ? "tab_skin" : "themes");
        text->setText(caption);
        ApplyFont(*text);
        // The title is drawn twice, and its shadow is a separate text under the same parent. Both
        // need the same caption and font, or the old caption would show behind the new one.
        if (Node* shadow = text->node().parent()->find("TextNameBoardShadow"))
            if (auto* back = shadow->getComponent<Text>()) {
                back->setText(caption);
                ApplyFont(*back);
            }
    }
}

void SkinPanel::UpdateUI() {
    auto* catalogue = ui.services().Find<economy::Skin_Theme_Data>();
    if (catalogue == nullptr) return;
    for (auto& tile : listSkinUI)
        if (SkinUI* t = tile.get()) t->SetState(catalogue->GetStatByID(t->idCurrent));
    for (auto& tile : listThemeUI)
        if (ThemeUI* t = tile.get()) t->SetState(catalogue->GetStatThemeByID(t->idCurrent));
}

// An owned skin is equipped whatever its level. One not owned must be both unlocked and free at
// its level; otherwise the tap changes nothing here, and the way to get it is the tile's own
// claim.
void SkinPanel::EquipSkin(const DataUnlockLevel& entry) {
    auto* catalogue = ui.services().Find<economy::Skin_Theme_Data>();
    economy::DataManager* data = ui.services().data;
    if (catalogue == nullptr || data == nullptr) return;
    if (!catalogue->CheckOwnSkinTube(entry.id)) {
        if (!catalogue->CheckUnlockSkinTube(entry.id)) return;
        if (!data->IsUnlockSkinFreeByLevel(entry.level)) return;
    }
    catalogue->SetCurrentSkinEquip(entry.id);
    // The whole tab is re-read because the skin in use before may change its state together with
    // the tapped one.
    for (auto& tile : listSkinUI)
        if (SkinUI* t = tile.get()) t->SetState(catalogue->GetStatByID(t->idCurrent));
}

// The same three checks as for skins, asked of the theme side of the catalogue and the player
// data. Only the theme tiles are refreshed.
void SkinPanel::EquipTheme(const DataUnlockLevel& entry) {
    auto* catalogue = ui.services().Find<economy::Skin_Theme_Data>();
    economy::DataManager* data = ui.services().data;
    if (catalogue == nullptr || data == nullptr) return;
    if (!catalogue->CheckOwnThemeByID(entry.id)) {
        if (!catalogue->CheckUnlockThemeByID(entry.id)) return;
        if (!data->IsUnlockThemeFreeByLevel(entry.level)) return;
    }
    catalogue->SetCurrentThemeSelected(entry.id);
    for (auto& tile : listThemeUI)
        if (ThemeUI* t = tile.get()) t->SetState(catalogue->GetStatThemeByID(t->idCurrent));
}

}  // namespace tt::ui
