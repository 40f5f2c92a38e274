#pragma once

// Sets a canvas's width/height match from the screen's aspect: matchRange.x at the height/width
// ratio aspectRange.x and below, matchRange.y at aspectRange.y and above, in a straight line
// between. Applied when created and again whenever the window takes another shape (a desktop
// window can be resized; a phone only rotates).

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Math.h"
#include "platform/engine/scene/NodeHandle.h"

namespace tt::platform {
class Canvas;
}

namespace tt::device {

class CanvasScaleMatch : public platform::Component {
public:
    CanvasScaleMatch(platform::Canvas& canvas, platform::Vec2 matchRange, platform::Vec2 aspectRange);

    // The match for a screen of width x height.
    static float MatchFor(float width, float height, platform::Vec2 matchRange,
                          platform::Vec2 aspectRange);
    void Apply();

    platform::WeakRef<platform::Canvas> canvasScaler;
    platform::Vec2 matchRange;
    platform::Vec2 aspectRange;

protected:
    void awake() override { Apply(); }
    void update() override;

private:
    int appliedWidth = -1;
    int appliedHeight = -1;
};

}  // namespace tt::device
