/*
 * Turns the screen's height/width ratio into a canvas match value. Apply computes it and notes the
 * screen size used; update compares that size each frame and calls Apply again when it differs.
 */
#include "device/screen/CanvasScaleMatch.h"

#include <algorithm>

#include "platform/engine/scene/Scene.h"
#include "platform/engine/ui/Canvas.h"

namespace tt::device {

CanvasScaleMatch::CanvasScaleMatch(platform::Canvas& canvas, platform::Vec2 matchRange,
                                   platform::Vec2 aspectRange)
    : canvasScaler(&canvas), matchRange(matchRange), aspectRange(aspectRange) {}

float CanvasScaleMatch::MatchFor(float width, float height, platform::Vec2 matchRange,
                                 platform::Vec2 aspectRange) {
    const float span = aspectRange.y - aspectRange.x;
    // A range without width (or a screen without one) takes the low end.
    float t = 0.0f;
    // With matchRange 0 to 1 and aspectRange 1.5 to 2, a 1000 x 1750 screen has ratio 1.75, so t
    // is 0.5 and the match 0.5.
    if (span != 0.0f && width > 0.0f) t = std::clamp((height / width - aspectRange.x) / span, 0.0f, 1.0f);
    return matchRange.x + (matchRange.y - matchRange.x) * t;
}

void CanvasScaleMatch::Apply() {
    platform::Canvas* canvas = canvasScaler.get();
    platform::Scene* s = scene();
    if (canvas == nullptr || s == nullptr) return;
    // Noted only past the check above: after an early return the old size stays and update() tries
    // again.
    appliedWidth = s->screen().width;
    appliedHeight = s->screen().height;
    canvas->setMatchWidthOrHeight(MatchFor(static_cast<float>(appliedWidth),
                                           static_cast<float>(appliedHeight), matchRange,
                                           aspectRange));
}

void CanvasScaleMatch::update() {
    if (scene()->screen().width != appliedWidth || scene()->screen().height != appliedHeight) Apply();
}

}  // namespace tt::device
