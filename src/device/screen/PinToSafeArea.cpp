/*
 * Insets each pinned rect by the screen edges outside the safe area. Pin, onEnable and update all
 * lead to ApplySafeArea, which converts pixels to canvas units, stretches the rects and notes the
 * values used, so update stays idle until one changes.
 */
#include "device/screen/PinToSafeArea.h"

#include <sstream>

#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/game/GameLog.h"

namespace tt::device {

void PinToSafeArea::Pin(platform::Node& rect) {
    pinnedRects.push_back(rect.handle());
    // While disabled the rect is only listed; onEnable places it later.
    if (isActiveAndEnabled()) ApplySafeArea();
}

void PinToSafeArea::onEnable() {
    ApplySafeArea();
}

void PinToSafeArea::update() {
    const platform::ScreenInfo& screen = scene()->screen();
    if (screen.safeArea != lastSafeArea || screen.width != lastWidth ||
        screen.height != lastHeight)
        ApplySafeArea();
}

void PinToSafeArea::ApplySafeArea() {
    if (scene() == nullptr) return;
    const platform::ScreenInfo& screen = scene()->screen();
    const platform::Rect safe = screen.safeArea;
    auto* rectTransform = node().getComponent<platform::RectTransform>();
    const float width = static_cast<float>(screen.width);
    const float height = static_cast<float>(screen.height);
    // Canvas units per pixel: a rect 500 wide on a 1000 pixel screen gives 0.5, so 40 covered
    // pixels on the left become an inset of 20. Without a rect or a screen width the ratio is 1.
    const float r = rectTransform != nullptr && width > 0.0f ? rectTransform->size().x / width : 1.0f;
    const platform::Vec2 max = safe.max();
    std::ostringstream line;
    line << "Safe xMin " << safe.x << ", xMax " << max.x << ", yMin " << safe.y << ", yMax "
         << max.y << ", screenwidth " << screen.width << ", screenwidthHight " << screen.height
         << ", scaleRatio " << r;
    sdk::GameLog::Debug(line.str());
    for (const platform::NodeHandle& pinned : pinnedRects) {
        platform::Node* n = pinned.get();
        auto* rect = n != nullptr ? n->getComponent<platform::RectTransform>() : nullptr;
        // The node may be gone or have no rect; its handle stays listed and is skipped.
        if (rect == nullptr) continue;
        rect->stretchToParent(r * safe.x, r * safe.y, r * (width - max.x), r * (height - max.y));
    }
    lastSafeArea = safe;
    lastWidth = screen.width;
    lastHeight = screen.height;
}

}  // namespace tt::device
