#pragma once

// The skins and themes screen: a pop-up with two tabs, each a grid of tiles in unlock order.
// A tile shows the item and its state; tapping an owned or free item puts it in use, and an
// unlocked item that is not free is claimed with a rewarded video. The screen reads and
// changes the catalogue (Skin_Theme_Data, found in the screen services) and nothing else;
// without a catalogue it opens empty.

#include <vector>

#include "economy/RewardTables.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/scene/NodeHandle.h"
#include "ui/Popup.h"

namespace tt::ui {

class SkinUI;
class ThemeUI;
class UIManager;

class SkinPanel : public Popup {
public:
    static constexpr float TIME = 0.3f;
    static constexpr float RATIO_FADE_BLACK = 0.6f;

    explicit SkinPanel(UIManager& ui) : ui(ui) {}
    static SkinPanel& Build(UIManager& ui, platform::Node& root);

    // Refreshes every tile from the catalogue: skins, then themes.
    void UpdateUI();
    void EquipSkin(const economy::DataUnlockLevel& entry);
    void EquipTheme(const economy::DataUnlockLevel& entry);
    void OnClickTube() { SelectTab(true); }
    void OnClickThemes() { SelectTab(false); }
    void Close() { ClosePopup(); }
    bool skinsTabShown() const { return onSkins; }

    platform::NodeHandle listContentSkinTube, listContentTheme, contentTube, contentThemes;
    platform::NodeHandle buttonX, buttonTube, buttonThemes;
    platform::NodeHandle bgTabOnTube, bgTabOnThemes, bgTabOffTube, bgTabOffThemes;
    platform::NodeHandle unlockMoreCard;
    platform::WeakRef<platform::Text> title;
    std::vector<economy::DataUnlockLevel> dataSkinTube, dataThemes;
    std::vector<platform::WeakRef<SkinUI>> listSkinUI;
    std::vector<platform::WeakRef<ThemeUI>> listThemeUI;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void SelectTab(bool skins);
    void BuildTiles();

    UIManager& ui;
    bool onSkins = true;
};

}  // namespace tt::ui
