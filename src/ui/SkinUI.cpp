/*
 * Builds a skin's tile and gives the skin-specific answers declared by its base class: whether the
 * skin is free, how it is claimed and what a state looks like. Create adds the model, then the
 * lock shade over it, then the common parts.
 */
#include "ui/SkinUI.h"

#include "economy/DataManager.h"
#include "economy/Skin_Theme_Data.h"
#include "platform/engine/assets/TextureCache.h"
#include "platform/engine/scene/Node.h"
#include "ui/UiKit.h"

namespace tt::ui {

using namespace platform;

SkinUI& SkinUI::Create(const UiKit& kit, Node& parent, CatalogueTileServices services, int id) {
    const int w = static_cast<int>(kSize.x), h = static_cast<int>(kSize.y);
    Node& root = kit.node(parent, "SkinUI" + std::to_string(id), {0.0f, 1.0f}, kSize);
    kit.picture(root, "ui-tile-180x270", art::tile(w, h), w, h, true);
    auto& tile = root.addComponent<SkinUI>(services);

    Node& model = kit.node(root, "Model", {0.5f, 0.5f}, {80, 236}, {0, 10});
    auto& image = model.addComponent<Image>();
    image.setRaycastTarget(false);
    auto file = services.catalogue ? services.catalogue->LoadSkinByID(id) : std::nullopt;
    if (file && kit.textures) {
        // The picture is requested at 160 by 472, twice the node's 80 by 236, so it keeps the
        // node's proportions.
        image.texture = kit.textures->getSvg(*file, 160, 472);
    } else {
        // No display model (logged by the catalogue): a plain glass-coloured stand-in.
        image.setColour(Colour::fromBytes(220, 236, 242, 140));
    }
    tile.model = model.handle();

    Node& shade = kit.fill(root, "BgLock");
    // The rectangle is inset by 6 on each side (180 - 12 = 168, 270 - 12 = 258), which leaves the
    // tile's rim undimmed.
    kit.picture(shade, "ui-tile-lock-180x270",
                "<svg xmlns='http://www.w3.org/2000/svg' width='180' height='270'><rect x='6' "
                "y='6' width='168' height='258' rx='16' fill='#2a1405' fill-opacity='0.62'/></svg>",
                w, h);
    tile.bgLock = shade.handle();

    tile.BuildCommon(kit, root, kSize);
    return tile;
}

// Without player data no skin counts as free.
bool SkinUI::IsFree(int level) const {
    return services.data != nullptr && services.data->IsUnlockSkinFreeByLevel(level);
}

void SkinUI::Claim(int id) {
    if (services.catalogue) services.catalogue->ClaimSkinTube(id, true);
}

// Every state other than Lock hides the shade.
void SkinUI::ShowState(core::TypeOfState state) {
    if (Node* shade = bgLock.get()) shade->setActive(state == core::TypeOfState::Lock);
}

}  // namespace tt::ui
