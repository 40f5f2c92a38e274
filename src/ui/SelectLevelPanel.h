#pragma once

// The level map: every campaign level in rows of six along a winding path, on a list that
// keeps only a few rows and recycles them as it scrolls. It opens at the row before the one
// holding the level reached; any level up to that one starts behind the fade.

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NodeHandle.h"
#include "ui/EndlessScroll.h"

namespace tt::ui {

class UIManager;

class SelectLevelPanel : public platform::Component {
public:
    static constexpr int numberNotePerList = 6;
    static constexpr float SIZE_Y_6_NOTE = 728.0f;
    static constexpr int kRowCount = 9999;

    static SelectLevelPanel& Build(UIManager& ui, platform::Node& root);
    explicit SelectLevelPanel(UIManager& ui) : ui(ui) {}

    void OnFill(int index, platform::Node& row);
    void PlayLevel(int level);
    void Close();
    // The row the map opens at for a level reached.
    static int StartRow(int levelUnlock) { return levelUnlock / numberNotePerList - 1; }

    EndlessScroll::RowTemplate note6Level;
    platform::NodeHandle buttonX;
    EndlessScroll* endlessScroll = nullptr;

protected:
    void onEnable() override;

private:
    int levelUnlock() const;
    UIManager& ui;
};

}  // namespace tt::ui
