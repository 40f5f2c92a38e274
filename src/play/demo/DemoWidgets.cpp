/*
 * Builds a demo glass from sprites and a masked mesh, and fills that mesh with level bands of
 * colour. buildTube creates the nodes and hands the mask and the mesh to a LiquidTube, whose start
 * and lateUpdate both run rebuild. There the glass outline is read in world space, unit counts
 * become surface heights by area, and the quads are written back in the mesh's own space.
 */
#include "play/demo/DemoWidgets.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/render/LiquidFill.h"
#include "platform/engine/render/RenderTarget.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "play/view/WoodArt.h"

namespace tt::play {
using namespace platform;
namespace {

// The glass in world units: outer size, and the inside the liquid may fill.
constexpr float kGlassW = 1.1f;
constexpr float kGlassH = 3.6f;
constexpr float kInsideW = 0.86f;
constexpr float kInsideH = 3.28f;
constexpr float kInsideBottom = -1.7f;
// Share of the inside a full tube fills (the rest is headroom under the lip).
constexpr float kFullShare = 0.84f;

}  // namespace

// Capacity is raised to at least 1 because rebuild divides by it.
LiquidTube::LiquidTube(Mask2D* inside, Mesh* liquid, std::vector<Layer> layers, int capacity)
    : inside(inside), liquid(liquid), layers(std::move(layers)), capacity(std::max(1, capacity)) {}

void LiquidTube::rebuild() {
    Mask2D* mask = inside.get();
    Mesh* mesh = liquid.get();
    // Both references are weak, so the mask or the mesh may be gone before this component; nothing
    // is rebuilt then.
    if (mask == nullptr || mesh == nullptr) {
        return;
    }
    const std::vector<Vec2> glass = mask->worldPolygon();
    if (glass.size() < 3) {
        return;
    }
    float minX = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    float minY = std::numeric_limits<float>::max();
    for (Vec2 p : glass) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
    }
    // Turning the glass does not change its area, so a unit keeps its volume at any tilt. With
    // capacity 4 a unit takes 0.84 / 4 = 0.21 of the inside.
    const float unitArea = polygonArea(glass) * kFullShare / static_cast<float>(capacity);
    // The bands are level in world space but the mesh holds local points, so the corners go
    // through the inverse of its world matrix.
    const Affine2 toLocal = mesh->node().worldMatrix().inverse();
    mesh->clear();
    // One flat colour per band: the software renderer fills flat triangles several times faster
    // than shaded ones, and a board redraws twenty tubes a frame.
    auto band = [&](float y0, float y1, const Colour& colour) {
        const Vec2 corners[4] = {toLocal.apply({minX - 0.5f, y0}), toLocal.apply({maxX + 0.5f, y0}),
                                 toLocal.apply({maxX + 0.5f, y1}),
                                 toLocal.apply({minX - 0.5f, y1})};
        const Colour colours[4] = {colour, colour, colour, colour};
        mesh->addQuad(corners, colours);
    };
    // Starts below the lowest glass point so that the first band leaves no gap; the mask trims the
    // excess.
    float below = minY - 0.5f;
    int filled = 0;
    for (const Layer& layer : layers) {
        // Units add up from the bottom: layers of 1 and 2 units end at the levels for 1 and 3
        // units.
        filled += layer.units;
        const float level = levelForArea(glass, unitArea * static_cast<float>(filled));
        band(below, level, layer.colour);
        below = level;
    }
    if (!layers.empty()) {
        // The surface: a lighter lip of the top colour, level with the world.
        const Colour top = layers.back().colour;
        band(below - 0.07f, below, Colour::lerp(top, Colour::white(), 0.35f));
    }
}

Node& buildTube(Scene& scene, RenderTarget& target, Node& parent, const std::string& name,
                std::vector<LiquidTube::Layer> layers, std::int32_t base, float pixelsPerUnit) {
    Node& tube = scene.createNode(name, &parent);
    const int pw = static_cast<int>(std::lround(kGlassW * pixelsPerUnit));
    const int ph = static_cast<int>(std::lround(kGlassH * pixelsPerUnit));

    Node& back = scene.createNode("GlassBack", &tube);
    auto& backSprite = back.addComponent<Sprite>(
        target.textures().getSvgText("glassBack", art::glassBack(), pw, ph));
    backSprite.setSize({kGlassW, kGlassH});
    backSprite.sortingOrder = base - 100;

    Node& insideNode = scene.createNode("Inside", &tube);
    insideNode.setLocalPosition({0.0f, kInsideBottom, 0.0f});
    auto& mask = insideNode.addComponent<Mask2D>();
    // A corner radius of half the width turns the bottom into a half circle.
    mask.setRoundedBottomBox(kInsideW, kInsideH, kInsideW * 0.5f, 10);

    Node& liquidNode = scene.createNode("Liquid", &tube);
    auto& mesh = liquidNode.addComponent<Mesh>();
    mesh.sortingOrder = base - 20;
    mesh.setMask(&mask);

    Node& front = scene.createNode("GlassFront", &tube);
    auto& frontSprite = front.addComponent<Sprite>(
        target.textures().getSvgText("glassFront", art::glassFront(), pw, ph));
    frontSprite.setSize({kGlassW, kGlassH});
    frontSprite.sortingOrder = base;

    // No capacity is passed, so the default of 4 units applies.
    tube.addComponent<LiquidTube>(&mask, &mesh, std::move(layers));
    return tube;
}

}  // namespace tt::play
