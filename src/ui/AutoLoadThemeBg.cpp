#include "ui/AutoLoadThemeBg.h"

#include "economy/Skin_Theme_Data.h"
#include "platform/engine/assets/TextureCache.h"
#include "platform/engine/scene/Node.h"
#include "sdk/game/GameSignals.h"
#include "ui/UIManager.h"

namespace tt::ui {

using namespace platform;

AutoLoadThemeBg& AutoLoadThemeBg::AddTo(UIManager& ui, Node& node) {
    if (node.getComponent<Image>() == nullptr) {
        auto& image = node.addComponent<Image>();
        image.setRaycastTarget(false);
        // Clear until a theme's picture loads: an Image without a texture draws a white box.
        image.setColour(Colour::white().withAlpha(0.0f));
    }
    return node.addComponent<AutoLoadThemeBg>(ui.services().Find<economy::Skin_Theme_Data>(),
                                              ui.kit().textures);
}

void AutoLoadThemeBg::onEnable() {
    if (catalogue != nullptr) ChangeTheme(catalogue->GetCurrentThemeSelected());
    themeChanged = sdk::GameSignals::ThemeChanged().Subscribe([this](int id) { ChangeTheme(id); });
}

void AutoLoadThemeBg::ChangeTheme(int id) {
    if (id == idShown) return;
    idShown = id;
    auto* image = node().getComponent<Image>();
    if (image == nullptr) return;
    auto file = catalogue != nullptr ? catalogue->LoadThemeByID(id) : std::nullopt;
    image->texture = file && textures ? textures->getSvg(*file, width, height) : nullptr;
    // No picture (logged by the catalogue): nothing shows, not a flat box.
    image->setColour(Colour::white().withAlpha(image->texture ? 1.0f : 0.0f));
}

}  // namespace tt::ui
