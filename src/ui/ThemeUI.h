#pragma once

// A tile of the themes tab: the theme's picture in a wooden frame; a locked theme shows none.

#include "platform/engine/render/Image.h"
#include "platform/engine/scene/Math.h"
#include "ui/CatalogueTile.h"

namespace tt::platform {
class TextureCache;
}

namespace tt::ui {

class ThemeUI : public CatalogueTile {
public:
    static constexpr platform::Vec2 kSize{180, 300};
    static constexpr platform::Vec2 kPictureSize{150, 266};
    ThemeUI(CatalogueTileServices services, platform::TextureCache* textures)
        : CatalogueTile(services), textures(textures) {}
    static ThemeUI& Create(const UiKit& kit, platform::Node& parent,
                           CatalogueTileServices services);

    platform::WeakRef<platform::Image> imageBG;
    // Lets go of the picture (the screen reloads it on its next showing).
    void DropPicture();

protected:
    bool IsFree(int level) const override;
    void Claim(int id) override;
    core::RewardFor VideoPurpose() const override { return core::RewardFor::GetTheme; }
    void ShowState(core::TypeOfState state) override;

private:
    platform::TextureCache* textures;
};

}  // namespace tt::ui
