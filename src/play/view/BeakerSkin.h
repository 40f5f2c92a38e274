#pragma once

// The template of one tube skin ("SkinGamePlay/Beaker {0}"): its pictures, where its parts
// sit, its timings, and the shape data authored from its glass outline. Shared by every view
// of the skin; it must outlive them.

#include <map>
#include <memory>

#include "platform/engine/assets/Texture.h"
#include "platform/engine/scene/Colour.h"
#include "platform/engine/scene/Math.h"
#include "play/view/BeakerConfig.h"

namespace tt::platform {
class RenderTarget;
class Resources;
}  // namespace tt::platform

namespace tt::play {

struct BeakerSkin {
    int id = 1;
    GlassOutline glass;
    platform::Vec2 glassSize{1.2f, 4.0f};  // the glass pictures, centred on the view
    float capY = 1.94f;                    // the cap at rest, on the rim
    float capDropHeight = 1.2f;            // it falls from this far above
    platform::Vec2 capSize{1.3f, 0.52f};
    platform::Vec2 pourPoint{0.0f, 2.6f};  // where a pouring lip aims, above the rim
    platform::Vec2 drainTap{0.66f, -1.62f};
    platform::Vec2 touchSize{1.3f, 4.4f};
    float streamWidth = 0.13f;
    float drainStreamWidth = 0.1f;
    float surfaceHeight = 0.15f;
    platform::Colour dimColour{0.5f, 0.48f, 0.46f, 1.0f};

    // Timings and speeds.
    float liftTime = 0.5f;
    float liftHeight = 2.0f;
    float moveSpeed = 30.0f;
    float pourTimePerUnit = 1.0f;
    float capDropTime = 0.5f;
    float slideInTime = 0.5f;
    float slideInFromX = 10.0f;

    platform::TexturePtr back, front, cap, liquid, question, mark, tap, spark;
    bool capOrder = true;

    // The curves for tubes of this capacity, authored on first use and kept.
    const BeakerConfig& ConfigFor(int capacity) const;

    // The shipped glass skin: pictures from resources/SkinGamePlay, rasterised for `target`.
    static std::unique_ptr<BeakerSkin> LoadWooden(platform::RenderTarget& target,
                                                  const platform::Resources& resources);
    // Skin `id` from "SkinGamePlay/Beaker {id} back|front|cap"; null (logged) when one is missing.
    static std::unique_ptr<BeakerSkin> Load(int id, platform::RenderTarget& target,
                                            const platform::Resources& resources);

private:
    mutable std::map<int, BeakerConfig> configs;
};

}  // namespace tt::play
