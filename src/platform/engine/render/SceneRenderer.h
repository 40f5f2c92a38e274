#pragma once

#include <cstdint>
#include <vector>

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
class SceneRenderer {
public:
    void render(Scene& scene, RenderTarget& target);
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
};

}  // namespace tt::platform
