#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/render/FrameRecord.h"
#include "platform/engine/render/RenderTarget.h"

namespace tt::platform {

class Scene;
class Drawable;
class UiDrawable;
class Node;

// Draws a scene: clears with the main camera's background, then every world Drawable through
// the main camera (by sorting layer, sorting order, then tree order), then the UI over it
// (by Canvas sortingOrder, then tree order), clipped to any RectClip above. Only nodes active in the hierarchy and enabled
// components draw.
// The frame is recorded first and then replayed onto the target (the same SDL calls direct
// drawing makes). With onlyWhenChanged, a frame identical to the last one drawn is not replayed
// and render() returns false: what the target shows is already that frame.
class SceneRenderer {
public:
    bool render(Scene& scene, RenderTarget& target, bool onlyWhenChanged = false);
    // The next render() replays even an unchanged frame (the window lost its picture).
    void invalidate() { haveDrawn = false; }
    // Lets go of the last frame's textures (before their renderer goes).
    void releaseTextures() {
        record = FrameRecord{};
        haveDrawn = false;
    }
    // Pieces of geometry handed to SDL in the last frame.
    int lastSubmitted() const { return submitted; }
    int lastDrawables() const { return drawn; }

private:
    struct WorldItem {
        Drawable* drawable;
        int layer;
        std::int32_t order;
        std::uint32_t sequence;
    };
    struct UiItem {
        UiDrawable* drawable;
        Node* node;
        int canvasOrder;
        std::uint32_t sequence;
    };
    std::vector<WorldItem> world;
    std::vector<UiItem> ui;
    std::vector<Vec2> clip;
    int submitted = 0;
    int drawn = 0;
    FrameRecord record;
    std::uint64_t drawnHash = 0;
    bool haveDrawn = false;
};

}  // namespace tt::platform
