/*
 * Builds a theme's tile and keeps its picture in memory only when it is wanted. ShowState fetches
 * the picture through the catalogue and the texture cache for a state other than Lock, and
 * DropPicture goes back to the flat frame colour. A null texture on imageBG is the one mark of
 * "not loaded" that both rely on.
 */
#include "ui/ThemeUI.h"

#include "economy/DataManager.h"
#include "economy/Skin_Theme_Data.h"
#include "platform/engine/assets/TextureCache.h"
#include "platform/engine/scene/Node.h"
#include "ui/UiKit.h"

namespace tt::ui {

using namespace platform;

namespace {
const Colour kEmptyFrame = Colour::fromBytes(92, 54, 24);
}

ThemeUI& ThemeUI::Create(const UiKit& kit, Node& parent, CatalogueTileServices services) {
    const int w = static_cast<int>(kSize.x), h = static_cast<int>(kSize.y);
    Node& root = kit.node(parent, "ThemeUI", {0.0f, 1.0f}, kSize);
    kit.picture(root, "ui-tile-180x300", art::tile(w, h), w, h, true);
    auto& tile = root.addComponent<ThemeUI>(services, kit.textures);
    Node& picture = kit.node(root, "ImageBG", {0.5f, 0.5f}, kPictureSize, {0, 0});
    tile.imageBG = &kit.flat(picture, kEmptyFrame, false);
    tile.BuildCommon(kit, root, kSize);
    return tile;
}

bool ThemeUI::IsFree(int level) const {
    return services.data != nullptr && services.data->IsUnlockThemeFreeByLevel(level);
}

void ThemeUI::Claim(int id) {
    if (services.catalogue) services.catalogue->ClaimThemeByID(id, true);
}

void ThemeUI::ShowState(core::TypeOfState state) {
    Image* image = imageBG.get();
    if (image == nullptr) return;
    if (state == core::TypeOfState::Lock) {
        DropPicture();
        return;
    }
    // A texture already in place stays, whatever idCurrent is now; DropPicture has to clear it
    // before another can load.
    if (image->texture) return;
    auto file = services.catalogue ? services.catalogue->LoadThemeByID(idCurrent) : std::nullopt;
    if (file && textures) {
        // Asked for at twice the layout size, 300 by 532 for a 150 by 266 picture.
        image->texture = textures->getSvg(*file, static_cast<int>(kPictureSize.x) * 2,
                                          static_cast<int>(kPictureSize.y) * 2);
        // White, so that the empty frame's brown does not tint the picture.
        image->setColour(Colour::white());
    }
}

void ThemeUI::DropPicture() {
    if (Image* image = imageBG.get()) {
        image->texture = nullptr;
        image->setColour(kEmptyFrame);
    }
}

}  // namespace tt::ui
