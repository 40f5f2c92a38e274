#pragma once

// The daily challenge's tutorial: pages side by side with a dot per page. Next moves to the
// next page; on the last one it closes, or, the first time through, marks the tutorial done
// and starts today's daily level.

#include <vector>

#include "platform/engine/scene/NodeHandle.h"
#include "platform/engine/tween/TweenManager.h"
#include "ui/Popup.h"

namespace tt::ui {

class UIManager;

class TutorialDailyChallengePanel : public Popup {
public:
    static constexpr int kPages = 3;
    static constexpr float kPageWidth = 560.0f;
    static constexpr float kMoveTime = 0.5f;

    explicit TutorialDailyChallengePanel(UIManager& ui) : ui(ui) {}
    static TutorialDailyChallengePanel& Build(UIManager& ui, platform::Node& root);

    int currentPage = 0;
    platform::NodeHandle strip, indicator, buttonNext;
    std::vector<platform::NodeHandle> dots;

    void PressNext();
    void Close() { ClosePopup(); }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void PlaceAt(int page, bool animated);

    UIManager& ui;
    platform::Tween moveStrip, moveIndicator;
};

}  // namespace tt::ui
