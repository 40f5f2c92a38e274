#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/render/Mask2D.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/scene/Colour.h"
#include "platform/engine/scene/Component.h"

namespace tt::platform {
class Scene;
class Node;
class RenderTarget;
}  // namespace tt::platform

namespace tt::play {

// Bands of liquid in a glass that keep a level surface however the glass is turned: every
// frame (after the tweens) it finds the height of each band's top from its share of the
// glass's area and rebuilds the mesh; the glass's mask trims the bands to the glass.
class LiquidTube : public platform::Component {
public:
    struct Layer {
        platform::Colour colour;
        int units = 1;
    };

    LiquidTube(platform::Mask2D* inside, platform::Mesh* liquid, std::vector<Layer> layers,
               int capacity = 4);
    void rebuild();

protected:
    void lateUpdate() override { rebuild(); }
    void start() override { rebuild(); }

private:
    platform::WeakRef<platform::Mask2D> inside;
    platform::WeakRef<platform::Mesh> liquid;
    std::vector<Layer> layers;
    int capacity;
};

// A glass tube of the demo: back glass, liquid masked to the inside, front glass. Drawing
// orders follow the board's scheme around `base`. Returns the tube's node (centre of the glass).
platform::Node& buildTube(platform::Scene& scene, platform::RenderTarget& target,
                          platform::Node& parent, const std::string& name,
                          std::vector<LiquidTube::Layer> layers, std::int32_t base,
                          float pixelsPerUnit);

}  // namespace tt::play
