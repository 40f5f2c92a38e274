#pragma once

// The challenge screen: the levels of the normal or the hard mode, a page of tiles at a time,
// the page that holds the first level not yet won. The hard tab shows a lock panel until enough
// normal levels are won. Back from a level, a fresh page pops its tiles in one by one.

#include <vector>

#include "core/GameTypes.h"
#include "platform/engine/render/Image.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NodeHandle.h"
#include "platform/engine/ui/ScrollView.h"

namespace tt::modes {
class ChallengeData;
class ChallengeProgress;
}  // namespace tt::modes

namespace tt::ui {

class ItemLevelChallenge;
class UIManager;

class ChallengeModePanel : public platform::Component {
public:
    static constexpr int kColumns = 3;
    static constexpr int kRows = 4;
    static constexpr float kTilePop = 0.2f;   // each tile's scale-in
    static constexpr float kTileStep = 0.15f;  // between two tiles' starts

    explicit ChallengeModePanel(UIManager& ui) : ui(ui) {}
    static ChallengeModePanel& Build(UIManager& ui, platform::Node& root);

    // The tabs and the close button (each forgets the level just played first).
    void PressNormalTab();
    void PressHardTab();
    void PressClose();
    // The test controls.
    void ResetLevelPlay();
    void FakeLevelPlay();

    // What the last filled page showed (for the tests and the designers' tools).
    int firstLevel() const { return pageFirst; }
    int completedOnPage() const { return pageSum; }
    float scrollPosition() const { return pageScroll; }
    bool entryAnimating() const { return entryRunning; }

    std::vector<platform::WeakRef<ItemLevelChallenge>> listItemLevelChallenge;
    platform::WeakRef<platform::ScrollView> scroll;
    platform::NodeHandle lockMode;
    platform::NodeHandle buttonHard, onHard;  // the normal tab and its selected look
    platform::NodeHandle buttonEpic, onEpic;  // the hard tab and its selected look
    platform::NodeHandle buttonClose;
    platform::WeakRef<platform::Text> textTitleMode, textProcessMode;
    platform::WeakRef<platform::Image> progressImageMode;
    platform::WeakRef<platform::Text> textTitleUnlockEpic, textProcessUnlockEpic;
    platform::WeakRef<platform::Image> progressImageUnlockEqic;
    bool isLastSelectEpic = false;
    platform::NodeHandle pageHeader;  // the page's title and progress

protected:
    void onEnable() override;
    void onDisable() override;

private:
    modes::ChallengeData* challenges() const;
    void ShowNormal();
    void ShowHard();
    void FillPage(modes::ChallengeProgress& progress, core::ModeChallenge mode);
    void StopRoutines();
    int pageSize() const;

    UIManager& ui;
    int pageFirst = 0;
    int pageSum = 0;
    float pageScroll = 1.0f;
    bool entryRunning = false;
};

}  // namespace tt::ui
