#pragma once

// The victory screen's progress bars: the chest and card bars (ProgressionWinPanel, dimmed
// while offline, the icon shakes when the fill arrives) and the skin and theme bars
// (ProgressionBar). Each shows last/max at once, then fills up to current on real time.

#include <functional>

#include "platform/engine/anim/SkeletonAnimation.h"
#include "platform/engine/render/Image.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NodeHandle.h"
#include "platform/engine/tween/TweenManager.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace tt::ui {

// value / max for a fill image; 0 when max is 0 or less (never NaN).
float BarFill(float value, int max);
// "value/max" with value truncated and kept within 0..max.
std::string BarText(float value, int max);

class ProgressionWinPanel : public platform::Component {
public:
    platform::WeakRef<platform::Text> textProcess, textTitle;
    platform::WeakRef<platform::Image> progressImage;
    platform::WeakRef<platform::SkeletonAnimation> skeleton;
    platform::NodeHandle effect;
    float speedDelay = 0.3f;
    float speedFillAmount = 0.6f;
    platform::WeakRef<platform::CanvasGroup> canvasGroup;
    platform::NodeHandle hideOffline;

    void SetData(int max, int current, int last, bool isOffline);
    void SetOffline(bool isOffline);
    bool filling() const { return fill.active(); }

protected:
    void onDisable() override;

private:
    platform::Tween fill;
};

class ProgressionBar : public platform::Component {
public:
    platform::WeakRef<platform::Text> titleProcess, textProcess;
    platform::WeakRef<platform::Image> progressImage;
    float speedDelay = 0.3f;
    float speedFillAmount = 0.6f;

    void SetData(int max, int current, int last, std::function<void()> callback);

protected:
    void onDisable() override;

private:
    platform::Tween fill;
};

}  // namespace tt::ui
