#include "play/view/BeakerSkin.h"

#include "platform/engine/assets/TextureCache.h"
#include "platform/engine/render/RenderTarget.h"
#include "platform/foundation/log/Log.h"
#include "platform/foundation/resources/Resources.h"
#include "play/view/WoodArt.h"

namespace tt::play {

const BeakerConfig& BeakerSkin::ConfigFor(int capacity) const {
    auto it = configs.find(capacity);
    if (it == configs.end()) {
        BeakerConfig config = AuthorBeakerConfig(
            glass, capacity, [](const std::string& line) { platform::log().warn("{}", line); });
        config.capOrder = capOrder;
        it = configs.emplace(capacity, std::move(config)).first;
    }
    return it->second;
}

std::unique_ptr<BeakerSkin> BeakerSkin::LoadWooden(platform::RenderTarget& target,
                                                   const platform::Resources& resources) {
    auto skin = Load(1, target, resources);
    if (skin) return skin;
    // Without its pictures the board still plays: the views draw their liquid only.
    skin = std::make_unique<BeakerSkin>();
    skin->liftHeight = 0.6f;
    skin->capOrder = false;
    return skin;
}

std::unique_ptr<BeakerSkin> BeakerSkin::Load(int id, platform::RenderTarget& target,
                                             const platform::Resources& resources) {
    auto skin = std::make_unique<BeakerSkin>();
    skin->id = id;
    // Every skin keeps the glass outline of the first, so one set of curves fits them all.
    // This glass is 4 units tall: a 2-unit lift would throw it half its height.
    skin->liftHeight = 0.6f;
    // The cap sits over the rim, so it draws in front of the glass.
    skin->capOrder = false;
    auto& textures = target.textures();
    auto svg = [&](platform::ResourcePath path, int w, int h) -> platform::TexturePtr {
        auto file = resources.picture(path);
        if (!file) {
            platform::log().error("{}: tube picture missing", path.str());
            return nullptr;
        }
        return textures.getSvg(*file, w, h);
    };
    // Drawn at twice their own size: sharp at the camera sizes the boards use.
    const platform::ResourcePath beaker = platform::ResourcePath("SkinGamePlay/Beaker") + " " + id;
    skin->back = svg(beaker + " back", 240, 800);
    skin->front = svg(beaker + " front", 240, 800);
    skin->cap = svg(beaker + " cap", 280, 112);
    if (!skin->back || !skin->front || !skin->cap) return nullptr;
    skin->liquid = svg(platform::ResourcePath("SkinGamePlay/Liquid"), 64, 16);
    skin->question = svg(platform::ResourcePath("SkinGamePlay/Question"), 96, 96);
    skin->mark = svg(platform::ResourcePath("SkinGamePlay/Mark"), 96, 96);
    skin->tap = svg(platform::ResourcePath("SkinGamePlay/Tap"), 96, 72);
    skin->spark = textures.getSvgText("tube-spark", art::spark(), 32, 32);
    return skin;
}

}  // namespace tt::play
