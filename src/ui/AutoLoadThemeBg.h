#pragma once

// A screen background that shows the theme in use and follows theme changes while enabled.
// It sits on a node with an Image (added when missing); the home screen puts one under its
// content. Without a catalogue it shows nothing.

#include "platform/engine/render/Image.h"
#include "platform/engine/scene/Component.h"
#include "sdk/game/Signal.h"

namespace tt::platform {
class TextureCache;
}
namespace tt::economy {
class Skin_Theme_Data;
}

namespace tt::ui {

class UIManager;

class AutoLoadThemeBg : public platform::Component {
public:
    AutoLoadThemeBg(const economy::Skin_Theme_Data* catalogue, platform::TextureCache* textures,
                    int width = 720, int height = 1280)
        : catalogue(catalogue), textures(textures), width(width), height(height) {}
    // Adds the component (and an Image) to node, with the catalogue of the screen services.
    static AutoLoadThemeBg& AddTo(UIManager& ui, platform::Node& node);

    int shownId() const { return idShown; }
    // Shows theme id unless it is the one shown already.
    void ChangeTheme(int id);

protected:
    void onEnable() override;
    void onDisable() override { themeChanged.Dispose(); }

private:
    const economy::Skin_Theme_Data* catalogue;
    platform::TextureCache* textures;
    int width, height;
    int idShown = 0;
    sdk::SignalSubscription<int> themeChanged;
};

}  // namespace tt::ui
