#pragma once

// A tile of the skins tab: the skin's display model over a wooden tile, dimmed behind a lock
// while the skin is locked.

#include "platform/engine/scene/Math.h"
#include "ui/CatalogueTile.h"

namespace tt::ui {

class SkinUI : public CatalogueTile {
public:
    static constexpr platform::Vec2 kSize{180, 270};
    using CatalogueTile::CatalogueTile;
    // Builds a tile under parent; the skin's model is loaded from the catalogue.
    static SkinUI& Create(const UiKit& kit, platform::Node& parent, CatalogueTileServices services,
                          int id);

    platform::NodeHandle bgLock, model;

protected:
    bool IsFree(int level) const override;
    void Claim(int id) override;
    core::RewardFor VideoPurpose() const override { return core::RewardFor::GetSkin; }
    void ShowState(core::TypeOfState state) override;
};

}  // namespace tt::ui
