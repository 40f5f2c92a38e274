/*
 * Animates progress bars from an earlier value to the current one, with the "value/max" text
 * following the fill. Both classes draw through the same show helper, first for the starting value
 * and then for each tween step. The win panel ends with a shake of its icon and has a dimmed
 * offline state, while the plain bar ends by calling its owner's callback. Each keeps its tween in
 * fill, killed on a new SetData and on disable.
 */
#include "ui/ProgressionWinPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"

namespace tt::ui {

using namespace platform;

float BarFill(float value, int max) {
    // Rules out a division by zero, and a NaN, which clamp would let through.
    if (max <= 0 || !std::isfinite(value)) return 0.0f;
    // For example 7 of 20 gives 0.35, and 25 of 20 stays at 1.
    return std::clamp(value / static_cast<float>(max), 0.0f, 1.0f);
}

std::string BarText(float value, int max) {
    const int shownMax = std::max(0, max);
    // The finite check must precede the cast, as converting NaN or infinity to int is undefined.
    // The cast drops the fraction, so 7.9 of 20 still reads "7/20".
    int v = std::isfinite(value) ? static_cast<int>(value) : 0;
    // A negative max was raised to 0 above, so the upper bound is never below the lower one, which
    // clamp requires.
    v = std::clamp(v, 0, shownMax);
    return std::to_string(v) + "/" + std::to_string(shownMax);
}

namespace {

void show(const WeakRef<Text>& text, const WeakRef<Image>& image, float value, int max) {
    if (Text* t = text.get()) t->setText(BarText(value, max));
    if (Image* i = image.get()) i->setFillAmount(BarFill(value, max));
}

}  // namespace

// The current value comes before the last one in the parameters, but the bar runs from last to
// current.
void ProgressionWinPanel::SetData(int max, int current, int last, bool isOffline) {
    // Stops an earlier run first, or its steps would overwrite the new values.
    fill.kill();
    show(textProcess, progressImage, static_cast<float>(last), max);
    SetOffline(isOffline);
    // Offline, the bar stays at the last value and no tween starts.
    if (isOffline) return;
    // The steps run later, so they look the panel up again instead of holding a plain pointer.
    WeakRef<ProgressionWinPanel> self(this);
    fill = scene()
               ->tweens()
               .value(static_cast<float>(last), static_cast<float>(current), speedFillAmount,
                      [self, max](float v) {
                          if (ProgressionWinPanel* p = self.get())
                              show(p->textProcess, p->progressImage, v, max);
                      })
               .delay(speedDelay)
               .ease(Ease::Linear)
               .unscaled()
               .onComplete([self] {
                   ProgressionWinPanel* p = self.get();
                   if (!p) return;
                   if (SkeletonAnimation* icon = p->skeleton.get())
                       icon->setAnimation(0, "shake", false);
               })
               .target(node());
}

void ProgressionWinPanel::SetOffline(bool isOffline) {
    if (CanvasGroup* group = canvasGroup.get()) group->setAlpha(isOffline ? 0.5f : 1.0f);
    if (Node* n = hideOffline.get()) n->setActive(!isOffline);
}

void ProgressionWinPanel::onDisable() {
    fill.kill();
}

// Works as the win panel's version does, but has no offline case. The callback is moved into the
// completion handler and may be empty.
void ProgressionBar::SetData(int max, int current, int last, std::function<void()> callback) {
    fill.kill();
    show(textProcess, progressImage, static_cast<float>(last), max);
    WeakRef<ProgressionBar> self(this);
    fill = scene()
               ->tweens()
               .value(static_cast<float>(last), static_cast<float>(current), speedFillAmount,
                      [self, max](float v) {
                          if (ProgressionBar* p = self.get())
                              show(p->textProcess, p->progressImage, v, max);
                      })
               .delay(speedDelay)
               .ease(Ease::Linear)
               .unscaled()
               .onComplete([callback = std::move(callback)] {
                   if (callback) callback();
               })
               .target(node());
}

void ProgressionBar::onDisable() {
    fill.kill();
}

}  // namespace tt::ui
