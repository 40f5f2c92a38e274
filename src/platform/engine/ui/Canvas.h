#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Math.h"

namespace tt::platform {

class RectTransform;
class Scene;

// Root of a screen-space UI. Its node is placed at the screen centre and scaled so that the
// reference resolution (720 x 1280 by default) fits the screen: scaleFactor blends the width
// and height ratios by matchWidthOrHeight (0 = width, 1 = height) in log space. The canvas's
// RectTransform then spans the whole screen in canvas units, so children anchor to the screen.
// World space of UI nodes is therefore screen pixels, origin bottom-left, y up.
// sortingOrder orders canvases for drawing and hit testing (higher is in front).
class Canvas : public ClonableComponent<Canvas> {
public:
    Vec2 referenceResolution() const { return reference_; }
    void setReferenceResolution(Vec2 r);
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float m);
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    float scaleFactor() const { return scaleFactor_; }

    // Fits the canvas to the scene's screen and relayouts the UI under it if the screen
    // changed. Called on enable and by the scene whenever the screen changes; cheap otherwise.
    void fit(bool force = false);
    // Start-of-frame layout for every active canvas of the scene (Scene::frame calls it).
    static void layoutAll(Scene& scene);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    Vec2 reference_{720.0f, 1280.0f};
    float match_ = 0.5f;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1.0f;
    int fittedWidth_ = -1;
    int fittedHeight_ = -1;
};

}  // namespace tt::platform
